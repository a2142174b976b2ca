// SPDX-License-Identifier: GPL-3.0-or-later
// One change of a shared file against what it replaces: one read plus one
// atomic write of the same file. The lock and the change itself should add
// little to that.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <string>

#include "store/json_file.h"
#include "store/passwords.h"
#include "store/shared_file.h"

namespace fs = std::filesystem;
namespace json = plumora::json;

namespace {

// An account file of `count` pupils, each with a real hash as the file holds them.
json::Object accounts(int count) {
    const std::string hash = *plumora::hash_password("mot de passe");
    json::Object users;
    for (int i = 0; i < count; ++i) {
        json::Object record;
        record.set("password_hash", hash);
        record.set("birth_year", 2008);
        record.set("tutorial_done", false);
        users.set("élève " + std::to_string(i), std::move(record));
    }
    return users;
}

class AccountFile {
public:
    AccountFile() {
        std::string pattern = (fs::temp_directory_path() / "plumora-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        file_ = folder_ / "users.json";
        if (!plumora::save_json_file(file_, json::Value(accounts(1000))))
            throw std::runtime_error("the account file of the benchmark could not be written");
    }
    ~AccountFile() { fs::remove_all(folder_); }
    const fs::path& file() const { return file_; }

private:
    fs::path folder_, file_;
};

void ReadThenAtomicWrite(benchmark::State& state) {
    AccountFile users;
    bool flag = false;
    for (auto _ : state) {
        plumora::LoadedJson loaded = plumora::load_json_file(users.file());
        json::Object* record = loaded.value.as_object()->find("élève 500")->as_object();
        record->set("tutorial_done", flag = !flag);
        benchmark::DoNotOptimize(plumora::save_json_file(users.file(), loaded.value));
    }
}
BENCHMARK(ReadThenAtomicWrite)->Unit(benchmark::kMillisecond);

void SharedChange(benchmark::State& state) {
    AccountFile users;
    const plumora::SharedFile target{
        users.file(), json::Value(json::Object()), {}, plumora::WhenDamaged::Refuse};
    bool flag = false;
    for (auto _ : state) {
        const auto result = plumora::change_shared_file(target, [&](json::Value& content) {
            content.as_object()->find("élève 500")->as_object()->set("tutorial_done", flag = !flag);
            return plumora::ChangeVerdict::write();
        });
        benchmark::DoNotOptimize(result.status);
    }
}
BENCHMARK(SharedChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
