// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "context/text_table.h"
#include "store/grade.h"
#include "store/json.h"
#include "store/shared_file.h"
#include "store/task.h"
#include "store/tile.h"
#include "store/workspace_files.h"
#include "ui/kept_focus.h"

class DataFiles;
class Platform;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QScrollArea;
class QTextEdit;
struct Screens;
class WindowContext;
namespace plumora {
class ActivityRecorder;
}

// The one main window. It owns all state of a running instance and the
// content container every screen is built in; each builder below has its
// screen (app/screens.h) empty the container and build anew from this state.
class Plumora : public QMainWindow {
    Q_OBJECT

public:
    // Runs the start-up sequence. When a settings or account file cannot be
    // used, an error box has been shown and started() is false: the caller ends
    // the program without anything having been written.
    explicit Plumora(Platform& platform, QWidget* parent = nullptr);
    ~Plumora() override;
    bool started() const { return started_; }

    // --- state -----------------------------------------------------------
    plumora::json::Object settings;
    plumora::json::Object users;
    std::optional<QString> current_user;
    QString current_lang;
    QHash<QString, LanguageTexts> txt;
    QWidget* main_container = nullptr;
    bool show_pass = false;
    QPointer<QComboBox> lang_menu;
    QPointer<QLineEdit> u_entry, p_entry;
    QPointer<QCheckBox> remember_check;
    int tutorial_page = 0;
    std::vector<plumora::Tile> subjects_data;
    std::vector<plumora::Grade> notes_data;
    // The conversation as this window last read or wrote it, after expiry.
    plumora::json::Array all_messages;
    bool auto_refresh_active = false;
    QPointer<QLineEdit> msg_entry;
    QPointer<QScrollArea> scroll_canvas;
    QPointer<QTextEdit> chat;
    QPointer<QLineEdit> entry_bot;
    // The data folder with base_path, settings_file and users_file, its
    // changes and their boxes (context/data_files.h).
    DataFiles& files() { return *files_; }
    const DataFiles& files() const { return *files_; }

    // --- screen switching ----------------------------------------------------
    // Empties the container. The screen on show is left first: its leave
    // step (set by its builder, e.g. the chat stops its poll and drops its
    // Escape binding) runs once, whoever asked for the new screen.
    void clear_screen();
    std::function<void()> leave_step;

    // --- start-up and the current pupil's files -------------------------------
    bool load_settings();
    bool load_users();
    std::filesystem::path get_user_path(const QString& username) const;
    // Makes `username` the current pupil, runs `once_current` (sign-in writes
    // its remember-me settings there; false when that failed), then loads the
    // workspace. False, with an error box shown and nobody signed in, when the
    // workspace cannot be opened safely.
    [[nodiscard]] bool open_workspace(const QString& username,
                                      const std::function<bool()>& once_current = {});
    // Workspace opening reads and checks both lists before the pupil becomes
    // current, then hands them over here. `stored` is nothing when config.json
    // is missing: the ten default tiles are then written at once (false, with
    // a box shown, when they cannot be).
    [[nodiscard]] bool load_user_config(std::optional<std::vector<plumora::Tile>> stored);
    void load_user_notes(std::vector<plumora::Grade> stored);
    // config.json of the current pupil (who may work in two windows at once):
    // `subjects_data` becomes what config.json holds now whenever it could be
    // read (also when the change asked for no write). False, with a box shown,
    // when it could not be read or written.
    [[nodiscard]] bool change_user_config(const plumora::FileChange& change, QWidget* box_parent = nullptr);
    // notes.json of the current pupil (the administrator's grade entry writes
    // it too): after a change, `notes_data` is what was written.
    [[nodiscard]] bool change_user_notes(const plumora::FileChange& change, QWidget* box_parent = nullptr);
    void setup_user_folders();
    // Records a visit of the current pupil; nothing when nobody is signed in.
    // Returns at once: the log is written by a worker of this window, which
    // writes what is pending before the window goes.
    void log_activity(const QString& section);

    // --- sign-out --------------------------------------------------------------
    void logout();
    // The pupil's sign-out in two steps: remember_me and saved_user cleared
    // (false, with a box, when settings.json could not be written), then the
    // pupil's windows closed and the sign-in screen shown.
    [[nodiscard]] bool forget_remembered_pupil();
    void end_pupil_session();
    void admin_logout();
    // The open secondary windows of the signed-in pupil that take no modal
    // grab, and of the administrator; their owner's sign-out closes them.
    QList<QPointer<QWidget>> pupil_windows;
    QList<QPointer<QWidget>> admin_windows;

    // --- builders and operations, each done by its screen ----------------------
    void show_login();
    void change_lang(const QString& language);
    void toggle_pass();
    void check_auth();
    bool is_banned(const QString& username);
    void show_app_locked_screen(const QString& username);
    void show_create_account();
    void show_tutorial();
    void display_tutorial_step();
    void next_page();
    void skip_tutorial();

    void show_dashboard();
    void check_admin_popup();
    void close_popup();
    void open_subject(const QString& name);
    void import_file(const QString& subject_name);
    void import_file_action();
    void show_settings();
    bool rename_sub(plumora::TileRef& tile, const QString& new_name, QWidget* window);
    bool pick_color(plumora::TileRef& tile, QWidget* window);
    void del_sub(const plumora::TileRef& tile, QWidget* window);
    void add_subject(QWidget* window);
    void show_agenda();
    void agenda_add();
    void agenda_delete(const plumora::Task& task);
    void show_gradebook();
    void add_grade_window();
    void delete_grade(const plumora::Grade& grade);
    void calc_overall_average();
    void open_bot();
    void bot_engine();
    void clear_chat();

    void show_plumchat();
    plumora::json::Array clean_old_messages(const plumora::json::Array& messages) const;
    bool check_for_new_messages();
    void auto_refresh_loop();
    void send_message();
    void delete_full_conversation();
    bool handle_backspace_delete(const QKeyEvent& event);
    void refresh_chat_display();

    void show_admin_panel();
    void admin_delete_user(const QString& username);
    void admin_ban_user(const QString& username);
    void admin_unban_user(const QString& username);
    void admin_view_files(const QString& username);
    void admin_view_activity(const QString& username);
    void send_popup(QWidget* review, const QString& username);
    void admin_add_note(const QString& username);
    void save_admin_note(QWidget* entry_window, const QString& username);

private:
    friend class WindowContext;

    // Start-up checks both files before writing either; a missing one is then written.
    bool write_missing_start_files();
    // A new, empty content container in the window, named by the next screen.
    void put_up_container();
    bool settings_missing_ = false, users_missing_ = false;
    struct WorkspaceLists {
        std::optional<std::vector<plumora::Tile>> tiles;  // nothing: config.json missing
        std::vector<plumora::Grade> grades;
    };
    // Both lists of the pupil's folder, checked; nothing, with an error box
    // naming the file, when one of them is damaged.
    std::optional<WorkspaceLists> read_workspace_lists(const QString& username);
    void resume_or_sign_in();

    Platform& platform_;
    std::unique_ptr<DataFiles> files_;
    std::unique_ptr<WindowContext> context_;
    std::unique_ptr<Screens> screens_;
    bool started_ = false;
    look::KeptFocus kept_focus_;  // what the last screen left had in its lists and focus
    // Writes the pupil's visits on a thread of its own (store/activity_recorder.h).
    std::unique_ptr<plumora::ActivityRecorder> activity_recorder_;
};
