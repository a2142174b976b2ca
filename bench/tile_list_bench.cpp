// Opening a workspace and showing its dashboard with a tile list of 24, 2,000
// and 20,000 tiles: the costs should stay within a small multiple of each
// other's list length, however long the list read from the file.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/plumora.h"
#include "store/json.h"
#include "store/json_file.h"
#include "ui/look.h"
#include "ui/qt_platform.h"

using namespace plumora;

namespace {

Plumora* window = nullptr;
std::filesystem::path user;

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
    if (!save_json_file(user / "config.json", tiles)) std::abort();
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

BENCHMARK(BM_open_workspace_and_dashboard)->Arg(24)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    const std::filesystem::path data = std::filesystem::path(home.path().toStdString()) / "Documents" / "Plumora";
    user = data / "user_lea";
    std::filesystem::create_directories(user);
    json::Object account;
    account.set("password_hash", "unused");
    account.set("birth_year", 2008);
    account.set("tutorial_done", true);
    json::Object users;
    users.set("lea", account);
    if (!save_json_file(data / "users.json", users)) return 1;
    // Every build records a visit; a log that cannot be written leaves the
    // builds themselves to be measured.
    std::filesystem::create_directories(user / "activity.json" / "blocked");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    QApplication app(argc, argv);
    look::apply(app);
    QtPlatform platform;
    auto main_window = std::make_unique<Plumora>(platform);
    if (!main_window->started()) return 1;
    window = main_window.get();
    window->show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
