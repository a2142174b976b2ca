// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Platform;
class QWidget;
namespace plumora {
class DataFolder;
}

// At every start, before anything of the data folder is read or made: a
// complete copy that an interrupted `plumora --restore` left is put in place
// of a data folder that is missing or holds only what a first start writes.
// False, once a French box has said where the copy waits and what to do, when
// the data folder is missing all the same: the window then ends, rather than
// make a fresh data folder beside the only copy of the data.
bool finish_data_folder_restores(Platform& platform, QWidget* window, const plumora::DataFolder& data);

// Once the start files are read: a pupil's restore that was interrupted after
// its copy was complete is finished, the work it replaces going to the trash
// as the pupil had asked; a box says what was finished, and where a copy that
// could not be put in place waits.
void finish_pupil_restores(Platform& platform, QWidget* window, const plumora::DataFolder& data);
