#pragma once
#include <QHash>
#include <QString>

#include "context/text_table.h"

// The text table, built once from constants.
QHash<QString, LanguageTexts> build_text_table();
