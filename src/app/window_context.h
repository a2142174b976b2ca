// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "context/screen_context.h"

// Declares the object through which screens read the pupil's state, change stored lists and move
// to other screens. It holds nothing but a reference to the window, so what it returns follows the
// window's present state.
class Plumora;

// The screens' context over the main window: its state and builders, its
// data folder and its platform.
class WindowContext final : public ScreenContext {
public:
    // Only binds the reference, without calling into the window. The window must outlive this
    // object.
    explicit WindowContext(Plumora& window) : window_(window) {}

    DataFiles& files() override;
    plumora::json::Object& settings() override;
    plumora::json::Object& users() override;
    Platform& platform() override;

    // Refers to the window's own field, which is emptied when the session ends. Code that needs
    // the name after end_pupil_session must copy it first.
    const std::optional<QString>& current_user() const override;
    const std::vector<plumora::Tile>& subjects_data() const override;
    const std::vector<plumora::Grade>& notes_data() const override;
    bool change_user_config(const plumora::FileChange& change, QWidget* box_parent) override;
    bool change_user_notes(const plumora::FileChange& change, QWidget* box_parent) override;
    void setup_user_folders() override;
    void log_activity(const QString& section) override;
    bool sign_out_if_account_gone(QWidget* box_parent) override;
    // once_current runs when current_user is already set but the tiles and grades are not yet
    // loaded; returning false cancels the opening.
    bool open_workspace(const QString& username, const std::function<bool()>& once_current) override;
    void end_pupil_session() override;

    const QString& current_lang() const override;
    const LanguageTexts& language_texts() const override;

    QWidget& window() override;
    QWidget* main_container() override;
    void clear_screen() override;
    void set_leave_step(std::function<void()> step) override;
    void focus_start(QWidget* start) override;
    QList<QPointer<QWidget>>& windows_of(WindowOwner owner) override;
    void go(Destination destination, const QString& name) override;

private:
    Plumora& window_;
};
