// SPDX-License-Identifier: GPL-3.0-or-later
// The gradebook's chart window ("📈 Évolution") opened and drawn over 2,000
// and 20,000 grades in 24 subjects, entered in no order of date, set against
// the gradebook's own build over the same grades (offscreen). Opening the
// chart should grow with the grades no faster than they do, and stay within
// a small multiple of the gradebook's build.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/plumora.h"
#include "store/json.h"
#include "store/json_file.h"
#include "window_main.h"

using namespace plumora;

namespace {

Plumora* window = nullptr;
std::filesystem::path user_folder;

// Dates over a school year, in the order a pupil might enter them late.
json::Array grades_of(int count) {
    json::Array grades;
    for (int i = 0; i < count; ++i) {
        const int day = (i * 7919) % 300;  // spread, not in order
        const std::string date =
            std::to_string(1 + day % 28) + "/" + std::to_string(1 + day / 28 % 12) + "/2025";
        json::Object grade;
        grade.set("date", date);
        grade.set("value", 5.0 + (i % 31) / 2.0);
        grade.set("scale", 20);
        grade.set("subject", "Matière " + std::to_string(i % 24));
        grades.push_back(std::move(grade));
    }
    return grades;
}

void write_pupil(const std::filesystem::path& data) {
    user_folder = write_remembered_lea(data);
    if (!save_json_file(user_folder / "notes.json", grades_of(20))) std::abort();
    // Every build records a visit; a log that cannot be written leaves the builds alone to be measured.
    std::filesystem::create_directories(user_folder / "activity.json" / "blocked");
}

// The pupil's grades made `count` long, read as a workspace opening reads them.
void use_grades(int count) {
    if (!save_json_file(user_folder / "notes.json", grades_of(count)) || !window->open_workspace("lea"))
        std::abort();
}

void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void close_pupil_windows() {
    for (const QPointer<QWidget>& open : window->pupil_windows)
        if (open) open->close();
    settle();
}

// Through the gradebook's own button, as the pupil opens it.
void open_chart() { window->findChild<QPushButton*>("gradebook.progress")->click(); }

void BM_GradebookBuild(benchmark::State& state) {
    use_grades(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        window->show_gradebook();
        settle();
    }
}

void BM_ChartOpen(benchmark::State& state) {
    use_grades(static_cast<int>(state.range(0)));
    window->show_gradebook();
    // The chart module and its library loaded once, as by a first chart of the run.
    open_chart();
    close_pupil_windows();
    for (auto _ : state) {
        open_chart();
        settle();
        state.PauseTiming();
        close_pupil_windows();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GradebookBuild)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartOpen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return run_window_benchmarks(argc, argv, write_pupil, window); }
