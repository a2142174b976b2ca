// SPDX-License-Identifier: GPL-3.0-or-later
// The chat's poll runs on the interface thread every second while the chat
// is shown, so its cost is what the pupil feels. Measured on a messages.json
// of 10,000 messages (a busy classroom within two hours): a tick on the
// unchanged file, a tick after another window added a message (the tick then
// reads, expires and redraws), and a redraw of the 50 rows shown, with its
// layout and painting. The reference is python3's json.load of the same file,
// timed once before the benchmarks and printed with its path.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/plumora.h"
#include "chat/rules/messages.h"
#include "store/json_file.h"
#include "store/passwords.h"
#include "ui/clock.h"
#include "ui/platform.h"

using namespace plumora;

namespace {

class BenchPlatform final : public Platform {
public:
    void message_box(QWidget*, BoxKind, const QString&, const QString& text) override {
        std::fprintf(stderr, "box: %s\n", text.toUtf8().constData());
    }
    bool ask_yes_no(QWidget*, const QString&, const QString&, DefaultAnswer) override { return false; }
    int ask_choice(QWidget*, const QString&, const QString&, const QStringList& choices, int) override {
        return static_cast<int>(choices.size()) - 1;
    }
    std::optional<QString> open_file(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> save_file(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    std::optional<QString> choose_color(QWidget*, const QString&) override { return {}; }
    bool open_with_desktop(const QString&) override { return false; }
    TrashResult move_to_trash(const QString&) override { return TrashResult::Failed; }
    void show_notification(const QString&, const QStringList&) override {}
    QDateTime now() const override { return QDateTime(QDate(2025, 3, 5), QTime(14, 30, 0)); }
    QRect available_area(const QWidget&) const override { return {0, 0, 1920, 1080}; }
};

json::Array classroom(std::size_t count) {
    const char* users[] = {"lea", "tom", "zoé", "malik", "inès", "hugo"};
    json::Array messages;
    for (std::size_t i = 0; i < count; ++i) {
        const int second_of_day = 13 * 3600 + static_cast<int>(i * 5400 / count);
        const DateTime sent{2025,
                            3,
                            5,
                            second_of_day / 3600,
                            second_of_day / 60 % 60,
                            second_of_day % 60,
                            static_cast<int>(i % 1000) * 1000};
        messages.emplace_back(chat::make_message("1741181400." + std::to_string(i), users[i % 6],
                                                 "Bonjour à tous, qui a fini l'exercice " +
                                                     std::to_string(i) + " du devoir de maths ?",
                                                 sent)
                                  .write());
    }
    return messages;
}

struct ChatOnShow {
    QTemporaryDir home;
    std::filesystem::path messages_file;
    json::Array messages = classroom(10'000);
    std::string stored_text = json::write(json::Value(messages));
    std::string one_more_text = [this] {
        json::Array more = messages;
        more.emplace_back(
            chat::make_message("1741181399.5", "tom", "Moi !", {2025, 3, 5, 14, 29, 59, 0}).write());
        return json::write(json::Value(std::move(more)));
    }();
    BenchPlatform platform;
    std::unique_ptr<Plumora> window;

    ChatOnShow() {
        qputenv("HOME", home.path().toUtf8());
        const std::filesystem::path data =
            std::filesystem::path(home.path().toStdString()) / "Documents" / "Plumora";
        std::filesystem::create_directories(data);
        json::Object account;
        account.set("password_hash", *hash_password("pw"));
        account.set("tutorial_done", true);
        json::Object users;
        users.set("lea", account);
        json::Object settings;
        settings.set("remember_me", true);
        settings.set("saved_user", "lea");
        messages_file = data / "messages.json";
        if (!save_json_file(data / "users.json", users) ||
            !save_json_file(data / "settings.json", settings) || !save_json_file(messages_file, messages))
            std::abort();
        window = std::make_unique<Plumora>(platform);
        window->show();
        window->show_plumchat();
        QApplication::processEvents();
    }

    // What another window's save does: a whole new file renamed into place.
    // The text is made beforehand: that window's work is not this one's.
    void store(const std::string& text) {
        const std::filesystem::path next = messages_file.string() + ".next";
        std::ofstream(next, std::ios::binary) << text;
        std::filesystem::rename(next, messages_file);
    }
};

ChatOnShow* on_show = nullptr;

void poll_tick_on_an_unchanged_file(benchmark::State& state) {
    on_show->store(on_show->stored_text);
    on_show->window->auto_refresh_loop();  // reads it once
    for (auto _ : state) on_show->window->auto_refresh_loop();
    state.counters["held"] = static_cast<double>(on_show->window->all_messages.size());
}

void poll_tick_after_a_change(benchmark::State& state) {
    bool longer = false;
    for (auto _ : state) {
        state.PauseTiming();
        longer = !longer;
        on_show->store(longer ? on_show->one_more_text : on_show->stored_text);
        state.ResumeTiming();
        on_show->window->auto_refresh_loop();  // reads, expires and redraws
    }
    state.counters["held"] = static_cast<double>(on_show->window->all_messages.size());
}

// Fifty rows drawn, laid out and painted, when one row is new (a message
// arrived) and when all fifty are (the first drawing, or a conversation
// emptied and refilled).
void redraw_of_fifty_rows(benchmark::State& state) {
    const auto new_rows = static_cast<std::size_t>(state.range(0));
    const json::Array& all = on_show->messages;
    const json::Array before(all.end() - 50, all.end());
    json::Array after(before.begin() + static_cast<std::ptrdiff_t>(new_rows), before.end());
    for (std::size_t i = 0; i < new_rows; ++i) after.push_back(all[i]);
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        flip = !flip;
        on_show->window->all_messages = flip ? after : before;
        state.ResumeTiming();
        on_show->window->refresh_chat_display();
        QApplication::processEvents();
    }
}

void time_python_on(const std::filesystem::path& file) {
    const std::string command =
        "python3 -c 'import json, time, sys\n"
        "best = min((lambda t: (json.load(open(sys.argv[1])), time.perf_counter() - t)[1])"
        "(time.perf_counter()) for _ in range(30))\n"
        "print(\"python3 json.load of %s: %.3f ms (best of 30)\" % (sys.argv[1], best * 1000))' '" +
        file.string() + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "python3 could not be timed\n");
}

}  // namespace

BENCHMARK(poll_tick_on_an_unchanged_file)->Unit(benchmark::kMicrosecond);
BENCHMARK(poll_tick_after_a_change)->Unit(benchmark::kMillisecond);
BENCHMARK(redraw_of_fifty_rows)->Arg(1)->Arg(50)->ArgName("new_rows")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ChatOnShow shown;
    on_show = &shown;
    time_python_on(shown.messages_file);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
