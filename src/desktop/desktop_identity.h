// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;

// Names the program to the desktop so that its menu entry, its taskbar button
// and its window icon belong together.
void present_to_desktop(QApplication& app);
