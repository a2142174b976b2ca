// SPDX-License-Identifier: GPL-3.0-or-later
// Building the subject screen of a folder of 2,000 entries, and the tile
// settings window and the import chooser of a list of 24, 2,000 and 20,000
// tiles, each against building the dashboard of the ten default tiles,
// offscreen. The two windows of a long list should cost about what 24 tiles
// cost. Each build includes what the screen does on the way (its activity
// entry) and the deletion of the screen it replaces.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "app/plumora.h"
#include "offscreen_main.h"
#include "picking_platform.h"
#include "ui/look.h"
#include "ui/qt_platform.h"

namespace {

// A window resumed on the dashboard of `lea`, whose tiles are `tiles` (the
// ten defaults when empty).
std::unique_ptr<Plumora> pupil_window(Platform& platform, const QByteArray& tiles = {}) {
    remembered_pupil();
    if (!tiles.isEmpty()) write_file(data_path("user_lea/config.json"), tiles);
    auto window = std::make_unique<Plumora>(platform);
    window->show();
    return window;
}

// The log grows with every build; each build starts from an empty one.
void settle(benchmark::State& state) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    state.PauseTiming();
    QFile::remove(data_path("user_lea/activity.json"));
    state.ResumeTiming();
}

void BM_DashboardBuild(benchmark::State& state) {
    QtPlatform platform;
    auto window = pupil_window(platform);
    for (auto _ : state) {
        window->show_dashboard();
        settle(state);
    }
}
BENCHMARK(BM_DashboardBuild)->Unit(benchmark::kMillisecond);

void BM_SubjectScreen2000Entries(benchmark::State& state) {
    QtPlatform platform;
    auto window = pupil_window(platform);
    for (int i = 0; i < 2000; ++i) write_file(data_path(QString("user_lea/Maths/devoir %1.pdf").arg(i)), "x");
    for (auto _ : state) {
        window->open_subject("Maths");
        settle(state);
    }
}
BENCHMARK(BM_SubjectScreen2000Entries)->Unit(benchmark::kMillisecond);

// config.json of `count` tiles, "Matière 0" onwards.
QByteArray tile_list(int count) {
    QByteArray tiles = "[";
    for (int i = 0; i < count; ++i)
        tiles += QString(R"(%1{"name": "Matière %2", "color": "#333333", "r": %3, "c": %4, "w": 1, "h": 1})")
                     .arg(i ? ", " : "")
                     .arg(i)
                     .arg(1 + i / 4)
                     .arg(i % 4)
                     .toUtf8();
    return tiles + "]";
}

// Builds a secondary window of `window` with `open` at every iteration; the
// window is closed and deleted outside the timing.
void secondary_window(benchmark::State& state, Plumora& window, void (Plumora::*open)()) {
    for (auto _ : state) {
        (window.*open)();
        settle(state);
        state.PauseTiming();
        for (const QPointer<QWidget>& open_window : window.pupil_windows)
            if (open_window) open_window->close();
        window.pupil_windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_TileSettings(benchmark::State& state) {
    QtPlatform platform;
    auto window = pupil_window(platform, tile_list(static_cast<int>(state.range(0))));
    secondary_window(state, *window, &Plumora::show_settings);
}
BENCHMARK(BM_TileSettings)->Arg(24)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ImportChooser(benchmark::State& state) {
    PickingPlatform platform;
    platform.picked = QDir(home->path()).filePath("exercice.pdf");
    auto window = pupil_window(platform, tile_list(static_cast<int>(state.range(0))));
    secondary_window(state, *window, &Plumora::import_file_action);
}
BENCHMARK(BM_ImportChooser)->Arg(24)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
