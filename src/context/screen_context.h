// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "context/screen_traits.h"
#include "context/text_table.h"
#include "store/grade.h"
#include "store/json.h"
#include "store/shared_file.h"
#include "store/tile.h"
#include "ui/look.h"

class DataFiles;
class Platform;
class QHBoxLayout;
class QWidget;
struct UndoOffer;

// The screens a screen can send the user to; each is one of the main window's
// builders, or one of its two sign-outs, which end on the sign-in screen.
enum class Destination {
    Login,
    Locked,
    CreateAccount,
    Tutorial,
    Dashboard,
    Subject,
    Bot,
    Agenda,
    Gradebook,
    Chat,
    Admin,
    SignOut,
    AdminSignOut
};

// Whose secondary window it is: that owner's sign-out closes it.
enum class WindowOwner { Pupil, Administrator };

// What a builder builds into, once the common start is done.
struct ScreenStart {
    QWidget* container;
    look::SidebarLayout sidebar;       // all null unless the screen has a sidebar
    std::shared_ptr<UndoOffer> offer;  // the screen's undo offer, while it runs
};

// What every screen and secondary window is given instead of the main window:
// the data folder, the platform, the current pupil, the interface texts and
// the way to another screen. The main window implements it; a test can build a
// screen over a fake one.
class ScreenContext : public QObject {
    Q_OBJECT

public:
    // --- the data folder ---------------------------------------------------
    // Its change and refresh calls with their French boxes, and the window's
    // copies of settings.json and users.json that they refresh.
    virtual DataFiles& files() = 0;
    virtual plumora::json::Object& settings() = 0;
    virtual plumora::json::Object& users() = 0;
    virtual Platform& platform() = 0;

    // --- the current pupil ---------------------------------------------------
    // Nobody while the sign-in screens or the administration are on show.
    virtual const std::optional<QString>& current_user() const = 0;
    virtual const std::vector<plumora::Tile>& subjects_data() const = 0;
    virtual const std::vector<plumora::Grade>& notes_data() const = 0;
    // config.json and notes.json of the current pupil changed as they are now;
    // the lists above then hold what the files hold. False, with a box over
    // `box_parent`, when that could not be done.
    [[nodiscard]] virtual bool change_user_config(const plumora::FileChange& change,
                                                  QWidget* box_parent = nullptr) = 0;
    [[nodiscard]] virtual bool change_user_notes(const plumora::FileChange& change,
                                                 QWidget* box_parent = nullptr) = 0;
    // Makes the folder of every subject of the pupil that has none yet.
    virtual void setup_user_folders() = 0;
    // Records a visit of the current pupil; nothing when nobody is signed in.
    virtual void log_activity(const QString& section) = 0;
    // When the current pupil's account was deleted meanwhile (by the
    // administrator, in another window): says so, signs the pupil out and
    // returns true. Asked before anything writes the pupil's folder.
    virtual bool sign_out_if_account_gone(QWidget* box_parent = nullptr) = 0;
    // Makes `username` the current pupil and loads the workspace (see the
    // main window's open_workspace); false, with a box shown, when it cannot.
    [[nodiscard]] virtual bool open_workspace(const QString& username,
                                              const std::function<bool()>& once_current = {}) = 0;
    // The pupil's windows closed, nobody signed in, the sign-in screen shown.
    virtual void end_pupil_session() = 0;

    std::filesystem::path get_user_path(const QString& username);
    // True when the pupil's user_<name> is a folder, or nothing yet. Anything
    // else there (a symbolic link, a file) is never followed: a French box over
    // `box_parent` (the window when null) names it and says that nothing was
    // read or changed.
    [[nodiscard]] bool user_folder_usable(const QString& username, QWidget* box_parent = nullptr);

    // --- the interface texts ------------------------------------------------
    virtual const QString& current_lang() const = 0;
    // The text table's map for the current language.
    virtual const LanguageTexts& language_texts() const = 0;
    // The label of `key` in the current language.
    QString t(const QString& key) const;
    QString subject_display_name(const QString& stored_name) const;

    // --- the window and its screens -------------------------------------------
    // The main window: the default parent of boxes, the owner of secondary windows.
    virtual QWidget& window() = 0;
    virtual QWidget* main_container() = 0;
    // Leaves the screen on show (its leave step runs) and empties the container.
    virtual void clear_screen() = 0;
    // What leaving the screen being built must stop (the chat's poll); run once.
    virtual void set_leave_step(std::function<void()> step) = 0;
    // Gives the focus to `start`, the screen's first control, unless this
    // build follows a key or click on one of the screen's own controls: its
    // lists then open where they stood and the keyboard keeps its place, on
    // the same row's control, never on one that destroys something
    // (ui/kept_focus.h).
    virtual void focus_start(QWidget* start) = 0;
    // The open secondary windows of `owner`, which its sign-out closes.
    virtual QList<QPointer<QWidget>>& windows_of(WindowOwner owner) = 0;
    // Builds that screen; `name` is the stored subject name of Subject and the
    // user name of Locked.
    virtual void go(Destination destination, const QString& name = {}) = 0;

    // The start every builder shares, in this order: for a pupil's screen,
    // nothing more when the account is gone; `before` (false stops there
    // too), still over the screen on show; the screen's running undo offer
    // taken; the screen on show left; the window set as the screen declares;
    // its visit recorded; its sidebar laid out.
    std::optional<ScreenStart> start_screen(const ScreenTraits& traits,
                                            const std::function<bool()>& before = {});
    // A secondary window of `owner`: over the main window, always on top, not
    // modal, closed by Escape and deleted once closed.
    QWidget* open_secondary_window(WindowOwner owner, const QString& object_name, const QString& title,
                                   QSize size);

    // --- the undo offer ----------------------------------------------------------
    // After deletions on `screen`, the offer to put the items back, the latest
    // first. Each deletion joins it before the screen is rebuilt, which shows
    // it; a screen rebuilt over itself keeps it; leaving the screen ends it.
    // `put_back` is false, with a box shown, when the item could not be put
    // back: it stays offered.
    void offer_undo(const ScreenTraits& screen, const QString& text, std::function<bool()> put_back);
    // Puts `list` beside the sidebar in `row`, with the bar of the offer that
    // `start` holds (when there is one) below it.
    void show_content(QHBoxLayout* row, QWidget* list, const ScreenStart& start, const ScreenTraits& screen);
    // No offer runs any more: its screen is left.
    void end_undo_offer();

signals:
    // `notes_data` is now what notes.json holds (after a change or a load).
    void notes_changed();

private:
    std::shared_ptr<UndoOffer> running_undo_offer(const ScreenTraits& screen) const;

    std::shared_ptr<UndoOffer> undo_offer_;
};
