// SPDX-License-Identifier: GPL-3.0-or-later
// The administration's heavy steps, offscreen: the panel over 500 accounts,
// set against the dashboard's build in the same data folder; scrolling the
// panel to its last row over 200 and over 2,000 accounts, and leaving it
// afterwards; a key typed into the panel's search over 2,000 accounts; and
// the activity review over a log of 15,000 visits (and over one of 100,000
// distinct sections, the worst a log can hold for it). Each
// step is measured up to the end of the event processing that follows it,
// where the old screen goes and the new one is laid out.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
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

constexpr int accounts = 500;
const char* const sections[] = {"Menu Principal",
                                "Agenda",
                                "PlumChat",
                                "Notes",
                                "Plumie",
                                "Matière: Mathématiques",
                                "Matière: Français",
                                "Matière: Anglais",
                                "Matière: Histoire",
                                "Matière: Géographie",
                                "Paramètres"};

json::Value activity_log(int entries, bool distinct) {
    json::Array log;
    for (int i = 0; i < entries; ++i) {
        json::Object entry;
        entry.set("section", distinct ? "Section " + std::to_string(i)
                                      : std::string(sections[(i * 7) % std::size(sections)]));
        entry.set("timestamp", "2025-03-0" + std::to_string(1 + i % 5) + "T10:15:30.123456");
        log.push_back(std::move(entry));
    }
    return log;
}

// users.json with `count` pupils, "pupil_0" first.
void write_users(const std::filesystem::path& data, int count) {
    json::Object users;
    for (int i = 0; i < count; ++i) {
        json::Object record;
        record.set("password_hash", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
        record.set("birth_year", 2008 + i % 6);
        record.set("tutorial_done", true);
        if (i % 10 == 0) record.set("banned_until", "2099-01-01T00:00:00");
        if (i % 7 == 0) record.set("app_banned", true);
        users.set("pupil_" + std::to_string(i), std::move(record));
    }
    if (!save_json_file(data / "users.json", users)) std::abort();
}

// A data folder of 500 pupils; "pupil_0" has its tiles, grades and logs.
struct AdminHome {
    QTemporaryDir home;
    QtPlatform platform;
    std::filesystem::path data;
    std::unique_ptr<Plumora> window;

    AdminHome() {
        qputenv("HOME", home.path().toUtf8());
        data = std::filesystem::path(home.path().toStdString()) / "Documents" / "Plumora";
        std::filesystem::create_directories(data);
        write_users(data, accounts);
        for (const char* name : {"pupil_0", "pupil_1"})
            std::filesystem::create_directories(data / (std::string("user_") + name));
        if (!save_json_file(data / "user_pupil_0" / "activity.json", activity_log(15'000, false)) ||
            !save_json_file(data / "user_pupil_1" / "activity.json", activity_log(100'000, true)))
            std::abort();
        window = std::make_unique<Plumora>(platform);
        if (!window->started()) std::abort();
        window->show();
    }
};

// Made by the first benchmark and ended before the application object: a
// window left to the end of the program would outlive the application.
std::unique_ptr<AdminHome> home_of_run;

AdminHome& admin_home() {
    if (!home_of_run) home_of_run = std::make_unique<AdminHome>();
    return *home_of_run;
}

// What the event loop does after a step: the new screen laid out and drawn,
// the widgets let go meanwhile deleted.
void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_DashboardBuild(benchmark::State& state) {
    Plumora& w = *admin_home().window;
    if (!w.open_workspace("pupil_0")) std::abort();
    w.show_dashboard();
    settle();
    for (auto _ : state) {
        w.show_dashboard();
        settle();
    }
    w.current_user.reset();
}
BENCHMARK(BM_DashboardBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AdminPanelBuild500(benchmark::State& state) {
    Plumora& w = *admin_home().window;
    w.show_admin_panel();
    settle();
    for (auto _ : state) {
        w.show_admin_panel();
        settle();
    }
}
BENCHMARK(BM_AdminPanelBuild500)->Unit(benchmark::kMillisecond)->UseRealTime();

// Drags the panel's scroll bar to the bottom until the last account's row is
// there (a list that grows as it scrolls needs several drags).
void scroll_to_last_row(Plumora& w, int count) {
    QScrollBar* bar = w.findChild<QScrollArea*>("admin.list")->verticalScrollBar();
    const QString last = QString("admin.row.%1.frame").arg(count - 1);
    while (!w.findChild<QWidget*>(last)) {
        bar->setValue(bar->maximum());
        settle();
    }
}

// With `state.range(0)` accounts: the panel built and drawn, then scrolled to its last row.
void BM_AdminPanelScrollToEnd(benchmark::State& state) {
    AdminHome& home = admin_home();
    const int count = static_cast<int>(state.range(0));
    write_users(home.data, count);
    Plumora& w = *home.window;
    for (auto _ : state) {
        state.PauseTiming();
        w.show_admin_panel();
        settle();
        state.ResumeTiming();
        scroll_to_last_row(w, count);
    }
    write_users(home.data, accounts);
}
BENCHMARK(BM_AdminPanelScrollToEnd)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Leaving the panel of 2,000 accounts for the sign-in screen, after scrolling
// it to its last row (1) or not at all (0).
void BM_AdminPanelLeave2000(benchmark::State& state) {
    AdminHome& home = admin_home();
    constexpr int count = 2000;
    write_users(home.data, count);
    Plumora& w = *home.window;
    for (auto _ : state) {
        state.PauseTiming();
        w.show_admin_panel();
        settle();
        if (state.range(0) == 1) scroll_to_last_row(w, count);
        state.ResumeTiming();
        w.show_login();
        settle();
    }
    write_users(home.data, accounts);
}
BENCHMARK(BM_AdminPanelLeave2000)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// One key typed into the search field over 2,000 accounts, the list filtered
// and drawn: one letter that many names hold, then taken back.
void BM_AdminPanelSearchKeystroke2000(benchmark::State& state) {
    AdminHome& home = admin_home();
    write_users(home.data, 2000);
    Plumora& w = *home.window;
    w.show_admin_panel();
    settle();
    auto* search = w.findChild<QLineEdit*>("admin.search");
    bool typed = false;
    for (auto _ : state) {
        search->setText((typed = !typed) ? "pupil_1" : "");
        settle();
    }
    write_users(home.data, accounts);
}
BENCHMARK(BM_AdminPanelSearchKeystroke2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void review(benchmark::State& state, const QString& pupil) {
    Plumora& w = *admin_home().window;
    w.show_admin_panel();
    for (auto _ : state) {
        w.admin_view_activity(pupil);
        settle();
        state.PauseTiming();
        for (const QPointer<QWidget>& window : w.admin_windows)
            if (window) window->close();
        settle();
        state.ResumeTiming();
    }
}

void BM_ActivityReview15000(benchmark::State& state) { review(state, "pupil_0"); }
BENCHMARK(BM_ActivityReview15000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ActivityReview100000DistinctSections(benchmark::State& state) { review(state, "pupil_1"); }
BENCHMARK(BM_ActivityReview100000DistinctSections)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every window would drown the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    look::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    home_of_run.reset();
    return 0;
}
