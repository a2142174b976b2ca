#pragma once
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/texts.h"
#include "store/backup_manifest.h"
#include "store/grade.h"
#include "store/json.h"
#include "store/shared_file.h"
#include "store/task.h"
#include "store/tile.h"
#include "store/workspace_files.h"
#include "ui/kept_focus.h"
#include "workspace/rules/put_back.h"
#include "workspace/rules/reminders.h"

class DataFiles;
class Platform;
struct ChatPoll;
namespace plumora {
class ActivityRecorder;
}
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QDialog;
class QKeyEvent;
class QLineEdit;
class QScrollArea;
class QTextEdit;
struct UndoOffer;

// Which screen a builder is putting up; decides the window's size, resizability and title.
enum class Screen {
    Start, Login, Locked, CreateAccount, Tutorial, Dashboard, Agenda, Chat, Gradebook,
    Subject, Bot, Admin
};

// The one main window. It owns all state of a running instance; each screen
// builder empties the content container and builds its screen anew from
// this state. Operations are defined in the file of their subsystem.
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
    QPointer<QTextEdit> chat;
    QPointer<QLineEdit> entry_bot;

    // --- main window (app/) ----------------------------------------------
    // Empties the container. The screen on show is left first: its leave
    // step (set by its builder, e.g. the chat stops its poll and drops its
    // Escape binding) runs once, whoever asked for the new screen.
    void clear_screen();
    std::function<void()> leave_step;
    // Gives the focus to `start`, the screen's first control, unless this
    // build follows a key or click on one of the screen's own controls: its
    // lists then open where they stood and the keyboard keeps its place, on
    // the same row's control, never on one that destroys something
    // (ui/kept_focus.h).
    void focus_start(QWidget* start);
    // Also names the screen for a screen reader by its heading; `heading`
    // replaces the screen's own where it depends on what is shown (a subject).
    void apply_window_settings(Screen screen, const QString& heading = {});
    QString screen_heading(Screen screen) const;
    // The label of `key` in the current language.
    QString t(const QString& key) const;
    QString subject_display_name(const QString& stored_name) const;
    std::filesystem::path get_user_path(const QString& username) const;
    // Makes `username` the current pupil, runs `once_current` (sign-in writes
    // its remember-me settings there; false when that failed), then loads the
    // workspace. False, with an error box shown and nobody signed in, when the
    // workspace cannot be opened safely.
    [[nodiscard]] bool open_workspace(const QString& username,
                                      const std::function<bool()>& once_current = {});
    // True when the pupil's user_<name> is a folder, or nothing yet. Anything
    // else there (a symbolic link, a file) is never followed: a French box over
    // `box_parent` names it and says that nothing was read or changed.
    [[nodiscard]] bool user_folder_usable(const QString& username, QWidget* box_parent = nullptr);
    Platform& platform() { return platform_; }
    // The data folder, its changes and their boxes (app/data_files.h).
    DataFiles& files() { return *files_; }
    const DataFiles& files() const { return *files_; }

    // --- start-up files (app/) --------------------------------------------
    bool load_settings();
    bool load_users();

    // --- the current pupil's workspace files (app/) ------------------------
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
    [[nodiscard]] bool change_user_config(const plumora::FileChange& change,
                                          QWidget* box_parent = nullptr);
    // notes.json of the current pupil (the administrator's grade entry writes
    // it too): after a change, `notes_data` is what was written.
    [[nodiscard]] bool change_user_notes(const plumora::FileChange& change,
                                         QWidget* box_parent = nullptr);
    void setup_user_folders();
    // Records a visit of the current pupil; nothing when nobody is signed in.
    // Returns at once: the log is written by a worker of this window, which
    // writes what is pending before the window goes.
    void log_activity(const QString& section);
    // When the current pupil's account was deleted meanwhile (by the
    // administrator, in another window): says so in French, closes the pupil's
    // windows and shows the sign-in screen, and returns true. Every action
    // that would write the pupil's folder asks first, so that nothing makes
    // that folder again for an account that no longer exists.
    bool sign_out_if_account_gone(QWidget* box_parent = nullptr);

    // --- sign-in (signin/) -----------------------------------------------
    void show_login();
    void change_lang(const QString& language);
    void toggle_pass();
    void check_auth();
    bool is_banned(const QString& username);
    void show_app_locked_screen(const QString& username);
    void logout();
    // Sign-out's two steps: remember_me and saved_user cleared (false, with a
    // box, when settings.json could not be written), then the pupil's windows
    // closed and the sign-in screen shown.
    [[nodiscard]] bool forget_remembered_pupil();
    void end_pupil_session();

    // Secondary windows of the signed-in pupil that take no modal grab; sign-out closes them.
    QList<QPointer<QWidget>> pupil_windows;
    // A secondary window of this one: always on top, not modal, deleted once
    // closed, and listed in `owners` (pupil_windows or admin_windows) so that
    // its owner's sign-out closes it.
    QWidget* open_secondary_window(QList<QPointer<QWidget>>& owners, const QString& object_name,
                                   const QString& title, QSize size);

    // --- account creation and tutorial (signin/) ---------------------------
    void show_create_account();
    void show_tutorial();
    void display_tutorial_step();
    void next_page();
    void skip_tutorial();

    // --- workspace (workspace/) ------------------------------------------
    void show_dashboard();
    void check_admin_popup();
    void close_popup();
    void open_bot();
    void bot_engine();
    void clear_chat();
    // The administrator's notice while it is open.
    QPointer<QDialog> admin_notice;
    // The first dashboard of the day with tasks not done due today or
    // tomorrow sends the current pupil one desktop notification of them;
    // `reminded_days` keeps it to once per pupil and day in this copy.
    void remind_due_tasks();
    plumora::agenda::RemindedDays reminded_days;

    // After deletions in the agenda or the gradebook, the offer to put the
    // items back, the latest first. Each deletion joins it before the screen
    // is rebuilt, which shows it; a screen rebuilt over itself keeps it;
    // clear_screen ends it otherwise.
    std::shared_ptr<UndoOffer> undo_offer;
    void offer_undo(Screen screen, const QString& text, std::function<bool()> put_back);
    // The offer still running on `screen` (to ask for before clear_screen).
    std::shared_ptr<UndoOffer> running_undo_offer(Screen screen) const;
    // Puts `list` beside the sidebar in `row`, with the offer's bar (when there
    // is one) below it; `screen_name` prefixes the bar's object names.
    void show_content(QHBoxLayout* row, QWidget* list, std::shared_ptr<UndoOffer> offer,
                      const QString& screen_name);

    // Subject screens and imports. Names are stored tile names; a subject's
    // folder is the user folder joined with it.
    void open_subject(const QString& name);
    void import_file(const QString& subject_name);
    void import_file_action();
    // Copies `source` into that subject's folder of `user_folder`; false, with
    // a French box over `box_parent` saying why, when nothing was copied (also
    // onto itself), and false without a box when the pupil cancelled the copy.
    [[nodiscard]] bool import_into(const std::filesystem::path& user_folder,
                                   const QString& subject_name, const QString& source,
                                   QWidget* box_parent);
    // Files dropped on a subject screen, copied as one operation: one
    // progress dialog for all of them, the folder synced once, then the
    // screen rebuilt and one box for what was cancelled, stopped or skipped.
    void import_batch(const QString& subject_name, const QStringList& files);
    // Tile settings. Each row acts on the tile it shows, found in config.json
    // as it is at the click (another window of the same pupil may have changed
    // the list), with boxes over the settings `window`. True when the list was
    // changed.
    void show_settings();
    bool rename_sub(plumora::TileRef& tile, const QString& new_name, QWidget* window);
    bool pick_color(plumora::TileRef& tile, QWidget* window);
    void del_sub(const plumora::TileRef& tile, QWidget* window);
    void add_subject(QWidget* window);
    // Applies `edit` to that tile as config.json holds it now (the list and
    // the tile's position in it). When no tile of the file is that tile any
    // more, nothing happens and the "Info" box says so. True when the change
    // was made; `tile` is then the tile as written.
    using TileEdit = std::function<plumora::ChangeVerdict(std::vector<plumora::Tile>& tiles, std::size_t position)>;
    bool change_tile(plumora::TileRef& tile, const TileEdit& edit, QWidget* window);

    // Backups: the current pupil's folder as one archive where the pupil
    // chooses, and a restore of such an archive; boxes over `window`.
    void backup_work(QWidget* window);
    void restore_work(QWidget* window);
    // Writes the archive of `source` (a pupil's folder or the data folder) to a
    // file the user picks outside the data folder, showing the imports'
    // progress dialog when it lasts.
    void save_backup(QWidget* window, const std::filesystem::path& source,
                     plumora::BackupScope scope, const QString& suggested_name);

    // The agenda: agenda.json of the current pupil, read afresh by every build;
    // add and delete are changes of the file as it is then.
    void show_agenda();
    void agenda_add();
    void agenda_delete(const plumora::Task& task);
    // Ticks (or unticks) the first task of the file equal to the row's task.
    void agenda_mark_done(const plumora::Task& task, bool done);
    [[nodiscard]] bool agenda_put_back(const plumora::Removal<plumora::Task>& removal);
    // The tasks whose dates read, as an iCalendar file where the pupil chooses.
    void export_agenda(const std::vector<plumora::Task>& tasks);
    // The list agenda.json holds after `change`; nothing, with a box shown,
    // when it could not be read or written. A damaged file is moved aside
    // (the pupil is told) and the agenda starts again from an empty list.
    [[nodiscard]] std::optional<std::vector<plumora::Task>>
    change_agenda(const plumora::FileChange& change, QWidget* box_parent = nullptr);

    // The gradebook, over `notes_data`.
    void show_gradebook();
    void add_grade_window();
    void delete_grade(const plumora::Grade& grade);
    [[nodiscard]] bool put_back_grade(const plumora::Removal<plumora::Grade>& removal);
    void calc_overall_average();
    // The grades in list order as a CSV file where the pupil chooses.
    void export_grades();
    // The gradebook's secondary windows over `notes_data`, following its
    // changes: the marks drawn over time, and what the next test needs with
    // grades that are only imagined.
    void show_progress_chart();
    void show_objective_window();

    // --- shared chat (chat/) ---------------------------------------------
    void show_plumchat();
    // The messages younger than two hours, in order; the clock is read once.
    plumora::json::Array clean_old_messages(const plumora::json::Array& messages) const;
    // The poll's change test; true when the held list was replaced. Never
    // writes and never shows a box.
    bool check_for_new_messages();
    void auto_refresh_loop();
    void send_message();
    void delete_full_conversation();
    // True when the key was the chat's and must go no further.
    bool handle_backspace_delete(const QKeyEvent& event);
    void refresh_chat_display();
    // The conversation as this window last read or wrote it, after expiry.
    plumora::json::Array all_messages;
    bool auto_refresh_active = false;
    QPointer<QLineEdit> msg_entry;
    QPointer<QScrollArea> scroll_canvas;

    // --- administration (admin/) ----------------------------------------
    // The panel lists the accounts as users.json holds them at each build.
    void show_admin_panel();
    void admin_delete_user(const QString& username);
    void admin_ban_user(const QString& username);
    void admin_unban_user(const QString& username);
    void admin_view_files(const QString& username);
    void admin_logout();
    // The whole data folder as one archive, each data file read under its lock.
    void admin_full_backup();
    // The activity review; `send_popup` works on that window's user and text box.
    void admin_view_activity(const QString& username);
    void send_popup(QWidget* review, const QString& username);
    // The grade entry; `save_admin_note` works on that window's user and fields.
    void admin_add_note(const QString& username);
    void save_admin_note(QWidget* entry_window, const QString& username);
    // Activity reviews and grade entries opened from the panel; the
    // administrator's sign-out closes them.
    QList<QPointer<QWidget>> admin_windows;

signals:
    // `notes_data` is now what notes.json holds (after a change or a load).
    void notes_changed();

private:
    // The subject's folder of `user_folder`; nothing, with a box saying that
    // `what` was not imported, when the subject's name cannot be a folder.
    std::optional<std::filesystem::path> import_folder(const std::filesystem::path& user_folder,
                                                       const QString& subject_name, const QString& what,
                                                       QWidget* box_parent);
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

    // The chat's one way to write messages.json: `change` applied to the
    // stored list as it is now. What was written, or nothing with a box shown.
    std::optional<plumora::json::Array>
    change_messages(const std::function<plumora::ChangeVerdict(plumora::json::Array&)>& change);
    std::unique_ptr<DataFiles> files_;
    // The reading of messages.json the poll keeps between ticks, its timer
    // and the chat's Escape binding (chat/chat_poll.h).
    std::unique_ptr<ChatPoll> chat_poll_;

    Platform& platform_;
    bool started_ = false;
    look::KeptFocus kept_focus_;  // what the last screen left had in its lists and focus
    // Writes the pupil's visits on a thread of its own (store/activity_recorder.h).
    std::unique_ptr<plumora::ActivityRecorder> activity_recorder_;
};
