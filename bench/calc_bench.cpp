// SPDX-License-Identifier: GPL-3.0-or-later
// How long the computing rules take to answer: ordinary questions, and the
// worst cases the bounds allow, each on its own.
#include <array>
#include <benchmark/benchmark.h>
#include <gmpxx.h>
#include <string>
#include <string_view>

#include "bot/numeric_rules.h"

namespace {

using plumora::bot::Query;

// Reserving the full length first lets the appends run without reallocating, even for 100,000
// characters; zero times gives an empty string.
std::string repeated(std::string_view part, std::size_t times) {
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// The two largest consecutive Fibonacci numbers within 4,300 digits: the
// pair that makes Euclid's algorithm take the most steps.
std::string fibonacci_pair_in_bound() {
    // F(20000) has about 4,180 digits, so the search starts below the bound and climbs one index
    // at a time.
    unsigned long n = 20000;
    mpz_class a, b;
    while (true) {
        // GMP writes F(n+1) to its first argument and F(n) to its second, so the loop stops at the
        // last n whose F(n) still fits.
        mpz_fib2_ui(b.get_mpz_t(), a.get_mpz_t(), n + 1);
        if (b.get_str().size() > 4300) break;
        ++n;
    }
    // The loop leaves b one step too large, so the pair is computed again as F(n) and F(n-1),
    // larger first, with one space that the callers split on.
    mpz_fib2_ui(b.get_mpz_t(), a.get_mpz_t(), n);
    return b.get_str() + " " + a.get_str();
}

void answer(benchmark::State& state, const std::string& typed,
            std::optional<std::string> (*rule)(const Query&)) {
    // The same text fills both fields, and the query is built once, outside the timed loop.
    const Query query{typed, typed};
    for (auto _ : state) benchmark::DoNotOptimize(rule(query));
}

void BM_OrdinaryExpressions(benchmark::State& state) {
    static constexpr std::array<std::string_view, 10> kExpressions = {
        "15*7+32",     "2^10",       "10/4",    "sqrt(2)", "round(2.675, 2)",
        "(1+2)*3-4/5", "gcd(12,18)", "0.1+0.2", "-7%3",    "1e23*1",
    };
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps round the ten expressions, so the reported time is an average over the
        // mix, not the cost of any one.
        const std::string_view e = kExpressions[i++ % kExpressions.size()];
        benchmark::DoNotOptimize(plumora::bot::calculator_rule({e, e}));
    }
}
BENCHMARK(BM_OrdinaryExpressions)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_WorstCase(benchmark::State& state, const std::string& typed) {
    answer(state, typed, plumora::bot::calculator_rule);
}

// Computed once during static initialisation and shared by the three benchmarks that need a slow
// Euclid run.
const std::string kEuclidPair = fibonacci_pair_in_bound();

// The captured argument is evaluated when the benchmark function is called, before its timed loop,
// so building long texts is not measured. 10**4299 has exactly 4,300 digits and 10**4300 one more.
BENCHMARK_CAPTURE(BM_WorstCase, power_10_4299_and_its_printing, std::string("10**4299"));
BENCHMARK_CAPTURE(BM_WorstCase, power_just_past_bound, std::string("10**4300"));
BENCHMARK_CAPTURE(BM_WorstCase, power_tower_refused, std::string("9**9**9"));
// 1558! has 4,300 digits and 1559! has 4,303, so the two cases sit on either side of the bound.
BENCHMARK_CAPTURE(BM_WorstCase, factorial_1558, std::string("factorial(1558)"));
BENCHMARK_CAPTURE(BM_WorstCase, factorial_just_past_bound, std::string("factorial(1559)"));
BENCHMARK_CAPTURE(BM_WorstCase, comb_14291_7145, std::string("comb(14291, 7145)"));
BENCHMARK_CAPTURE(BM_WorstCase, comb_just_past_bound, std::string("comb(14292, 7146)"));
BENCHMARK_CAPTURE(BM_WorstCase, perm_2000_1390, std::string("perm(2000, 1390)"));
// The two numbers are odd and differ by 2, hence coprime: their lcm is their product, 10**4300-1,
// which has 4,300 digits.
BENCHMARK_CAPTURE(BM_WorstCase, lcm_near_bound, std::string("lcm(10**2150+1, 10**2150-1)"));
BENCHMARK_CAPTURE(BM_WorstCase, gcd_of_fibonacci_pair,
                  "gcd(" + kEuclidPair.substr(0, kEuclidPair.find(' ')) + "," +
                      kEuclidPair.substr(kEuclidPair.find(' ') + 1) + ")");
BENCHMARK_CAPTURE(BM_WorstCase, division_of_4300_digit_numbers, "(10**4299+7)/(10**4298+3)");
BENCHMARK_CAPTURE(BM_WorstCase, parentheses_200_deep, repeated("(", 200) + "1" + repeated(")", 200));
BENCHMARK_CAPTURE(BM_WorstCase, sum_of_100000_characters, repeated("1+", 50000) + "1");
BENCHMARK_CAPTURE(BM_WorstCase, signs_100000_long, repeated("-", 100000) + "1");
BENCHMARK_CAPTURE(BM_WorstCase, powers_100000_long, "2" + repeated("**1", 33333));

// 100,000 characters of one heavy operation, in pairs that cancel so that
// no sum passes the digit bound: the work budget is what stops them.
std::string heavy_100000_characters(const std::string& operation) {
    // The operation must bind tighter than minus for a pair to cancel. "10**4299" gives an
    // 18-character pair, repeated 5,555 times; the final "0" completes the trailing plus, for
    // 99,991 characters.
    const std::string pair = operation + "-" + operation + "+";
    return repeated(pair, 100000 / pair.size()) + "0";
}

BENCHMARK_CAPTURE(BM_WorstCase, heavy_factorials, heavy_100000_characters("factorial(1558)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_binomials, heavy_100000_characters("comb(14291,7145)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_gcds, heavy_100000_characters("gcd(2**14000-1,3**8800-1)"));
// Smaller exponents than for the gcd, because the result can be as long as the product: here at
// most 4,207 digits.
BENCHMARK_CAPTURE(BM_WorstCase, heavy_lcms, heavy_100000_characters("lcm(2**7000-1,3**4400-1)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_products, heavy_100000_characters("(2**7000-1)*(3**4400-1)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_divisions, heavy_100000_characters("(2**14000-1)//(3**4400-1)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_powers, heavy_100000_characters("10**4299"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_true_divisions, heavy_100000_characters("(2**14000-1)/(3**8800-1)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_roundings, heavy_100000_characters("round(2**14000-1,-2000)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_square_roots, heavy_100000_characters("isqrt(2**14000-1)"));
BENCHMARK_CAPTURE(BM_WorstCase, heavy_logarithms, heavy_100000_characters("log(2**14000-1)"));
// A single call with 16,001 arguments; the square of 1e300 is beyond the range of a double.
BENCHMARK_CAPTURE(BM_WorstCase, heavy_hypot, "hypot(" + repeated("1e300,", 16000) + "1)");

void BM_EuclidRule(benchmark::State& state) {
    answer(state, "pgcd " + kEuclidPair, plumora::bot::gcd_lcm_rule);
}
BENCHMARK(BM_EuclidRule);

// Consecutive Fibonacci numbers are coprime, so the fraction is already in lowest terms and
// finding that out takes the whole Euclid run.
void BM_FractionOf4300DigitNumbers(benchmark::State& state) {
    const std::string typed = "simplifier la fraction " + kEuclidPair.substr(0, kEuclidPair.find(' ')) + "/" +
                              kEuclidPair.substr(kEuclidPair.find(' ') + 1);
    answer(state, typed, plumora::bot::fraction_rule);
}
BENCHMARK(BM_FractionOf4300DigitNumbers);

}  // namespace

BENCHMARK_MAIN();
