// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/calc_scan.h"

#include <algorithm>

#include "bot/unicode_text.h"

namespace plumora::bot::calc {

namespace {

// Picks numbers out of free text by scanning it byte by byte, so only ASCII digits count. A run
// that is found is returned as a view into the caller's text, valid only while that buffer lives.
// digit_runs repeats first_run on what is left of the text, while table_number looks for a whole
// phrase and tries each occurrence of its first word in turn.
constexpr std::string_view kDigits = "0123456789";

}  // namespace

std::string_view first_run(std::string_view text, std::string_view allowed) {
    const auto start = text.find_first_of(allowed);
    if (start == std::string_view::npos) return {};
    const auto end = std::min(text.find_first_not_of(allowed, start), text.size());
    return text.substr(start, end - start);
}

std::string_view first_decimal_run(std::string_view text) {
    const auto is_digit = [text](std::size_t i) {
        return i < text.size() && kDigits.find(text[i]) != std::string_view::npos;
    };
    const auto start = text.find_first_of(".0123456789");
    if (start == std::string_view::npos) return {};
    std::size_t end = start;
    // In "2,25," the first comma joins and the last ends the run. Points join unconditionally, so
    // "1.2.3" is one run.
    while (end < text.size() && (is_digit(end) || text[end] == '.' ||
                                 (text[end] == ',' && end > start && is_digit(end - 1) && is_digit(end + 1))))
        ++end;
    return text.substr(start, end - start);
}

std::vector<std::string_view> digit_runs(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> runs;
    while (runs.size() < limit) {
        const std::string_view run = first_run(text, kDigits);
        if (run.empty()) break;
        runs.push_back(run);
        // run points into text, so the pointer difference counts the bytes up to its end: for
        // "ab12c" 4 bytes go.
        text.remove_prefix(static_cast<std::size_t>(run.data() + run.size() - text.data()));
    }
    return runs;
}

std::optional<std::string_view> table_number(std::string_view text) {
    constexpr std::string_view kTable = "table", kDe = "de";
    for (auto pos = text.find(kTable); pos != std::string_view::npos; pos = text.find(kTable, pos + 1)) {
        if (letter_before(text, pos)) continue;
        const std::size_t after_table = pos + kTable.size();
        const std::size_t de = skip_white_space(text, after_table);
        // An unchanged position means no blank followed, which rejects "tables de 7" as well as
        // "tablede 7".
        if (de == after_table || text.substr(de, kDe.size()) != kDe) continue;
        const std::size_t after_de = de + kDe.size();
        const std::size_t digits = skip_white_space(text, after_de);
        if (digits == after_de) continue;
        const std::size_t end = std::min(text.find_first_not_of(kDigits, digits), text.size());
        // Without digits here the search goes on: "table de multiplication, table de 7" still
        // gives "7".
        if (end > digits) return text.substr(digits, end - digits);
    }
    return std::nullopt;
}

std::string_view without_leading_zeros(std::string_view digits) {
    const auto first = digits.find_first_not_of('0');
    // Only zeros, or nothing at all: "000" gives "0" and empty text stays empty.
    if (first == std::string_view::npos) return digits.substr(0, std::min<std::size_t>(digits.size(), 1));
    return digits.substr(first);
}

}  // namespace plumora::bot::calc
