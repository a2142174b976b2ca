// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/activity_recorder.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace plumora {

namespace {

// The least time from the start of one write to the start of the next, and
// so, with the time of a write, what a crash can lose.
constexpr std::chrono::milliseconds write_pause{1000};

// The recorders alive in this process.
std::mutex& registry_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<ActivityRecorder*>& registry() {
    static std::vector<ActivityRecorder*> recorders;
    return recorders;
}

}  // namespace

ActivityRecorder::ActivityRecorder(FailureReport on_failure) : on_failure_(std::move(on_failure)) {
    const std::lock_guard lock(registry_mutex());
    registry().push_back(this);
}

ActivityRecorder::~ActivityRecorder() {
    {
        const std::lock_guard lock(registry_mutex());
        std::erase(registry(), this);
    }
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();  // the worker leaves only once nothing is pending
}

void ActivityRecorder::record(const std::filesystem::path& user_folder, ActivityVisit visit) {
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back({user_folder, std::move(visit)});
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void ActivityRecorder::wait_until_written() {
    std::unique_lock lock(mutex_);
    ++waiting_readers_;
    wake_.notify_one();  // no pause between writes while someone waits
    idle_.wait(lock, [this] { return pending_.empty() && !writing_; });
    --waiting_readers_;
}

void ActivityRecorder::wait_for_all() {
    const std::lock_guard lock(registry_mutex());
    for (ActivityRecorder* recorder : registry()) recorder->wait_until_written();
}

void ActivityRecorder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        const auto started = std::chrono::steady_clock::now();
        if (pending_.empty()) return;  // stopping, and everything is written
        // The visits waiting for the same log, up to the first of another one.
        const std::filesystem::path folder = pending_.front().user_folder;
        std::vector<ActivityVisit> visits;
        while (!pending_.empty() && pending_.front().user_folder == folder) {
            visits.push_back(std::move(pending_.front().visit));
            pending_.pop_front();
        }
        writing_ = true;
        lock.unlock();
        std::string reason;
        if (!record_activities(folder, visits, &reason) && on_failure_) on_failure_(reason);
        lock.lock();
        writing_ = false;
        if (pending_.empty()) idle_.notify_all();
        // Visits coming quickly wait for the rest of the second and go in one
        // write: a large log is then rewritten about once a second, not at every click.
        wake_.wait_until(lock, started + write_pause, [this] { return stopping_ || waiting_readers_ > 0; });
    }
}

}  // namespace plumora
