#pragma once

namespace look {

// A screen reader meets the program's secondary windows (plain widgets that
// are windows of their own) as windows named by their title, not as anonymous
// fillers. For the whole application (again is harmless), before any is queried.
void expose_plain_windows_as_windows();

}  // namespace look
