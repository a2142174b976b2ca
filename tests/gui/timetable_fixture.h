// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "pupil_fixture.h"
#include "store/timetable_file.h"

// A file of tests/fixtures/timetable, as it is.
inline QByteArray timetable_fixture(const char* name) {
    QFile file(QString(PLUMORA_FIXTURES) + "/timetable/" + name);
    if (!file.open(QIODevice::ReadOnly))
        QTest::qFail(qPrintable(QString("pas de fixture « %1 »").arg(name)), __FILE__, __LINE__);
    return file.readAll();
}

// What timetable.json of Léa holds now; an empty timetable when there is none.
inline plumora::Timetable timetable_on_disk(const TestHome& home) {
    const plumora::json::Value content = read_json(home, "user_lea/timetable.json");
    if (plumora::timetable_shape_error(content)) return {};
    return plumora::Timetable::read(content);
}

inline void open_timetable(Plumora& w) {
    QTest::mouseClick(widget<QPushButton>(w, "dashboard.timetable"), Qt::LeftButton);
}

inline void click(QWidget& window, const char* object_name) {
    QTest::mouseClick(widget<QPushButton>(window, object_name), Qt::LeftButton);
}

// The lesson window open now (the add window or a block's), once any other
// has gone; null when none is open.
inline QDialog* lesson_window(Plumora& w) {
    for (QDialog* dialog : w.findChildren<QDialog*>())
        if ((dialog->objectName() == "timetable.add_window" ||
             dialog->objectName() == "timetable.lesson_window") &&
            dialog->isVisible())
            return dialog;
    return nullptr;
}

// The fields of a lesson window, as a pupil fills them; an empty text leaves a field as it is.
struct LessonTyped {
    QString day, start, end, subject, room, weeks;
};

inline void fill_lesson(QDialog* window, const LessonTyped& typed) {
    const auto choose = [&](const char* name, const QString& text) {
        if (!text.isEmpty()) widget<QComboBox>(*window, name)->setCurrentText(text);
    };
    const auto type = [&](const char* name, const QString& text) {
        if (!text.isEmpty()) widget<QLineEdit>(*window, name)->setText(text);
    };
    choose("timetable.lesson.day", typed.day);
    type("timetable.lesson.start", typed.start);
    type("timetable.lesson.end", typed.end);
    choose("timetable.lesson.subject", typed.subject);
    type("timetable.lesson.room", typed.room);
    choose("timetable.lesson.weeks", typed.weeks);
}

// Opens the add window of the timetable on show, fills it and presses "Ajouter".
inline void add_lesson(Plumora& w, const LessonTyped& typed) {
    click(w, "timetable.add");
    QDialog* window = lesson_window(w);
    QVERIFY(window);
    fill_lesson(window, typed);
    click(*window, "timetable.lesson.save");
}
