// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/data_folder.h"

#include "store/grade.h"
#include "store/messages_file.h"
#include "store/paths.h"
#include "store/record_fields.h"
#include "store/settings_file.h"
#include "store/task.h"
#include "store/timetable_file.h"
#include "store/workspace_files.h"

namespace plumora {

namespace fs = std::filesystem;

DataFolder DataFolder::of_home(const fs::path& home) { return DataFolder(data_folder(home)); }

fs::path DataFolder::settings_file() const { return root_ / settings_name; }
fs::path DataFolder::users_file() const { return root_ / users_name; }
fs::path DataFolder::messages_file() const { return root_ / messages_name; }
fs::path DataFolder::user_folder(std::string_view user_name) const {
    // The qualification is required: inside the class, the member of the same name hides the free
    // function.
    return plumora::user_folder(root_, user_name);
}

SharedFile DataFolder::settings() const {
    return {settings_file(), json::Value(default_settings()), settings_shape_error, WhenDamaged::Refuse};
}

SharedFile DataFolder::users() const {
    return {users_file(), json::Value(json::Object()), users_shape_error, WhenDamaged::Refuse};
}

SharedFile DataFolder::messages(json::Array start) const {
    // Every window goes on talking: a damaged conversation is set aside, not refused.
    return {messages_file(), json::Value(std::move(start)), messages_shape_error, WhenDamaged::MoveAside};
}

SharedFile DataFolder::tiles(std::string_view user_name) const {
    return *user_folder_file(user_folder(user_name), tiles_name);
}

SharedFile DataFolder::grades(std::string_view user_name) const {
    return *user_folder_file(user_folder(user_name), grades_name);
}

SharedFile DataFolder::agenda(std::string_view user_name) const {
    return *user_folder_file(user_folder(user_name), agenda_name);
}

SharedFile DataFolder::timetable(std::string_view user_name) const {
    return *user_folder_file(user_folder(user_name), timetable_name);
}

SharedFile DataFolder::activity(const fs::path& user_folder) {
    return *user_folder_file(user_folder, activity_name);
}

std::optional<SharedFile> DataFolder::root_file(std::string_view name) const {
    if (name == settings_name) return settings();
    if (name == users_name) return users();
    if (name == messages_name) return messages();
    return std::nullopt;
}

std::optional<SharedFile> DataFolder::user_folder_file(const fs::path& user_folder, std::string_view name) {
    const fs::path file = user_folder / name;
    if (name == tiles_name)
        return SharedFile{file, json::Value(record::write_list(default_tiles())), tiles_shape_error,
                          WhenDamaged::Refuse};
    if (name == grades_name)
        return SharedFile{file, json::Value(json::Array()), grades_shape_error, WhenDamaged::Refuse};
    if (name == agenda_name)
        return SharedFile{file, json::Value(json::Array()), agenda_shape_error, WhenDamaged::MoveAside};
    if (name == timetable_name)
        return SharedFile{file, Timetable().write(), timetable_shape_error, WhenDamaged::Refuse};
    if (name == activity_name)
        return SharedFile{file, json::Value(json::Array()),
                          [](const json::Value& value) -> std::optional<std::string> {
                              if (value.as_array()) return std::nullopt;
                              return "le journal n'est pas une liste JSON";
                          },
                          WhenDamaged::MoveAside};
    return std::nullopt;
}

}  // namespace plumora
