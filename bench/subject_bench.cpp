// Building the subject screen of a folder of 2,000 entries and the tile
// settings window of 24 tiles, each against building the dashboard of the
// ten default tiles, offscreen. Each build includes what the screen does on
// the way (its activity entry) and the deletion of the screen it replaces.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/plumora.h"
#include "offscreen_main.h"
#include "ui/look.h"
#include "ui/qt_platform.h"

namespace {

// A window resumed on the dashboard of `lea`, whose tiles are `tiles` (the
// ten defaults when empty).
std::unique_ptr<Plumora> pupil_window(QtPlatform& platform, const QByteArray& tiles = {}) {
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

void BM_TileSettings24Rows(benchmark::State& state) {
    QByteArray tiles = "[";
    for (int i = 0; i < 24; ++i)
        tiles += QString(R"(%1{"name": "Matière %2", "color": "#333333", "r": %3, "c": %4, "w": 1, "h": 1})")
                     .arg(i ? ", " : "")
                     .arg(i)
                     .arg(1 + i / 4)
                     .arg(i % 4)
                     .toUtf8();
    QtPlatform platform;
    auto window = pupil_window(platform, tiles + "]");
    for (auto _ : state) {
        window->show_settings();
        settle(state);
        state.PauseTiming();
        for (const QPointer<QWidget>& open : window->pupil_windows)
            if (open) open->close();
        window->pupil_windows.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileSettings24Rows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
