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

std::string_view text_of(const json::Value& record, std::string_view key) {
    const json::Object* object = record.as_object();
    const std::string* text = object ? object->find_string(key) : nullptr;
    return text ? std::string_view(*text) : std::string_view();
}

bool is_colour_text(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

struct Plotted {
    agenda::Date day;
    double mark;
};

// The running overall average by day. The box adds its grades in list
// order; here they come in day order, the rounding error of each addition
// carried along (Neumaier), so that each figure is the box's to within the
// last bits of a double, which no chart can show, at a cost that grows with
// the grades and not with their square.
std::vector<ProgressPoint> running_average(const std::vector<Plotted>& by_day) {
    double sum = 0, carried = 0;
    std::vector<ProgressPoint> points;
    points.reserve(by_day.size());
    for (std::size_t count = 1; const Plotted& grade : by_day) {
        const double next = sum + grade.mark;
        carried += std::abs(sum) >= std::abs(grade.mark) ? (sum - next) + grade.mark : (grade.mark - next) + sum;
        sum = next;
        const double figure = (sum + carried) / static_cast<double>(count++);
        if (!std::isfinite(figure)) continue;
        // One point a day: where the average stood once that day's grades were in.
        if (!points.empty() && points.back().day == grade.day) points.back().mark = figure;
        else points.push_back({grade.day, figure});
    }
    return points;
}

}  // namespace

Progress progress(const json::Array& grades) {
    Progress result;
    std::vector<Plotted> plotted;
    std::unordered_map<std::string_view, std::size_t> subject_place;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const std::optional<agenda::Date> day = agenda::read_day_text(text_of(grades[i], "date"));
        const std::optional<double> mark = normalised_mark(grades[i]);
        if (!day || !mark) {
            ++result.left_out;
            continue;
        }
        plotted.push_back({*day, *mark});
        const std::string_view subject = text_of(grades[i], "subject");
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

std::string subject_color(const json::Array& tiles, std::string_view subject,
                          std::string_view neutral) {
    if (subject == bot_tile_name) return std::string(neutral);
    for (const json::Value& tile : tiles) {
        if (text_of(tile, "name") != subject) continue;
        const std::string_view color = text_of(tile, "color");
        return std::string(is_colour_text(color) ? color : neutral);
    }
    return std::string(neutral);
}

}  // namespace plumora::grades
