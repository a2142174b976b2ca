// SPDX-License-Identifier: GPL-3.0-or-later
// The dashboard's build, offscreen, with an empty activity log and with one of
// 150,000 entries: the visit it records must not make the click wait on the
// log's size.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "app/plumora.h"
#include "offscreen_main.h"
#include "ui/look.h"
#include "ui/qt_platform.h"

namespace {

// A log of `entries` recent visits, as the program writes it.
QByteArray log_of(int entries) {
    const QByteArray stamp =
        QDateTime::currentDateTime().addDays(-1).toString("yyyy-MM-ddTHH:mm:ss").toUtf8();
    QByteArray text = "[";
    for (int i = 0; i < entries; ++i)
        text += QByteArray(i ? "," : "") +
                "\n  {\n    \"section\": \"Menu Principal\",\n    \"timestamp\": \"" + stamp + "\"\n  }";
    return text + (entries ? "\n]" : "]");
}

void dashboard_builds(benchmark::State& state, int entries) {
    remembered_pupil();
    write_file(data_path("user_lea/activity.json"), log_of(entries));
    QtPlatform platform;
    auto window = std::make_unique<Plumora>(platform);
    if (!window->started()) std::abort();
    window->show();
    QApplication::processEvents();
    for (auto _ : state) {
        window->show_dashboard();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_DashboardEmptyLog(benchmark::State& state) { dashboard_builds(state, 0); }
void BM_Dashboard150000EntryLog(benchmark::State& state) { dashboard_builds(state, 150'000); }
BENCHMARK(BM_DashboardEmptyLog)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dashboard150000EntryLog)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
