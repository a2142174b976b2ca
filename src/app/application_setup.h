// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
class QApplication;

// What every start of the window does to the application first: its name and
// icon for the desktop, the look, and the toolkit's own texts in French. The
// start-up benchmark runs the same, so that it measures what users wait for.
void set_up_application(QApplication& app);
