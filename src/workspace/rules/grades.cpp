#include "workspace/rules/grades.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "store/number_text.h"

namespace plumora::grades {

namespace {

std::optional<double> member_number(const json::Value& grade, std::string_view key) {
    const json::Object* record = grade.as_object();
    const json::Value* member = record ? record->find(key) : nullptr;
    return member ? member->as_number() : std::nullopt;
}

// Integers as written, reals in number text, anything else as "?".
std::string number_member_text(const json::Value& grade, std::string_view key) {
    const json::Object* record = grade.as_object();
    const json::Value* member = record ? record->find(key) : nullptr;
    if (!member) return "?";
    if (const json::Integer* integer = member->as_integer()) return integer->text;
    if (const double* real = member->as_real(); real && std::isfinite(*real)) return number_text(*real);
    return "?";
}

std::string text_member(const json::Value& grade, std::string_view key) {
    const json::Object* record = grade.as_object();
    const std::string* text = record ? record->find_string(key) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

std::optional<double> normalised_mark(const json::Value& grade) {
    const std::optional<double> value = member_number(grade, "value");
    const std::optional<double> scale = member_number(grade, "scale");
    if (!value || !scale) return std::nullopt;
    return normalised_mark(*value, *scale);
}

std::optional<double> normalised_mark(double value, double scale) {
    if (!std::isfinite(value) || !std::isfinite(scale) || !(scale > 0)) return std::nullopt;
    const double mark = value / scale * 20;
    if (!std::isfinite(mark)) return std::nullopt;
    return mark;
}

void Average::add(const json::Value& grade) {
    if (const std::optional<double> mark = normalised_mark(grade)) add_mark(*mark);
}

void Average::add_mark(double mark) {
    sum_ += mark;
    ++count_;
}

std::optional<double> Average::value() const {
    if (count_ == 0) return std::nullopt;
    const double average = sum_ / static_cast<double>(count_);
    // Marks near the double's limit can add up past it.
    if (!std::isfinite(average)) return std::nullopt;
    return average;
}

std::string fixed_decimals(double value, int digits) {
    // Enough for the largest double written out in full, with its decimals.
    std::array<char, 400> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, digits);
    return std::string(buffer.data(), result.ptr);
}

std::string row_text(const json::Value& grade) {
    std::string text = text_member(grade, "date") + " | Note: " + number_member_text(grade, "value") +
                       "/" + number_member_text(grade, "scale");
    if (!normalised_mark(grade)) text += " (non comptée)";
    return text;
}

std::vector<SubjectGroup> subject_groups(const json::Array& grades) {
    std::vector<SubjectGroup> groups;
    std::unordered_map<std::string, std::size_t> group_of;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        std::string subject = text_member(grades[i], "subject");
        auto [place, added] = group_of.try_emplace(subject, groups.size());
        if (added) groups.push_back({std::move(subject), {}});
        groups[place->second].members.push_back(i);
    }
    return groups;
}

bool same_grade(const json::Value& a, const json::Value& b) {
    const json::Object* first = a.as_object();
    const json::Object* second = b.as_object();
    if (!first || !second) return false;
    for (const char* key : {"date", "value", "scale", "subject"}) {
        const json::Value* x = first->find(key);
        const json::Value* y = second->find(key);
        if (!x || !y) return false;
        // Written the same is equal as stored, NaN included.
        if (json::write(*x) != json::write(*y)) return false;
    }
    return true;
}


}  // namespace plumora::grades
