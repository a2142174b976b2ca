// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>

#include "store/timestamp.h"

// The store's zone-free local time from the toolkit's clock reading.
inline plumora::DateTime to_datetime(const QDateTime& t) {
    const QDate d = t.date();
    const QTime h = t.time();
    return {d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second(), h.msec() * 1000};
}
