// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a benchmark of the whole window: offscreen, in a temporary HOME
// whose data folder is laid out first, the window started over it and shown.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/plumora.h"
#include "store/json.h"
#include "store/json_file.h"
#include "ui/look.h"
#include "ui/qt_platform.h"

// Settings and an account that resume `lea` straight into her workspace,
// and her user folder, returned; a benchmark that cannot lay them out stops.
inline std::filesystem::path write_remembered_lea(const std::filesystem::path& data) {
    const std::filesystem::path user = data / "user_lea";
    std::filesystem::create_directories(user);
    plumora::json::Object settings;
    settings.set("remember_me", true);
    settings.set("saved_user", "lea");
    plumora::json::Object account;
    account.set("password_hash", "unused");
    account.set("birth_year", 2008);
    account.set("tutorial_done", true);
    plumora::json::Object users;
    users.set("lea", account);
    if (!plumora::save_json_file(data / "settings.json", settings) ||
        !plumora::save_json_file(data / "users.json", users))
        std::abort();
    return user;
}

// `lay_out` fills the data folder before the window starts; `window` is the
// window while the benchmarks run.
inline int run_window_benchmarks(int argc, char** argv, void (*lay_out)(const std::filesystem::path& data),
                                 Plumora*& window) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    lay_out(std::filesystem::path(home.path().toStdString()) / "Documents" / "Plumora");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QApplication app(argc, argv);
    look::apply(app);
    QtPlatform platform;
    auto main_window = std::make_unique<Plumora>(platform);
    if (!main_window->started()) return 1;
    window = main_window.get();
    window->show();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}
