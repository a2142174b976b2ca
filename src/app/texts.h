// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QString>
#include <vector>

#include "context/text_table.h"

// The text table, built once from the rows the screens declare and the
// subjects' display names.
QHash<QString, LanguageTexts> build_text_table(const std::vector<TextRow>& screens_rows);
