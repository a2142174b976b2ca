// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The number of a process that has ended (and been reaped): what a writer
// killed in the middle of a save or a copy leaves in the names of its files.
inline pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
