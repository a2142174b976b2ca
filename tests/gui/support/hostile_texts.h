// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QChar>
#include <QString>
#include <QTest>

// A `text` column of stored texts that the toolkit would not show as they
// are unless told to: markup, an entity, a shortcut "&", a line break, a NUL
// and the window title's "[*]".
inline void add_hostile_texts() {
    QTest::addColumn<QString>("text");
    QTest::newRow("bold tag") << QString("<b>Zoé");
    QTest::newRow("font tag") << QString("<font size=7 color=red>Évé");
    QTest::newRow("entity and ampersand") << QString("a &amp; b & co");
    QTest::newRow("line break") << QString("ligne 1\nligne 2");
    QTest::newRow("NUL") << QString("nul") + QChar(0) + "après";
    QTest::newRow("title placeholder") << QString("titre [*] étoile");
}
