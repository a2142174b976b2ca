// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "store/backup_restore.h"

class Platform;

// How a restore takes the current work away in the window: to the desktop's
// trash, asked through the Platform, with the French reason when it stays
// where it is.
plumora::DiscardFolder discard_to_trash(Platform& platform);
