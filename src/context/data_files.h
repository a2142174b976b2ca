// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "store/data_folder.h"
#include "store/json.h"
#include "store/shared_file.h"

class Platform;
class QString;
class QWidget;

// The data folder as the window uses it: every change of a file that other
// running copies may also write is one change applied to the file as it is
// now (store/shared_file.h). On any failure a French box over `box_parent`
// (the main window when null) says why; the caller then leaves its screen and
// its state as they were. The window's copies of the files are refreshed
// from what these calls hand back.
class DataFiles {
public:
    DataFiles(Platform& platform, QWidget& window, plumora::DataFolder folder);

    const plumora::DataFolder folder;

    // The change, with its box shown when it did not succeed.
    [[nodiscard]] plumora::ChangeResult run(const plumora::SharedFile& target,
                                            const plumora::FileChange& change, QWidget* box_parent = nullptr);
    // What the file holds after the change; nothing when it did not succeed.
    [[nodiscard]] std::optional<plumora::json::Value> change(const plumora::SharedFile& target,
                                                             const plumora::FileChange& change,
                                                             QWidget* box_parent = nullptr);
    // Whether `result` says what the file holds now: a refusal does too, a
    // failed write leaves the copy in memory as it was.
    static bool tells_content(const plumora::ChangeResult& result) {
        return result.ok() || result.status == plumora::ChangeResult::Status::Refused;
    }

    // users.json and settings.json: the window's copy becomes what the file
    // holds now whenever it could be read (also when the change was refused).
    [[nodiscard]] bool change_users(plumora::json::Object& users, const plumora::FileChange& change,
                                    QWidget* box_parent = nullptr);
    [[nodiscard]] bool change_settings(plumora::json::Object& settings, const plumora::FileChange& change,
                                       QWidget* box_parent = nullptr);
    // The file as it is at this moment, read under the lock; false, with a
    // box shown, when it cannot be read.
    [[nodiscard]] bool reload_users(plumora::json::Object& users, QWidget* box_parent = nullptr);
    [[nodiscard]] bool reload_settings(plumora::json::Object& settings, QWidget* box_parent = nullptr);
    // For screens that only show what users.json holds: re-reads it without a
    // lock or a box (saves replace the file whole, so no read meets half of
    // one); `users` stays as it was when the file cannot be used.
    void refresh_users(plumora::json::Object& users) const;

    // The pupil's folder as the workspace opening found it: every change of a
    // file in it is then meant for that folder alone, and is refused, with a
    // box, once another has taken its place (a restore in another window).
    void hold_workspace(const std::filesystem::path& user_folder);
    void leave_workspace() { workspace_.reset(); }

    // How the boxes name a file: its name, and the folder it lies in.
    static QString file_text(const std::filesystem::path& file);
    static QString folder_text(const std::filesystem::path& file);

    // A French box about a file that could not be written.
    void report_save_failure(const std::filesystem::path& file, const std::string& reason,
                             QWidget* box_parent = nullptr);

private:
    bool change_held_object(const plumora::SharedFile& target, const plumora::FileChange& change,
                            plumora::json::Object& held, QWidget* box_parent);
    QWidget* parent_or_window(QWidget* box_parent) const;

    struct Workspace {
        std::filesystem::path folder;
        plumora::FolderIdentity identity;
    };

    Platform& platform_;
    QWidget& window_;
    std::optional<Workspace> workspace_;
};
