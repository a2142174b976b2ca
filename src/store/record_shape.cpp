// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/record_shape.h"

namespace plumora::record {

namespace {

bool has_kind(const json::Value& value, Kind kind) {
    switch (kind) {
    case Kind::Text: return value.as_string() != nullptr;
    case Kind::Number: return value.as_number().has_value();
    // Whole numbers past 64 bits would not fit any grid position or scale.
    case Kind::WholeNumber: return value.as_int64().has_value();
    }
    return false;
}

const char* kind_text(Kind kind) {
    switch (kind) {
    case Kind::Text: return "un texte";
    case Kind::Number: return "un nombre";
    case Kind::WholeNumber: return "un nombre entier";
    }
    return "";
}

}  // namespace

std::optional<std::string> list_shape_error(const json::Value& value, std::string_view record_name,
                                            std::initializer_list<Field> fields, RecordError further) {
    const json::Array* list = value.as_array();
    if (!list) return "le fichier ne contient pas une liste JSON";
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string which = std::string(record_name) + " n° " + std::to_string(i + 1);
        const json::Object* record = (*list)[i].as_object();
        if (!record) return which + " n'est pas un objet JSON";
        for (const Field& field : fields) {
            const json::Value* member = record->find(field.key);
            if (!member || !has_kind(*member, field.kind))
                return which + " : « " + std::string(field.key) + " » doit être " + kind_text(field.kind);
        }
        if (further)
            if (std::optional<std::string> wrong = further(*record)) return which + " : " + *wrong;
    }
    return std::nullopt;
}

}  // namespace plumora::record
