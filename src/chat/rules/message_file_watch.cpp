#include "chat/rules/message_file_watch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

#include "chat/rules/messages.h"
#include "store/json_file.h"

namespace plumora::chat {

namespace {

bool is_space(char ch) { return ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t'; }

void skip_space(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && is_space(text[pos])) ++pos;
}

bool skip_string(std::string_view text, std::size_t& pos) {
    // memchr finds the quote and any backslash before it far faster than a loop.
    const char* const data = text.data();
    for (++pos; pos < text.size();) {
        const auto* quote = static_cast<const char*>(std::memchr(data + pos, '"', text.size() - pos));
        if (!quote) return false;
        const std::size_t end = static_cast<std::size_t>(quote - data);
        const auto* escape = static_cast<const char*>(std::memchr(data + pos, '\\', end - pos));
        if (!escape) {
            pos = end + 1;
            return true;
        }
        pos = static_cast<std::size_t>(escape - data) + 2;  // past the escaped character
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

std::optional<std::string> read_text(const std::filesystem::path& file, off_t size) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace

std::optional<FileStamp> file_stamp(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size,
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                         info.st_mtim.tv_nsec};
}

void MessageFileWatch::refresh() {
    // Looked at before reading: a file replaced in between is read again next time.
    const std::optional<FileStamp> stamp = file_stamp(file_);
    if (stamp && stamp == stamp_) return;
    stamp_ = stamp;
    reason_.clear();
    std::optional<std::string> text = stamp ? read_text(file_, stamp->size) : std::nullopt;
    if (!text || !read_by_message(std::move(*text))) read_whole();
}

bool MessageFileWatch::read_by_message(std::string text) {
    const std::optional<std::vector<Place>> places = list_elements(text);
    if (!places) return false;
    const std::string_view now_text(text), good_text(good_text_);
    const auto same = [&](const Place& place, const Span& span) {
        return place.size == span.size && now_text.substr(place.begin, place.size) ==
                                               good_text.substr(span.begin, span.size);
    };

    // Each message takes its value from the last good reading when its text is
    // unchanged there: at the next place, or found once further on (a message
    // removed from the middle). After one that is nowhere, only next places.
    std::vector<std::optional<std::size_t>> reused(places->size());
    std::size_t next = 0;
    bool searching = true;
    for (std::size_t i = 0; i < places->size(); ++i) {
        const Place& place = (*places)[i];
        std::size_t found = next;
        if (found >= good_spans_.size() || !same(place, good_spans_[found])) {
            found = good_spans_.size();
            if (searching)
                for (std::size_t j = next; j < good_spans_.size(); ++j)
                    if (same(place, good_spans_[j])) {
                        found = j;
                        break;
                    }
            if (found == good_spans_.size()) {
                searching = false;
                continue;
            }
        }
        reused[i] = found;
        next = found + 1;
    }

    json::Array messages(places->size());
    std::optional<std::string> damage;
    json::Array readable;
    for (std::size_t i = 0; i < places->size(); ++i) {
        if (reused[i]) continue;
        json::ParseError error;
        std::optional<json::Value> value =
            json::parse(now_text.substr((*places)[i].begin, (*places)[i].size), &error);
        const json::Array one = value ? json::Array{*value} : json::Array();
        if (!value || messages_shape_error(one)) {
            if (!damage)
                damage = "le message n° " + std::to_string(i + 1) +
                         (value ? " n'a pas d'heure d'envoi lisible (« timestamp »)"
                                : " n'est pas du JSON valide : " + error.message);
            continue;
        }
        messages[i] = std::move(*value);
    }
    json::Array& good = good_messages();
    if (damage) {
        // The last good reading stays whole for the next one to draw on.
        for (std::size_t i = 0; i < places->size(); ++i) {
            if (reused[i]) readable.push_back(good[*reused[i]]);
            else if (!messages[i].is_null()) readable.push_back(messages[i]);
        }
        if (state_ == State::Ok) good_stored_ = std::move(stored_);
        state_ = State::Damaged;
        reason_ = *damage;
        stored_ = std::move(readable);
        return true;
    }
    for (std::size_t i = 0; i < places->size(); ++i)
        if (reused[i]) messages[i] = std::move(good[*reused[i]]);
    state_ = State::Ok;
    stored_ = std::move(messages);
    good_stored_.clear();
    good_text_ = std::move(text);
    good_spans_.clear();
    good_spans_.reserve(places->size());
    for (const Place& place : *places) good_spans_.push_back({place.begin, place.size});
    return true;
}

void MessageFileWatch::read_whole() {
    LoadedJson loaded = load_json_file(file_);
    if (state_ == State::Ok) good_stored_ = std::move(stored_);
    stored_.clear();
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
    if (auto bad = messages_shape_error(loaded.value)) {
        state_ = State::Damaged;
        reason_ = *bad;
        stored_ = readable_messages(loaded.value);
        return;
    }
    state_ = State::Ok;
    stored_ = std::move(*loaded.value.as_array());
    good_stored_.clear();
    good_text_.clear();
    good_spans_.clear();
}

}  // namespace plumora::chat
