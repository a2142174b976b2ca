// SPDX-License-Identifier: GPL-3.0-or-later
// Time per answer of the bot outside the calculator: the questions below
// trigger no computing rule, so what is measured is the normalisation and
// the keyword tests of the cascade, up to a question of 10,000 characters.
#include <benchmark/benchmark.h>
#include <string>
#include <utility>
#include <vector>

#include "bot/cascade.h"

namespace {

std::string repeated(const std::string& piece, std::size_t length) {
    std::string out;
    while (out.size() < length) out += piece;
    out.resize(length);
    return out;
}

std::vector<std::pair<std::string, std::string>> questions() {
    const std::string prose = repeated("quelle est la question du jour pour la classe ", 10'000);
    return {
        {"capital", "Quelle est la capitale de la France"},
        {"photosynthesis", "la photosynthèse"},
        {"geometry", "aire du carré dans un cercle"},
        {"conjugation", "conjuguer au passé simple"},
        {"history_event", "guerre froide"},
        {"greeting", "Bonjour"},
        {"goodbye", "ciao"},
        {"fallback", "personnification"},
        {"fallback_10000_chars", prose},
        {"last_rule_10000_chars", prose.substr(0, 10'000 - 5) + " ciao"},
        {"accented_10000_bytes", repeated("ÉLÈVE ÉTUDIÉ À L'ÉCOLE ", 10'000)},
        // the first letter of many keywords, at every place
        {"same_letter_10000_chars", std::string(10'000, 'p')},
    };
}

void answer(benchmark::State& state, const std::string& question) {
    for (auto _ : state) benchmark::DoNotOptimize(plumora::bot::compute_response(question));
}

const bool registered = [] {
    for (auto& [name, question] : questions()) {
        benchmark::RegisterBenchmark(("compute_response/" + name).c_str(), answer, question)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
