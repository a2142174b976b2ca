// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target over the computing rules: any text must get an answer or
// fall through, never a crash, a sanitizer report or a hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bot/numeric_rules.h"
#include "bot/unicode_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed =
        plumora::bot::trim_white_space({reinterpret_cast<const char*>(data), size});
    const std::string lower = plumora::bot::lower_case(typed);
    const plumora::bot::Query query{typed, lower};
    for (const auto rule :
         {plumora::bot::calculator_rule, plumora::bot::square_root_rule, plumora::bot::pi_rule,
          plumora::bot::unit_conversion_rule, plumora::bot::multiplication_table_rule,
          plumora::bot::gcd_lcm_rule, plumora::bot::fraction_rule, plumora::bot::written_maths_rule}) {
        if (const auto answer = rule(query)) {
            if (answer->rfind("Plumie: ", 0) != 0) __builtin_trap();
        }
    }
    return 0;
}
