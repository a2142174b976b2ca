#include "store/grade.h"

#include "store/record_fields.h"
#include "store/record_shape.h"

namespace plumora {

Grade Grade::read(const json::Object& stored) {
    return {record::text(stored, "date"), record::number(stored, "value"),
            record::whole(stored, "scale", 0), record::text(stored, "subject"), stored};
}

json::Object Grade::write() const {
    const Grade was = read(stored);
    record::Writer out(stored);
    out.put("date", date != was.date, date);
    out.put("value", !record::same_number(value, was.value), value);
    out.put("scale", scale != was.scale, scale);
    out.put("subject", subject != was.subject, subject);
    return std::move(out).done();
}

std::optional<std::string> value_text(const Grade& grade) {
    const json::Object written = grade.write();
    return record::number_spelling(*written.find("value"));
}

bool same_grade(const Grade& a, const Grade& b) {
    const json::Object first = a.write(), second = b.write();
    for (const char* key : {"date", "value", "scale", "subject"}) {
        const json::Value* x = first.find(key);
        const json::Value* y = second.find(key);
        if (!x || !y || json::write(*x) != json::write(*y)) return false;
    }
    return true;
}

std::optional<std::string> grades_shape_error(const json::Value& value) {
    using record::Kind;
    return record::list_shape_error(value, "la note",
                                    {{"date", Kind::Text}, {"value", Kind::Number},
                                     {"scale", Kind::WholeNumber}, {"subject", Kind::Text}});
}

}  // namespace plumora
