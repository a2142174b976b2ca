// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focus_rules.h"

#include <QVariant>
#include <QWidget>

namespace look {

namespace {

// Keeps two independent marks as dynamic properties on the control itself, so they need no table
// and go when it is destroyed; an unmarked or null control reads as false.
constexpr const char* destroys = "look_destroys";
constexpr const char* undoes = "look_undoes";

}  // namespace

void mark_destructive(QWidget* control) { control->setProperty(destroys, true); }

bool is_destructive(const QWidget* control) { return control && control->property(destroys).toBool(); }

void mark_undo(QWidget* control) { control->setProperty(undoes, true); }

bool is_undo(const QWidget* control) { return control && control->property(undoes).toBool(); }

}  // namespace look
