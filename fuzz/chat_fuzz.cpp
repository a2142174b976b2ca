// SPDX-License-Identifier: GPL-3.0-or-later
// The chat's reader of messages.json scans the list by hand to parse only the
// messages that changed. Whatever two versions of the file hold, one after the
// other, what it makes of each must be what the store's JSON reader makes of
// it: the same state and, for a good list, the same messages after expiry.
// The input is the first version, a NUL byte, then the second.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "chat/rules/message_file_watch.h"
#include "chat/rules/messages.h"
#include "store/json.h"

namespace fs = std::filesystem;
using namespace plumora;
using State = chat::MessageFileWatch::State;

namespace {

const DateTime now{2025, 3, 5, 14, 30, 0, 0};

const fs::path& folder() {
    static const fs::path made = [] {
        std::string pattern = (fs::temp_directory_path() / "plumora-chat-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return made;
}

// As every save does: a new file renamed into place.
void save(const fs::path& file, std::string_view content) {
    const fs::path next = folder() / "next.json";
    std::ofstream(next, std::ios::binary | std::ios::trunc)
        .write(content.data(), std::streamsize(content.size()));
    fs::rename(next, file);
}

// Written texts compare NaN with NaN, and keep 0.0 apart from -0.0.
bool same(const json::Array& a, const json::Array& b) {
    return json::write(json::Value(a)) == json::write(json::Value(b));
}

void check_against_store(std::string_view content, chat::MessageFileWatch& watch, json::Array& held) {
    save(folder() / "messages.json", content);
    watch.refresh();
    const std::optional<json::Value> parsed = json::parse(content);
    const bool good = parsed && !messages_shape_error(*parsed);
    if (watch.state() != (good ? State::Ok : State::Damaged)) __builtin_trap();
    if (!good) return;
    if (watch.stored_count() != parsed->as_array()->size()) __builtin_trap();
    held = watch.expired(held, now);
    if (!same(held, chat::clean_old_messages(*parsed->as_array(), now))) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    chat::MessageFileWatch watch(folder() / "messages.json");
    json::Array held;
    check_against_store(input.substr(0, split), watch, held);
    if (split != std::string_view::npos) check_against_store(input.substr(split + 1), watch, held);
    return 0;
}
