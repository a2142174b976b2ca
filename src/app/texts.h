#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The interface languages, in the order every list shows them.
inline const QStringList interface_languages = {"Français", "English", "Español", "Deutsch"};
inline const QString default_language = "Français";

struct LanguageTexts {
    QHash<QString, QString> labels;                 // key -> text
    QList<QPair<QString, QString>> subjects;        // stored tile name -> shown name
};

// The text table, built once from constants.
QHash<QString, LanguageTexts> build_text_table();
