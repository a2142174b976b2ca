// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/rules/grade_progress.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "store/workspace_files.h"
#include "workspace/rules/grades.h"

namespace plumora::grades {

namespace {

bool is_colour_text(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

struct Plotted {
    agenda::Date day;
    double mark;
    double coef;
};

// The running overall average by day, coefficients counted. The box adds
// its grades in list order; here they come in day order, the rounding error
// of each addition carried along (Neumaier), so that each figure is the box's
// to within the last bits of a double, which no chart can show, at a cost
// that grows with the grades and not with their square. The coefficients,
// quarters, add up exactly in any order.
std::vector<ProgressPoint> running_average(const std::vector<Plotted>& by_day) {
    double sum = 0, carried = 0, weight = 0;
    std::vector<ProgressPoint> points;
    points.reserve(by_day.size());
    for (const Plotted& grade : by_day) {
        const double weighed = grade.mark * grade.coef;
        const double next = sum + weighed;
        carried += std::abs(sum) >= std::abs(weighed) ? (sum - next) + weighed : (weighed - next) + sum;
        sum = next;
        weight += grade.coef;
        const double figure = (sum + carried) / weight;
        if (!std::isfinite(figure)) continue;
        // One point a day: where the average stood once that day's grades were in.
        if (!points.empty() && points.back().day == grade.day) points.back().mark = figure;
        else
            points.push_back({grade.day, figure});
    }
    return points;
}

}  // namespace

Progress progress(const std::vector<Grade>& grades) {
    Progress result;
    std::vector<Plotted> plotted;
    std::unordered_map<std::string_view, std::size_t> subject_place;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const std::optional<agenda::Date> day = agenda::read_day_text(grades[i].date);
        const std::optional<double> mark = normalised_mark(grades[i]);
        if (!day || !mark) {
            ++result.left_out;
            continue;
        }
        plotted.push_back({*day, *mark, grades[i].coef});
        const std::string_view subject = grades[i].subject;
        auto [place, added] = subject_place.try_emplace(subject, result.subjects.size());
        if (added) result.subjects.push_back({std::string(subject), {}});
        result.subjects[place->second].points.push_back({*day, *mark});
    }
    const auto earlier = [](const auto& a, const auto& b) { return a.day < b.day; };
    for (SubjectProgress& subject : result.subjects)
        std::stable_sort(subject.points.begin(), subject.points.end(), earlier);
    std::stable_sort(plotted.begin(), plotted.end(), earlier);
    result.overall = running_average(plotted);
    return result;
}

std::string subject_color(const std::vector<Tile>& tiles, std::string_view subject,
                          std::string_view neutral) {
    if (subject == bot_tile_name) return std::string(neutral);
    for (const Tile& tile : tiles) {
        if (tile.name != subject) continue;
        const std::string_view color = tile.color;
        return std::string(is_colour_text(color) ? color : neutral);
    }
    return std::string(neutral);
}

}  // namespace plumora::grades
