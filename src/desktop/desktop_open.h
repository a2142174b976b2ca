// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Opens `path` (its bytes as the file system has them), a file or a folder,
// with the application the desktop has for it: the file manager for a
// folder. False when the desktop has none, or it could not be started; a
// launcher that starts and then finds nothing to open with would report
// success where the pupil sees nothing happen.
bool open_with_desktop_application(const std::string& path);
