// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "plumie_pupil/pupil_records.h"
#include "store/timestamp.h"

// A pupil signed in to the terminal's Plumie: the tiles and grades read at
// sign-in, and the user folder whose agenda is read at each question.
struct PupilSession {
    plumora::plumie::WorkspaceReading workspace;
    std::filesystem::path user_folder;
};

// Asks the pupil's password (hidden on a terminal, else the first line of
// standard input) and checks it as the sign-in does, reading the data folder
// only. Nothing, with the French reason in `problem`, when the pupil is kept
// out or their files cannot be used.
std::optional<PupilSession> sign_in_pupil(std::string_view name, std::string& problem);

// Today's local date and time on the system's clock.
plumora::DateTime system_now();
