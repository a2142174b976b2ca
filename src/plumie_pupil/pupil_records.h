// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/grade.h"
#include "store/task.h"
#include "store/tile.h"

namespace plumora::plumie {

// The pupil's agenda as read for Plumie, or why it cannot be used.
struct AgendaReading {
    std::vector<Task> tasks;
    std::optional<std::string> refusal;  // Plumie's whole answer, when the file cannot be used
};

// agenda.json of a user folder, read as the agenda reads it (a missing file
// is an empty agenda) but only read: no lock is taken, and a damaged file is
// not set aside as the agenda sets it aside; it is left for the agenda to.
AgendaReading read_agenda(const std::filesystem::path& user_folder);

// A pupil's tiles and grades, read as the workspace opening reads them (no
// config.json: a new pupil's tiles; no notes.json: no grades) but only read:
// a new pupil's tiles are not written, no folder is made.
struct WorkspaceReading {
    std::vector<Tile> tiles;
    std::vector<Grade> grades;
    std::optional<std::string> refusal;  // French, naming what cannot be used
};
WorkspaceReading read_workspace(const std::filesystem::path& user_folder);

// What Plumie knows of the signed-in pupil while it answers one question.
// The agenda is read only when the question is about it, and afresh each
// time, as the agenda screen reads it at each build.
struct Pupil {
    const std::vector<Tile>& tiles;
    const std::vector<Grade>& grades;
    std::function<AgendaReading()> agenda;
    // The name the screens show for a stored subject name.
    std::function<std::string(const std::string& stored)> shown_name;
};

}  // namespace plumora::plumie
