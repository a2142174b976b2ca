// SPDX-License-Identifier: GPL-3.0-or-later
// How long a sign-in's password check takes on each path. A known name, an
// unknown one, an account without password and a legacy one should cost the
// same, so that the time does not tell which names exist; a hash past the
// moderate limits should cost nothing.
#include <benchmark/benchmark.h>
#include <optional>
#include <sodium.h>

#include "store/json.h"
#include "store/passwords.h"

namespace json = plumora::json;

namespace {

json::Object with_member(const char* key, json::Value value) {
    json::Object record;
    record.set(key, std::move(value));
    return record;
}

std::string crafted_hash() {
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 || crypto_pwhash_str(hash, "pw", 2, 4, 8 << 20) != 0) return {};
    return hash;
}

void check(benchmark::State& state, const std::optional<json::Object>& record, const char* typed) {
    const std::optional<plumora::Account> account =
        record ? std::optional(plumora::Account::read(*record)) : std::nullopt;
    for (auto _ : state)
        benchmark::DoNotOptimize(plumora::check_account_password(account ? &*account : nullptr, typed));
}

void BM_KnownNameRightPassword(benchmark::State& state) {
    check(state, with_member("password_hash", *plumora::hash_password("pw")), "pw");
}
void BM_KnownNameWrongPassword(benchmark::State& state) {
    check(state, with_member("password_hash", *plumora::hash_password("pw")), "faux");
}
void BM_UnknownName(benchmark::State& state) { check(state, std::nullopt, "pw"); }
void BM_AccountWithoutPassword(benchmark::State& state) {
    check(state, with_member("birth_year", 2010), "pw");
}
void BM_LegacyClearText(benchmark::State& state) { check(state, with_member("password", "pw"), "pw"); }
void BM_HashPastTheModerateLimits(benchmark::State& state) {
    check(state, with_member("password_hash", crafted_hash()), "pw");
}

}  // namespace

BENCHMARK(BM_KnownNameRightPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnownNameWrongPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnknownName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountWithoutPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegacyClearText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HashPastTheModerateLimits)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
