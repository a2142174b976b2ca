// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/rules/message_file_watch.h"

#include <cstring>
#include <string_view>
#include <sys/stat.h>

#include "chat/rules/messages.h"
#include "store/json_file.h"

namespace plumora::chat {

namespace {

bool is_space(char ch) { return ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t'; }

void skip_space(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && is_space(text[pos])) ++pos;
}

bool skip_string(std::string_view text, std::size_t& pos) {
    // A quote ends the text unless an odd number of backslashes stands before
    // it; memchr finds the quotes far faster than a loop over every byte.
    const std::size_t start = ++pos;
    const char* const data = text.data();
    while (pos < text.size()) {
        const auto* quote = static_cast<const char*>(std::memchr(data + pos, '"', text.size() - pos));
        if (!quote) return false;
        std::size_t end = static_cast<std::size_t>(quote - data), backslashes = 0;
        while (end - backslashes > start && data[end - backslashes - 1] == '\\') ++backslashes;
        pos = end + 1;
        if (backslashes % 2 == 0) return true;
    }
    return false;
}

// Past one value, minding only strings and brackets: the value itself is
// checked when it is parsed.
bool skip_value(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return false;
    if (text[pos] == '"') return skip_string(text, pos);
    if (text[pos] != '{' && text[pos] != '[') {
        const std::size_t start = pos;
        while (pos < text.size() && !is_space(text[pos]) && text[pos] != ',' && text[pos] != ']') ++pos;
        return pos > start;
    }
    int depth = 0;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (ch == '"') {
            if (!skip_string(text, pos)) return false;
            continue;
        }
        if (ch == '{' || ch == '[') ++depth;
        else if ((ch == '}' || ch == ']') && --depth == 0) {
            ++pos;
            return true;
        }
        ++pos;
    }
    return false;
}

struct Place {
    std::size_t begin, size;
};

// The places of the elements of the one list `text` holds; nothing when it
// is not laid out as one list (the whole reader then says why).
std::optional<std::vector<Place>> list_elements(std::string_view text) {
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    skip_space(text, pos);
    if (pos >= text.size() || text[pos] != '[') return std::nullopt;
    ++pos;
    std::vector<Place> places;
    skip_space(text, pos);
    if (pos < text.size() && text[pos] == ']') {
        ++pos;
    } else {
        while (true) {
            skip_space(text, pos);
            const std::size_t begin = pos;
            if (!skip_value(text, pos)) return std::nullopt;
            places.push_back({begin, pos - begin});
            skip_space(text, pos);
            if (pos >= text.size()) return std::nullopt;
            if (text[pos++] == ']') break;
            if (text[pos - 1] != ',') return std::nullopt;
        }
    }
    skip_space(text, pos);
    if (pos != text.size()) return std::nullopt;
    return places;
}

}  // namespace

