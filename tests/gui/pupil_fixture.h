// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/plumora.h"
#include "scripted_platform.h"
#include "store/json.h"
#include "store/passwords.h"
#include "test_home.h"
#include "widgets.h"

// users.json holding one pupil; `extra_members` is appended to the record as
// JSON text (", \"admin_popup\": {...}").
inline QByteArray one_pupil(const QString& name, const char* password, bool tutorial_done,
                            const QString& extra_members = {}) {
    return QString(R"({"%1": {"password_hash": "%2", "birth_year": 2008, "tutorial_done": %3%4}})")
        .arg(name, QString::fromStdString(*plumora::hash_password(password)),
             tutorial_done ? "true" : "false", extra_members)
        .toUtf8();
}

inline void sign_in(Plumora& w, const QString& name, const QString& password) {
    widget<QLineEdit>(w, "login.user")->setText(name);
    widget<QLineEdit>(w, "login.password")->setText(password);
    QTest::mouseClick(widget<QPushButton>(w, "login.submit"), Qt::LeftButton);
}

// From the sign-in screen, an account born in 2010.
inline void create_account(Plumora& w, const QString& name, const QString& password) {
    QTest::mouseClick(widget<QPushButton>(w, "login.create_account"), Qt::LeftButton);
    widget<QLineEdit>(w, "create.user")->setText(name);
    widget<QLineEdit>(w, "create.password")->setText(password);
    widget<QComboBox>(w, "create.year")->setCurrentText("2010");
    QTest::mouseClick(widget<QPushButton>(w, "create.submit"), Qt::LeftButton);
}

inline plumora::json::Value read_json(const TestHome& home, const std::filesystem::path& file) {
    return plumora::json::parse(home.read(file).toStdString()).value_or(plumora::json::Value());
}

// The record of `name` in users.json; an empty one when absent.
inline plumora::json::Object account_on_disk(const TestHome& home, const std::string& name) {
    const plumora::json::Value users = read_json(home, "users.json");
    const plumora::json::Value* record = users.as_object() ? users.as_object()->find(name) : nullptr;
    return record && record->as_object() ? *record->as_object() : plumora::json::Object();
}

// The names in `folder`, sorted by code point (capitals first).
inline QStringList folder_entries(const std::filesystem::path& folder) {
    return QDir(QString::fromStdString(folder.string()))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// config.json of `count` tiles named "T0" onwards, all in the first cell.
inline QByteArray tiles_of(int count) {
    QByteArray tiles = "[";
    for (int i = 0; i < count; ++i)
        tiles += QString(R"(%1{"name": "T%2", "color": "#111111", "r": 1, "c": 0, "w": 1, "h": 1})")
                     .arg(i ? ", " : "")
                     .arg(i)
                     .toUtf8();
    return tiles + "]";
}

// The line of that object name saying how many tiles `window` leaves out;
// empty when it has none.
inline QString left_out_line(QWidget* window, const char* object_name) {
    auto* line = window->findChild<QLabel*>(object_name);
    return line ? line->text() : QString();
}

// Léa (password "pw", tutorial done) signed in at the dashboard, after the
// given files of the data folder were written; an empty content writes nothing.
struct SignedInPupil {
    TestHome home;
    ScriptedPlatform platform;
    std::unique_ptr<Plumora> w;

    explicit SignedInPupil(std::initializer_list<std::pair<const char*, QByteArray>> files = {}) {
        home.write("users.json", one_pupil("lea", "pw", true));
        for (const auto& [file, content] : files)
            if (!content.isEmpty()) home.write(file, content);
        w = std::make_unique<Plumora>(platform);
        sign_in(*w, "lea", "pw");
    }
};

// Léa signed in in two windows at the dashboard, as in two running copies of
// the program, after the given files of the data folder were written.
struct PupilInTwoWindows {
    TestHome home;
    ScriptedPlatform platform;
    std::unique_ptr<Plumora> first, second;

    explicit PupilInTwoWindows(std::initializer_list<std::pair<const char*, QByteArray>> files) {
        home.write("users.json", one_pupil("lea", "pw", true));
        for (const auto& [file, content] : files) home.write(file, content);
        first = std::make_unique<Plumora>(platform);
        second = std::make_unique<Plumora>(platform);
        sign_in(*first, "lea", "pw");
        sign_in(*second, "lea", "pw");
    }
};
