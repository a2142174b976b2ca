// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/reminders.h"

#include "store/count_text.h"
#include "store/timestamp.h"

namespace plumora::agenda {

namespace {

// A line break or another control character in a stored text would split the
// task over two lines of the notification.
std::string on_one_line(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One space per control byte; the bytes of accented letters are all 0x80 or above and pass
    // unchanged.
    for (const char ch : text) out += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? ' ' : ch;
    return out;
}

// Goes forward by asking for minus one day back; only the date is copied out of the result.
Date day_after(const Date& day) {
    const DateTime next = minus_days(DateTime{day.year, day.month, day.day}, -1);
    return {next.year, next.month, next.day};
}

std::string others_line(std::size_t count) { return "… et " + count_text(count, "autre", "autres"); }

}  // namespace

// Goes through the list once per day, so today's tasks take the lines first wherever they stand in
// the list. An overdue task matches neither day and is not counted.
std::vector<std::string> reminder_lines(const std::vector<Task>& tasks, const Date& today) {
    const struct {
        Date day;
        const char* word;
    } days[] = {{today, "Aujourd'hui"}, {day_after(today), "Demain"}};
    std::vector<std::string> lines;
    std::size_t left_out = 0;
    for (const auto& [day, word] : days) {
        for (const Task& task : tasks) {
            if (task.done || read_day_text(task.date) != day) continue;
            // Once the lines are full the loops still run to the end, for the count: with seven
            // tasks due, five are written and the last line counts two.
            if (lines.size() == reminder_lines_shown) {
                ++left_out;
                continue;
            }
            lines.push_back(std::string(word) + " : " + on_one_line(task.subject) + " : " +
                            on_one_line(task.task));
        }
    }
    if (left_out) lines.push_back(others_line(left_out));
    return lines;
}

bool RemindedDays::sent(const std::string& pupil, const Date& day) const {
    return reminded_.contains({pupil, day});
}

// The day is marked as soon as lines are returned, not once they have been shown, so the caller
// must send what it gets: a second call for that pupil and day returns nothing, even if tasks were
// added in between.
std::vector<std::string> RemindedDays::to_send(const std::string& pupil, const std::vector<Task>& tasks,
                                               const Date& today) {
    if (sent(pupil, today)) return {};
    std::vector<std::string> lines = reminder_lines(tasks, today);
    if (!lines.empty()) reminded_.emplace(pupil, today);
    return lines;
}

}  // namespace plumora::agenda
