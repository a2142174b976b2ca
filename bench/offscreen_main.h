// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a benchmark of screens: offscreen, in a temporary HOME that
// `home` points to while the benchmarks run, with the program's look; and the
// files such a benchmark lays out in that HOME's data folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "ui/look.h"

inline QTemporaryDir* home = nullptr;

inline QString data_path(const QString& relative) {
    return QDir(home->path()).filePath("Documents/Plumora/" + relative);
}

// Writes `content` at `path`, making its folders; a benchmark that cannot
// lay out its files measures nothing, so it stops.
inline void write_file(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) std::abort();
}

// A fresh data folder whose settings resume `lea` straight into her workspace.
inline void remembered_pupil() {
    QDir(data_path("")).removeRecursively();
    write_file(data_path("settings.json"), R"({"remember_me": true, "saved_user": "lea"})");
    write_file(data_path("users.json"),
               R"({"lea": {"password_hash": "x", "birth_year": 2008, "tutorial_done": true}})");
}

inline int run_offscreen_benchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir temporary_home;
    home = &temporary_home;
    qputenv("HOME", temporary_home.path().toUtf8());
    QApplication app(argc, argv);
    look::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    home = nullptr;
    return 0;
}
