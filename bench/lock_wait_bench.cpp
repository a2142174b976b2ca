// SPDX-License-Identifier: GPL-3.0-or-later
// How long a copy waits for a folder lock that another holds, against how long
// the other holds it. A fair wait ends as soon as the holder lets go: the
// waiting time is the hold time and the lag after the release stays small,
// whatever the hold.
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <stdlib.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "store/folder_lock.h"
#include "store/shared_file.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

class LockedFolder {
public:
    LockedFolder() {
        std::string pattern = (fs::temp_directory_path() / "plumora-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for the benchmark");
        folder_ = pattern;
    }
    ~LockedFolder() { fs::remove_all(folder_); }
    const fs::path& path() const { return folder_; }

private:
    fs::path folder_;
};

// The holder is another open description of the folder, as another copy's
// would be: it takes the lock, holds it `hold`, and lets go.
void WaitForAHolder(benchmark::State& state) {
    LockedFolder folder;
    const auto hold = std::chrono::microseconds(state.range(0));
    double lag_total = 0;
    for (auto _ : state) {
        std::atomic<bool> taken{false};
        Clock::time_point released;
        std::thread holder([&] {
            const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::flock(fd, LOCK_EX);
            taken = true;
            std::this_thread::sleep_for(hold);
            released = Clock::now();
            ::close(fd);
        });
        while (!taken) std::this_thread::yield();
        const Clock::time_point start = Clock::now();
        plumora::FolderLock lock(folder.path());
        if (lock.acquire(plumora::default_lock_wait) != plumora::FolderLock::Outcome::Held)
            state.SkipWithError("the lock was not obtained");
        const Clock::time_point acquired = Clock::now();
        holder.join();
        state.SetIterationTime(std::chrono::duration<double>(acquired - start).count());
        lag_total += std::chrono::duration<double, std::micro>(acquired - released).count();
    }
    state.counters["hold_ms"] = static_cast<double>(hold.count()) / 1000;
    state.counters["lag_after_release_us"] = lag_total / static_cast<double>(state.iterations());
}
BENCHMARK(WaitForAHolder)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
