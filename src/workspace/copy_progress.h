#pragma once
#include <QString>
#include <chrono>
#include <functional>

#include "store/subject_files.h"

class QWidget;

// A copy to run off the interface thread; it calls the progress function it is
// given after each chunk and stops when that returns false.
using CopyJob = std::function<plumora::CopyResult(const plumora::CopyProgress&)>;

// Runs `job` on a worker thread and returns its result. The windows keep
// drawing meanwhile but take no input; once `quiet_time` has passed, a French
// progress dialog over `parent` shows how far the copy is, with a cancel
// button that makes the job stop and report Cancelled.
plumora::CopyResult run_copy_with_progress(QWidget* parent, const QString& what, const CopyJob& job,
                                           std::chrono::milliseconds quiet_time = std::chrono::milliseconds(500));
