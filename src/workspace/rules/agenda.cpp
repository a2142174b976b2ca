#include "workspace/rules/agenda.h"

#include <algorithm>
#include <vector>

#include "store/timestamp.h"

namespace plumora::agenda {

namespace {

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Between `fewest` and `most` digits at `pos`, advancing past them.
std::optional<int> read_number(std::string_view text, std::size_t& pos, std::size_t fewest,
                               std::size_t most) {
    int value = 0;
    std::size_t count = 0;
    while (pos < text.size() && count < most && is_digit(text[pos])) {
        value = value * 10 + (text[pos++] - '0');
        ++count;
    }
    if (count < fewest) return std::nullopt;
    return value;
}

bool read_slash(std::string_view text, std::size_t& pos) {
    if (pos >= text.size() || text[pos] != '/') return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<Date> read_day_text(std::string_view text) {
    std::size_t pos = 0;
    const auto day = read_number(text, pos, 1, 2);
    if (!day || !read_slash(text, pos)) return std::nullopt;
    const auto month = read_number(text, pos, 1, 2);
    if (!month || !read_slash(text, pos)) return std::nullopt;
    const auto year = read_number(text, pos, 4, 4);
    if (!year || pos != text.size()) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month))
        return std::nullopt;
    return Date{*year, *month, *day};
}

long days_between(const Date& from, const Date& to) {
    return day_number(to.year, to.month, to.day) - day_number(from.year, from.month, from.day);
}

Urgency urgency(const std::optional<Date>& due, const Date& today) {
    if (!due) return {"#222222", ""};
    const long left = days_between(today, *due);
    if (left < 0) return {"#333333", "✓ Passé"};
    if (left == 0) return {"#8B0000", "⚠️ Aujourd'hui !"};
    const std::string days = std::to_string(left);
    if (left <= 3) return {"#b35900", "🔥 Dans " + days + "j"};
    return {"#222222", "📅 Dans " + days + "j"};
}

bool sort_by_due_date(std::vector<Task>& tasks) {
    struct Keyed {
        Date due;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto due = read_day_text(tasks[i].date);
        if (!due) return false;
        keyed.push_back({*due, i});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.due < b.due; });
    std::vector<Task> sorted;
    sorted.reserve(tasks.size());
    for (const Keyed& k : keyed) sorted.push_back(std::move(tasks[k.index]));
    tasks = std::move(sorted);
    return true;
}

std::optional<std::size_t> shown_place(std::vector<Task> tasks, const Task& task) {
    sort_by_due_date(tasks);
    const auto found = std::find(tasks.rbegin(), tasks.rend(), task);
    if (found == tasks.rend()) return std::nullopt;
    return static_cast<std::size_t>(tasks.rend() - found - 1);
}

}  // namespace plumora::agenda
