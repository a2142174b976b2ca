// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "store/messages_file.h"

namespace plumora::chat {

// What one row shows of a message: "[HH:MM] user: text", plain text. A
// member that is not a text shows as empty. A very long message is cut for
// the screen only: the file keeps it whole.
QString message_line(const Message& message);

}  // namespace plumora::chat
