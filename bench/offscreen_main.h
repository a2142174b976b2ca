#pragma once
// The main of a benchmark of screens: offscreen, in a temporary HOME that
// `home` points to while the benchmarks run, with the program's look.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/look.h"

inline int run_offscreen_benchmarks(int argc, char** argv, QTemporaryDir*& home) {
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
