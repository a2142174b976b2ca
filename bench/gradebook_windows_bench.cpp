// The gradebook's two windows over 2,000 grades in 24 subjects (offscreen):
// the chart opened and drawn, against the dashboard's build in the same run,
// and one keystroke in the objective window's target field, answered and drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/plumora.h"
#include "store/json.h"
#include "store/json_file.h"
#include "ui/look.h"
#include "ui/qt_platform.h"

using namespace plumora;

namespace {

Plumora* window = nullptr;

// A remembered pupil, so that the program opens on the dashboard.
void write_pupil(const std::filesystem::path& data) {
    const std::filesystem::path user = data / "user_lea";
    std::filesystem::create_directories(user);
    json::Object settings;
    settings.set("remember_me", true);
    settings.set("saved_user", "lea");
    json::Object account;
    account.set("password_hash", "unused");
    account.set("birth_year", 2008);
    account.set("tutorial_done", true);
    json::Object users;
    users.set("lea", account);
    json::Array grades;
    for (int i = 0; i < 2000; ++i) {
        json::Object grade;
        grade.set("date", std::to_string(1 + i % 28) + "/" + std::to_string(1 + i / 28 % 12) + "/2025");
        grade.set("value", 5.0 + (i % 31) / 2.0);
        grade.set("scale", 20);
        grade.set("subject", "Matière " + std::to_string(i % 24));
        grades.push_back(grade);
    }
    if (!save_json_file(data / "settings.json", settings) || !save_json_file(data / "users.json", users) ||
        !save_json_file(user / "notes.json", grades))
        std::abort();
    // Every build records a visit; a log that cannot be written leaves the
    // builds themselves to be measured.
    std::filesystem::create_directories(user / "activity.json" / "blocked");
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

void BM_dashboard(benchmark::State& state) {
    for (auto _ : state) {
        window->show_dashboard();
        settle();
    }
}

void BM_chart_2000_grades(benchmark::State& state) {
    window->show_progress_chart();  // the module's first load is not what is measured
    close_pupil_windows();
    for (auto _ : state) {
        window->show_progress_chart();
        settle();
        state.PauseTiming();
        close_pupil_windows();
        state.ResumeTiming();
    }
}

void BM_objective_keystroke_2000_grades(benchmark::State& state) {
    window->show_objective_window();
    auto* target = window->findChildren<QLineEdit*>("objective.target").last();
    target->setText("1");
    settle();
    bool second = false;
    for (auto _ : state) {
        target->setText((second = !second) ? "12" : "1");  // one key typed or taken back
        settle();
    }
    close_pupil_windows();
}

BENCHMARK(BM_dashboard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_chart_2000_grades)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_objective_keystroke_2000_grades)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    write_pupil(std::filesystem::path(home.path().toStdString()) / "Documents" / "Plumora");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QApplication app(argc, argv);
    look::apply(app);
    QtPlatform platform;
    auto main_window = std::make_unique<Plumora>(platform);
    if (!main_window->started()) return 1;
    window = main_window.get();
    window->show();
    settle();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