std::optional<FileStamp> file_stamp(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size,
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

void MessageFileWatch::forget() {
    stamp_.reset();
    if (!held_is_ours_) return;
    held_is_ours_ = false;
    for (Stored& message : messages_) message.held_at.reset();  // their values went with it
}

void MessageFileWatch::refresh() {
    // Looked at before reading: a file replaced in between is read again next time.
    const std::optional<FileStamp> stamp = file_stamp(file_);
    if (stamp && stamp == stamp_) return;
    stamp_ = stamp;
    reason_.clear();
    readable_.clear();
    // The room of `spare_text_` is kept from one reading to the next.
    if (!stamp || read_data_file(file_, spare_text_).status != DataFileRead::Status::Ok || !read_by_message())
        read_whole();
}

bool MessageFileWatch::read_by_message() {
    const std::string& text = spare_text_;
    const std::optional<std::vector<Place>> places = list_elements(text);
    if (!places) return false;
    const std::string_view now_text(text), old_text(text_);
    const auto same = [&](const Place& place, const Stored& old) {
        return place.size == old.size &&
               now_text.substr(place.begin, place.size) == old_text.substr(old.begin, old.size);
    };

    // A message whose text is unchanged is the message it was: found at the
    // next place, or once further on (one removed from the middle). After one
    // that is nowhere, only at the next place.
    std::vector<Stored> next(places->size());
    std::size_t cursor = 0;
    bool searching = true;
    for (std::size_t i = 0; i < places->size(); ++i) {
        const Place& place = (*places)[i];
        next[i].begin = place.begin;
        next[i].size = place.size;
        std::size_t found = cursor;
        if (found >= messages_.size() || !same(place, messages_[found])) {
            found = messages_.size();
            for (std::size_t j = cursor; searching && j < messages_.size(); ++j)
                if (same(place, messages_[j])) {
                    found = j;
                    break;
                }
            if (found == messages_.size()) {
                searching = false;
                // New text: parsed now, so that a damaged file is known at once.
                json::ParseError error;
                std::optional<json::Value> value =
                    json::parse(now_text.substr(place.begin, place.size), &error);
                const std::optional<std::int64_t> sent = value ? sent_microseconds(*value) : std::nullopt;
                if (!sent) {
                    reason_ = "le message n° " + std::to_string(i + 1) +
                              (value ? " n'a pas d'heure d'envoi lisible (« timestamp »)"
                                     : " n'est pas du JSON valide : " + error.message);
                    return false;  // the whole reader tells what can still be read
                }
                next[i].value = std::move(*value);
                next[i].sent = *sent;
                continue;
            }
        }
        // Taken over only once the whole file has read well: until then the
        // last good reading stays as it was.
        next[i].held_at = found;
        cursor = found + 1;
    }
    for (Stored& message : next) {
        if (!message.held_at) continue;
        Stored& old = messages_[*message.held_at];
        message.held_at = old.held_at;
        message.value = std::move(old.value);
        message.sent = old.sent;
    }
    state_ = State::Ok;
    text_.swap(spare_text_);
    messages_ = std::move(next);
    return true;
}

json::Array MessageFileWatch::expired(json::Array& held, const DateTime& now) {
    json::Array kept;
    kept.reserve(messages_.size());
    for (Stored& message : messages_) {
        json::Value value;
        if (message.held_at && held_is_ours_ && *message.held_at < held.size())
            value = std::move(held[*message.held_at]);
        else if (!message.value.is_null())
            value = std::move(message.value);
        else {
            value = *json::parse(std::string_view(text_).substr(message.begin, message.size));
            message.sent = *sent_microseconds(value);
        }
        message.held_at.reset();
        if (has_expired(message.sent, now)) {
            message.value = std::move(value);
        } else {
            message.held_at = kept.size();
            message.value = nullptr;
            kept.push_back(std::move(value));
        }
    }
    held_is_ours_ = true;
    return kept;
}

std::optional<json::Array> MessageFileWatch::reload_if_count_changed(json::Array& held, const DateTime& now) {
    if (state_ != State::Ok || messages_.size() == held.size()) return std::nullopt;
    return expired(held, now);
}

void MessageFileWatch::read_whole() {
    LoadedJson loaded = load_json_file(file_);
    switch (loaded.status) {
    case LoadedJson::Status::Missing: state_ = State::Missing; return;
    case LoadedJson::Status::Unreadable:
        // Nothing says the content is bad; try again at the next reading.
        state_ = State::Unreadable;
        reason_ = loaded.error;
        stamp_.reset();
        return;
    case LoadedJson::Status::Damaged:
        state_ = State::Damaged;
        reason_ = loaded.error;
        return;
    case LoadedJson::Status::Ok: break;
    }
    // A good list is always read message by message.
    state_ = State::Damaged;
    if (reason_.empty()) reason_ = messages_shape_error(loaded.value).value_or("");
    readable_ = readable_messages(loaded.value);
}

}  // namespace plumora::chat
