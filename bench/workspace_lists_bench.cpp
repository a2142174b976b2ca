// SPDX-License-Identifier: GPL-3.0-or-later
// The agenda with 2,000 tasks and the gradebook with 2,000 grades in 24
// subjects, each built and drawn, against the dashboard's build (offscreen);
// over the same grades, the gradebook's chart opened and drawn, and one
// keystroke in the objective window's target field, answered and drawn;
// last, the workspace opening and dashboard, then the agenda's and the
// gradebook's add windows, with a tile list of 24, 2,000 and 20,000 tiles,
// whose costs should stay within a small multiple of each other.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

#include "app/plumora.h"
#include "store/json.h"
#include "store/json_file.h"
#include "window_main.h"

using namespace plumora;

namespace {

Plumora* window = nullptr;
std::filesystem::path user_folder;

// A pupil whose agenda and gradebook are full, remembered so that the
// program opens on the dashboard.
void write_pupil(const std::filesystem::path& data) {
    user_folder = write_remembered_lea(data);
    const std::filesystem::path& user = user_folder;
    json::Array tasks, grades;
    for (int i = 0; i < 2000; ++i) {
        const std::string date = std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/2025";
        json::Object task;
        task.set("date", date);
        task.set("subject", "Matière " + std::to_string(i % 24));
        task.set("task", "Exercices " + std::to_string(i) + " du manuel, pages 10 à 12");
        tasks.push_back(task);
        json::Object grade;
        grade.set("date", date);
        grade.set("value", 5.0 + (i % 31) / 2.0);
        grade.set("scale", 20);
        grade.set("subject", "Matière " + std::to_string(i % 24));
        grades.push_back(grade);
    }
    if (!save_json_file(user / "agenda.json", tasks) || !save_json_file(user / "notes.json", grades))
        std::abort();
    // Every build records a visit; a log that cannot be written leaves the
    // builds themselves to be measured, the same for every screen.
    std::filesystem::create_directories(user / "activity.json" / "blocked");
}

void build(benchmark::State& state, void (Plumora::*show)()) {
    for (auto _ : state) {
        (window->*show)();
        QApplication::processEvents();  // layout and drawing of the new screen
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_dashboard(benchmark::State& state) { build(state, &Plumora::show_dashboard); }
void BM_agenda_2000_tasks(benchmark::State& state) { build(state, &Plumora::show_agenda); }
void BM_gradebook_2000_grades(benchmark::State& state) { build(state, &Plumora::show_gradebook); }

void close_pupil_windows() {
    for (const QPointer<QWidget>& open : window->pupil_windows)
        if (open) open->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The gradebook's button that opens one of its windows.
void click_on_gradebook(const char* object_name) { window->findChild<QPushButton*>(object_name)->click(); }

// Once per run of the program: the chart module and the charting library loaded.
void BM_chart_first_open(benchmark::State& state) {
    window->show_gradebook();
    for (auto _ : state) {
        click_on_gradebook("gradebook.progress");
        QApplication::processEvents();
    }
    close_pupil_windows();
}

void BM_chart_2000_grades(benchmark::State& state) {
    window->show_gradebook();
    for (auto _ : state) {
        click_on_gradebook("gradebook.progress");
        QApplication::processEvents();
        state.PauseTiming();
        close_pupil_windows();
        state.ResumeTiming();
    }
}

void BM_objective_keystroke_2000_grades(benchmark::State& state) {
    window->show_gradebook();
    click_on_gradebook("gradebook.objective");
    auto* target = window->findChildren<QLineEdit*>("objective.target").last();
    target->setText("1");
    QApplication::processEvents();
    bool second = false;
    for (auto _ : state) {
        target->setText((second = !second) ? "12" : "1");  // one key typed or taken back
        QApplication::processEvents();
    }
    close_pupil_windows();
}

void write_tiles(std::size_t count) {
    json::Array tiles;
    for (std::size_t i = 0; i < count; ++i) {
        json::Object tile;
        tile.set("name", "Matière " + std::to_string(i));
        tile.set("color", "#008a00");
        tile.set("r", static_cast<std::int64_t>(1 + i / 4));
        tile.set("c", static_cast<std::int64_t>(i % 4));
        tile.set("w", 1);
        tile.set("h", 1);
        tiles.push_back(std::move(tile));
    }
    if (!save_json_file(user_folder / "config.json", tiles)) std::abort();
}

void BM_open_workspace_and_dashboard(benchmark::State& state) {
    write_tiles(static_cast<std::size_t>(state.range(0)));
    if (!window->open_workspace("lea")) std::abort();  // makes the subject folders once
    for (auto _ : state) {
        if (!window->open_workspace("lea")) std::abort();
        window->show_dashboard();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The add window `open` builds, over a workspace of `state.range(0)` tiles.
void add_window(benchmark::State& state, void (Plumora::*open)(), const char* object_name) {
    write_tiles(static_cast<std::size_t>(state.range(0)));
    if (!window->open_workspace("lea")) std::abort();
    window->show_dashboard();
    for (auto _ : state) {
        (window->*open)();
        QApplication::processEvents();
        state.PauseTiming();
        window->findChild<QWidget*>(object_name)->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_agenda_add_window(benchmark::State& state) {
    add_window(state, &Plumora::agenda_add, "agenda.add_window");
}
void BM_grade_add_window(benchmark::State& state) {
    add_window(state, &Plumora::add_grade_window, "gradebook.add_window");
}

BENCHMARK(BM_dashboard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_agenda_2000_tasks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gradebook_2000_grades)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_chart_first_open)->Unit(benchmark::kMicrosecond)->Iterations(1);
BENCHMARK(BM_chart_2000_grades)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_objective_keystroke_2000_grades)->Unit(benchmark::kMicrosecond);
// Last: they replace the pupil's tiles.
BENCHMARK(BM_open_workspace_and_dashboard)->Arg(24)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_agenda_add_window)->Arg(24)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grade_add_window)->Arg(24)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_window_benchmarks(argc, argv, write_pupil, window); }
