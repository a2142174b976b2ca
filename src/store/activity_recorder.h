// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "store/activity_log.h"

namespace plumora {

// Records visits into the activity logs on a thread of its own, so that a
// screen never waits on the size of a log. Visits are written in the order
// recorded, each log through one change of the shared file (every visit
// pending for it in one write). A visit after a quiet moment is written at
// once; those that follow within the second wait for the end of it and go
// together: a crash loses at most the last second's visits (and the time of
// one write). Ending the recorder writes what is still pending first.
class ActivityRecorder {
public:
    // Called on the worker thread with the French reason of a failed write.
    using FailureReport = std::function<void(const std::string& reason)>;

    explicit ActivityRecorder(FailureReport on_failure = {});
    ~ActivityRecorder();
    ActivityRecorder(const ActivityRecorder&) = delete;
    ActivityRecorder& operator=(const ActivityRecorder&) = delete;

    // Returns at once; the visit goes into <user_folder>/activity.json.
    void record(const std::filesystem::path& user_folder, ActivityVisit visit);
    // Returns once every visit recorded so far has been written (or has failed).
    void wait_until_written();
    // The same for every recorder of the process: for whoever reads a log
    // that a window of this process may still be writing.
    static void wait_for_all();

private:
    struct Pending {
        std::filesystem::path user_folder;
        ActivityVisit visit;
    };
    void run();

    FailureReport on_failure_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<Pending> pending_;
    bool writing_ = false, stopping_ = false;
    int waiting_readers_ = 0;  // callers of wait_until_written: no pause for them
    // Started by the first visit: a window that records none (the sign-in
    // screen, the administration) never has it.
    std::thread worker_;
};

}  // namespace plumora
