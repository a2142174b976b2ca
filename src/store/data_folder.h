// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "store/json.h"
#include "store/shared_file.h"

namespace plumora {

// The data folder, <home>/Documents/Plumora, as every program that uses it
// sees it:
//
//   settings.json  users.json  messages.json
//   user_<name>/   config.json  notes.json  agenda.json  activity.json
//                  timetable.json, and one folder per subject
//
// Every file is named here, and every shared file is changed through the
// target built here: all copies then agree on the name, the content of a
// missing file, its shape, and what becomes of it when it is damaged.
class DataFolder {
public:
    static constexpr std::string_view settings_name = "settings.json";
    static constexpr std::string_view users_name = "users.json";
    static constexpr std::string_view messages_name = "messages.json";
    static constexpr std::string_view user_folder_prefix = "user_";
    static constexpr std::string_view tiles_name = "config.json";
    static constexpr std::string_view grades_name = "notes.json";
    static constexpr std::string_view agenda_name = "agenda.json";
    static constexpr std::string_view activity_name = "activity.json";
    static constexpr std::string_view timetable_name = "timetable.json";
    // What a user folder holds beside its subject folders.
    static constexpr std::string_view user_folder_files[] = {tiles_name, grades_name, agenda_name,
                                                             activity_name, timetable_name};

    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}
    // The data folder of the account whose home is `home`.
    static DataFolder of_home(const std::filesystem::path& home);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path settings_file() const;
    std::filesystem::path users_file() const;
    std::filesystem::path messages_file() const;
    // user_<name>; touches nothing on disk.
    std::filesystem::path user_folder(std::string_view user_name) const;

    // The shared files. A change of a user folder's file never creates the folder.
    SharedFile settings() const;
    SharedFile users() const;
    // A missing conversation, or one moved aside as damaged, starts again
    // from `start` (what could still be read of a damaged one).
    SharedFile messages(json::Array start = {}) const;
    SharedFile tiles(std::string_view user_name) const;
    SharedFile grades(std::string_view user_name) const;
    SharedFile agenda(std::string_view user_name) const;
    // A missing timetable is an empty one; a damaged one is refused, never replaced.
    SharedFile timetable(std::string_view user_name) const;
    // The activity log of a user folder, wherever that folder lies.
    static SharedFile activity(const std::filesystem::path& user_folder);

    // The shared file called `name` directly in this data folder (settings,
    // accounts, conversation), or in the user folder `user_folder` wherever it
    // lies (tiles, grades, agenda, activity); nothing for any other name.
    std::optional<SharedFile> root_file(std::string_view name) const;
    static std::optional<SharedFile> user_folder_file(const std::filesystem::path& user_folder,
                                                      std::string_view name);

private:
    std::filesystem::path root_;
};

}  // namespace plumora
