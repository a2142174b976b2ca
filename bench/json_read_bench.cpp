// SPDX-License-Identifier: GPL-3.0-or-later
// What reading a file costs, per byte of its text: time, the memory the
// parsed value keeps, and the most memory held at any moment of the reading.
// Both should stay flat from a small file to the 64 MB bound, and from a
// thousand keys in one object to two hundred thousand.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>

#include "store/json.h"

namespace json = plumora::json;

namespace {

// Every heap block, counted at the size the allocator really gives it.
std::size_t live_bytes = 0, peak_bytes = 0;

void* counted(void* block) {
    if (!block) throw std::bad_alloc();
    live_bytes += malloc_usable_size(block);
    if (live_bytes > peak_bytes) peak_bytes = live_bytes;
    return block;
}

void uncounted(void* block) {
    if (!block) return;
    live_bytes -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return counted(std::malloc(size)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size)); }
void operator delete(void* block) noexcept { uncounted(block); }
void operator delete[](void* block) noexcept { uncounted(block); }
void operator delete(void* block, std::size_t) noexcept { uncounted(block); }
void operator delete[](void* block, std::size_t) noexcept { uncounted(block); }

namespace {

// `unit` repeated inside `open` … `close` until the text has about `bytes`.
std::string filled(std::size_t bytes, const std::string& open, const std::string& unit,
                   const std::string& close) {
    std::string text = open;
    text.reserve(bytes + unit.size() + close.size());
    while (text.size() + unit.size() + close.size() < bytes) text += unit;
    if (text.back() == ',') text.pop_back();
    return text + close;
}

// The cheapest element there is: a one-digit integer and a comma.
std::string integers(std::size_t bytes) { return filled(bytes, "[", "1,", "]"); }

// An activity log as the program writes it.
std::string activity(std::size_t bytes) {
    return filled(bytes, "[",
                  "\n  {\n    \"time\": \"2026-03-05T14:07:00\",\n    \"action\": \"Ouverture de "
                  "la matière « Mathématiques »\",\n    \"minutes\": 12\n  },",
                  "\n]");
}

std::string many_keys(std::size_t keys) {
    std::string text = "{";
    for (std::size_t i = 0; i < keys; ++i)
        text += (i ? ", \"" : "\"") + std::string("compte_") + std::to_string(i) + "\": {\"a\": 1}";
    return text + "}";
}

void read(benchmark::State& state, const std::string& text) {
    std::size_t kept = 0, peak = 0;
    for (auto _ : state) {
        const std::size_t before = live_bytes;
        peak_bytes = live_bytes;
        auto value = json::parse(text);
        if (!value) state.SkipWithError("the text did not parse");
        kept = live_bytes - before;
        peak = peak_bytes - before;
        benchmark::DoNotOptimize(value);
    }
    const double size = static_cast<double>(text.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["time_per_byte"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * size,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["kept_per_byte"] = static_cast<double>(kept) / size;
    state.counters["peak_per_byte"] = static_cast<double>(peak) / size;
}

void BM_Integers(benchmark::State& state) { read(state, integers(static_cast<std::size_t>(state.range(0)))); }

void BM_Activity(benchmark::State& state) { read(state, activity(static_cast<std::size_t>(state.range(0)))); }

void BM_ManyKeys(benchmark::State& state) {
    read(state, many_keys(static_cast<std::size_t>(state.range(0))));
}

// Sizes that are not powers of two, where a vector that grows by doubling
// holds the most room it does not use; the last one is just under the bound.
void file_sizes(benchmark::internal::Benchmark* bench) {
    for (const std::int64_t bytes : {1'000, 16'000, 256'000, 4'096'000, 65'536'000}) bench->Arg(bytes);
}

}  // namespace

BENCHMARK(BM_Integers)->Apply(file_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Activity)->Apply(file_sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyKeys)->Arg(1000)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
