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
    std::size_t index;  // in the grade list
    agenda::Date day;
    double mark;
    double coef;
};

// The running overall average by day. Each figure sums its set of grades in
// list order, as the overall average box does (grades::Average); when a grade
// joins before others of the list only the sums from its place onwards are
// redone. The coefficients, quarters, add up exactly in any order.
std::vector<ProgressPoint> running_average(const std::vector<Plotted>& by_day, std::size_t list_size) {
    std::vector<double> mark_at(list_size, 0);  // mark × coefficient
    std::vector<bool> joined(list_size, false);
    // Sum of the joined marks up to each place, known up to `known` (excluded).
    std::vector<double> sum_through(list_size, 0);
    std::size_t known = 0;
    double weight = 0;
    std::vector<ProgressPoint> points;
    points.reserve(by_day.size());
    for (const Plotted& grade : by_day) {
        joined[grade.index] = true;
        mark_at[grade.index] = grade.mark * grade.coef;
        weight += grade.coef;
        const std::size_t from = std::min(grade.index, known);
        known = std::max(known, grade.index + 1);
        double sum = from > 0 ? sum_through[from - 1] : 0;
        for (std::size_t i = from; i < known; ++i) {
            if (joined[i]) sum += mark_at[i];
            sum_through[i] = sum;
        }
        const double figure = sum / weight;
        if (std::isfinite(figure)) points.push_back({grade.day, figure});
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
        plotted.push_back({i, *day, *mark, grades[i].coef});
        const std::string_view subject = grades[i].subject;
        auto [place, added] = subject_place.try_emplace(subject, result.subjects.size());
        if (added) result.subjects.push_back({std::string(subject), {}});
        result.subjects[place->second].points.push_back({*day, *mark});
    }
    const auto earlier = [](const auto& a, const auto& b) { return a.day < b.day; };
    for (SubjectProgress& subject : result.subjects)
        std::stable_sort(subject.points.begin(), subject.points.end(), earlier);
    std::stable_sort(plotted.begin(), plotted.end(), earlier);
    result.overall = running_average(plotted, grades.size());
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
