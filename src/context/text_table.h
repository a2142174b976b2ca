// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <span>

// The interface languages, in the order every list shows them.
inline const QStringList interface_languages = {"Français", "English", "Español", "Deutsch"};
inline const QString default_language = "Français";

// One key of the text table and its text in each language, in the order of
// `interface_languages`. A screen declares the rows of the labels it shows.
struct TextRow {
    const char* key;
    const char* fr;
    const char* en;
    const char* es;
    const char* de;
};
using TextRows = std::span<const TextRow>;

struct LanguageTexts {
    QHash<QString, QString> labels;           // key -> text
    QList<QPair<QString, QString>> subjects;  // stored tile name -> shown name
};
