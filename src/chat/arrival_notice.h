// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "store/json.h"

class QScrollArea;

// Tells a listening screen reader of the messages others sent that came with
// a new reading (chat/rules/arrivals.h), over the conversation's `canvas`:
// whole, unless the pupil is reading older messages up the conversation.
void announce_arrivals(QScrollArea& canvas, const plumora::json::Array& before,
                       const plumora::json::Array& after, const QString& me);
