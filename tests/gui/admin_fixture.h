// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "app/plumora.h"
#include "pupil_fixture.h"
#include "store/passwords.h"
#include "test_home.h"
#include "widgets.h"

// settings.json with the administrator's credential "root pw".
inline QByteArray admin_settings() {
    return QString(R"({"admin_password_hash": "%1"})")
        .arg(QString::fromStdString(*plumora::hash_password("root pw")))
        .toUtf8();
}

inline QPushButton* row_button(Plumora& w, int row, const char* action) {
    return w.findChild<QPushButton*>(QString("admin.row.%1.%2").arg(row).arg(action));
}

inline void click_row(Plumora& w, int row, const char* action) {
    QPushButton* button = row_button(w, row, action);
    QVERIFY2(button, action);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The top-level windows of that object name the administrator has open.
inline QList<QWidget*> open_windows(Plumora& w, const char* object_name) {
    QList<QWidget*> shown;
    for (QWidget* window : w.findChildren<QWidget*>(object_name))
        if (window->isWindow() && window->isVisible()) shown.append(window);
    return shown;
}

// While it lives, no file can grow past zero bytes, whoever the test runs as:
// every save fails as on a full disk.
class NoFileCanGrow {
public:
    NoFileCanGrow() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileCanGrow() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    NoFileCanGrow(const NoFileCanGrow&) = delete;
    NoFileCanGrow& operator=(const NoFileCanGrow&) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};
