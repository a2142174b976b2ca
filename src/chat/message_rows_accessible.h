// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

class MessageRows;
class QAccessibleEvent;

// How a screen reader meets the chat's rows: the rows widget is a list, each
// shown row an item of it named by its text, the current row the focused
// item. The toolkit asks for these interfaces once exposed.
void expose_message_rows();

// Tells a listening screen reader which rows went (by serial) and which came
// (the serials from `first_new_serial` on).
void announce_row_changes(MessageRows& rows, const std::vector<std::uint64_t>& gone,
                          std::uint64_t first_new_serial);

// The focus moved to the current row.
void announce_current_row(MessageRows& rows);
