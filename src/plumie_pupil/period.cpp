// SPDX-License-Identifier: GPL-3.0-or-later
#include "plumie_pupil/period.h"

#include <algorithm>
#include <array>

#include "bot/keywords.h"
#include "store/timestamp.h"

namespace plumora::plumie {

namespace {

long day_of(const agenda::Date& d) { return day_number(d.year, d.month, d.day); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The run of digits at `pos`, moving past it.
std::string_view digits_at(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && is_digit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// The members are views into the text searched and are valid only as long as it is.
struct WrittenDate {
    std::string_view text;              // as written
    std::string_view day, month, year;  // year empty when not written
};

// The first «D/M» or «D/M/YYYY» standing alone (no digit or "/" around it).
std::optional<WrittenDate> written_date(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        // A date may start only at the first digit of a run, so "112/01" is not read as "12/01",
        // and the "01" after a slash is not taken for a day.
        if (!is_digit(text[pos]) || (pos > 0 && (is_digit(text[pos - 1]) || text[pos - 1] == '/'))) continue;
        std::size_t at = pos;
        WrittenDate date;
        date.day = digits_at(text, at);
        if (date.day.size() > 2 || at >= text.size() || text[at] != '/') continue;
        ++at;
        date.month = digits_at(text, at);
        if (date.month.empty() || date.month.size() > 2) continue;
        if (at < text.size() && text[at] == '/') {
            ++at;
            date.year = digits_at(text, at);
            // A year of any other length rejects the whole date instead of falling back on day and
            // month: "12/01/26" is not read as "12/01".
            if (date.year.size() != 4) continue;
        }
        if (at < text.size() && (is_digit(text[at]) || text[at] == '/')) continue;
        date.text = text.substr(pos, at - pos);
        return date;
    }
    return std::nullopt;
}

PeriodReading date_period(const WrittenDate& written, const agenda::Date& today) {
    const std::string day_month = std::string(written.day) + "/" + std::string(written.month) + "/";
    std::optional<agenda::Date> date;
    if (!written.year.empty()) {
        date = agenda::read_day_text(day_month + std::string(written.year));
    } else {
        // The next such day from today on; a 29 February may be years away.
        for (int year = today.year; year <= today.year + 8 && !date; ++year) {
            // Each year is tried until the day exists and is not past. Eight years cover the
            // longest gap between leap days: from March 2096 the next 29 February is in 2104. A
            // day such as 31/02 fails in every year.
            date = agenda::read_day_text(day_month + std::to_string(year));
            // Today itself is kept; only earlier days are passed over.
            if (date && *date < today) date.reset();
        }
    }
    // The date is handed back as the pupil wrote it, so that an answer can quote it.
    if (!date) return {std::nullopt, std::string(written.text)};
    const long day = day_of(*date);
    const DateTime shown{date->year, date->month, date->day};
    return {Period{day, day, "le " + day_text(shown)}, {}};
}

constexpr std::array<std::string_view, 7> weekday_names = {"lundi",    "mardi",  "mercredi", "jeudi",
                                                           "vendredi", "samedi", "dimanche"};

}  // namespace

// The first test that matches wins, so the order of the tests is part of the rule. The words are
// compared without accents, and `folded` must come from the same folding.
PeriodReading period_in(std::string_view folded, const agenda::Date& today) {
    const long now = day_of(today);
    const long weekday = iso_weekday(DateTime{today.year, today.month, today.day}) - 1;  // 0 on Monday
    const long monday = now - weekday;
    auto has = [folded](std::string_view words) { return bot::has_whole_word(folded, words); };
    auto span = [](long first, long last, std::string name) {
        return PeriodReading{Period{first, last, std::move(name)}, {}};
    };

    // A written date comes before everything else, even an unreal one: «lundi 31/02» gives the
    // unreal date, not next Monday.
    if (const std::optional<WrittenDate> written = written_date(folded)) return date_period(*written, today);
    // Must be tested before «demain», which «apres demain» also contains.
    if (has("apres-demain") || has("apres demain")) return span(now + 2, now + 2, "après-demain");
    if (has("aujourd'hui")) return span(now, now, "aujourd'hui");
    if (has("ce soir")) return span(now, now, "ce soir");
    if (has("demain")) return span(now + 1, now + 1, "demain");
    if (has("week-end") || has("weekend")) {
        // Counted from this week's Monday: on a Wednesday, `monday` is now - 2, so next week's
        // Saturday is now + 10.
        if (has("prochain")) return span(monday + 12, monday + 13, "le week-end prochain");
        // On a Sunday, Saturday is already past and the period starts today.
        return span(std::max(now, monday + 5), monday + 6, "ce week-end");
    }
    if (has("semaine prochaine")) return span(monday + 7, monday + 13, "la semaine prochaine");
    if (has("cette semaine")) return span(now, monday + 6, "cette semaine");
    // Weekdays are tried from Monday on, not in the order of the question: «vendredi ou lundi»
    // gives Monday.
    for (std::size_t i = 0; i < weekday_names.size(); ++i) {
        if (!has(weekday_names[i])) continue;
        // Adding 6 keeps the dividend from going below zero. On a Wednesday (2), «lundi» (0) gives
        // (0 - 2 + 6) % 7 + 1 = 5 days; on a Monday it gives 6 % 7 + 1 = 7.
        const long ahead = (static_cast<long>(i) - weekday + 6) % 7 + 1;  // 1 to 7 days
        return span(now + ahead, now + ahead, std::string(weekday_names[i]));
    }
    return {};
}

}  // namespace plumora::plumie
