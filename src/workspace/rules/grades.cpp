// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/grades.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "store/number_text.h"

namespace plumora::grades {

// Brings grades to marks out of 20, averages them by coefficient, and prepares the texts and the
// order in which the gradebook shows them. Whether a grade counts is decided in one place, the
// normalised mark, and both the averages and the row text follow it. Groups hold positions in the
// grade list rather than copies, so they hold good only until that list changes.
std::optional<double> normalised_mark(const Grade& grade) {
    return normalised_mark(grade.value, static_cast<double>(grade.scale));
}

// A 7 on a scale of 10 becomes 14. The result is checked again because finite input can still
// overflow, as 1e308 on a scale of 1 does when multiplied by 20.
std::optional<double> normalised_mark(double value, double scale) {
    if (!std::isfinite(value) || !std::isfinite(scale) || !(scale > 0)) return std::nullopt;
    const double mark = value / scale * 20;
    if (!std::isfinite(mark)) return std::nullopt;
    return mark;
}

// A grade without a usable mark changes neither the sum nor the weight, so it does not act as a 0.
void Average::add(const Grade& grade) {
    if (const std::optional<double> mark = normalised_mark(grade)) add_mark(*mark, grade.coef);
}

void Average::add_mark(double mark, double coef) {
    // The sum and the weight must change together: 14 with coefficient 2 and 8 with coefficient 1
    // give 36 / 3 = 12.
    sum_ += mark * coef;
    // Quarters up to 10 add up exactly: the weight is never rounded.
    weight_ += coef;
}

std::optional<double> Average::value() const {
    // No weight means that nothing was counted, and dividing would give no number.
    if (weight_ == 0) return std::nullopt;
    const double average = sum_ / weight_;
    // Marks near the double's limit can add up past it.
    if (!std::isfinite(average)) return std::nullopt;
    return average;
}

std::string fixed_decimals(double value, int digits) {
    // Enough for the largest double written out in full, with its decimals.
    std::array<char, 400> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, digits);
    // The conversion writes no terminating zero, so the returned end pointer sets the length.
    return std::string(buffer.data(), result.ptr);
}

std::string mark_text(const Grade& grade) {
    return value_text(grade).value_or("?") + "/" + std::to_string(grade.scale);
}

// Drops the decimals of a whole coefficient, "2.0" becoming "2", and keeps the point. Only the
// shown form changes it to a comma.
std::string coefficient_digits(double coef) {
    std::string text = number_text(coef);
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
}

std::string coefficient_shown(double coef) {
    std::string text = coefficient_digits(coef);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string row_text(const Grade& grade) {
    std::string text = grade.date + " | Note: " + mark_text(grade);
    if (grade.coef != 1) text += " (coef. " + coefficient_shown(grade.coef) + ")";
    if (!normalised_mark(grade)) text += " (non comptée)";
    return text;
}

std::vector<SubjectGroup> subject_groups(const std::vector<Grade>& grades) {
    std::vector<SubjectGroup> groups;
    std::unordered_map<std::string, std::size_t> group_of;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        std::string subject = grades[i].subject;
        // The key is copied into the map, which leaves `subject` free to be moved into the new
        // group on the next line.
        auto [place, added] = group_of.try_emplace(subject, groups.size());
        if (added) groups.push_back({std::move(subject), {}});
        groups[place->second].members.push_back(i);
    }
    return groups;
}

// Picks the next row on screen, or the previous one when the last row goes. With subjects A, B, A,
// B the rows show grades 0, 2, 1, 3, so removing 0 picks 2.
std::optional<std::size_t> shown_next_to(const std::vector<Grade>& grades, std::size_t removed) {
    std::vector<std::size_t> shown;
    for (const SubjectGroup& group : subject_groups(grades))
        shown.insert(shown.end(), group.members.begin(), group.members.end());
    const auto at = std::find(shown.begin(), shown.end(), removed);
    if (at == shown.end() || shown.size() == 1) return std::nullopt;
    const std::size_t neighbour = std::next(at) != shown.end() ? *std::next(at) : *std::prev(at);
    // The result is a position in the list after the removal, where later grades have moved down
    // by one: the 2 picked for removed grade 0 becomes 1.
    return neighbour > removed ? neighbour - 1 : neighbour;
}

}  // namespace plumora::grades
