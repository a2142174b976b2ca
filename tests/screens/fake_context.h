// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "scripted_platform.h"
#include "store/data_folder.h"
#include "test_home.h"

// A context with no main window behind it: a plain window and its container,
// the data folder of a test home, the pupil's lists in memory, and a record of
// what the screen logged and where it sent the pupil.
class FakeContext final : public ScreenContext {
public:
    explicit FakeContext(const QString& pupil)
        : pupil_(pupil), files_(scripted, window_, plumora::DataFolder::of_home(home.path())) {
        container_ = new QWidget(&window_);
        new QVBoxLayout(container_);
        window_.setLayout(new QVBoxLayout);
        window_.layout()->addWidget(container_);
    }

    TestHome home;
    ScriptedPlatform scripted;
    QStringList logged;                              // sections, in order
    QList<std::pair<Destination, QString>> sent_to;  // every go()

    DataFiles& files() override { return files_; }
    plumora::json::Object& settings() override { return settings_; }
    plumora::json::Object& users() override { return users_; }
    Platform& platform() override { return scripted; }

    const std::optional<QString>& current_user() const override { return pupil_; }
    const std::vector<plumora::Tile>& subjects_data() const override { return tiles_; }
    const std::vector<plumora::Grade>& notes_data() const override { return grades_; }
    // The pupil stays signed in, and the lists stay as they are.
    bool change_user_config(const plumora::FileChange&, QWidget*) override { return false; }
    bool change_user_notes(const plumora::FileChange&, QWidget*) override { return false; }
    void setup_user_folders() override {}
    void log_activity(const QString& section) override { logged << section; }
    bool sign_out_if_account_gone(QWidget*) override { return false; }
    bool open_workspace(const QString&, const std::function<bool()>&) override { return false; }
    void end_pupil_session() override {}

    const QString& current_lang() const override { return language_; }
    const LanguageTexts& language_texts() const override { return texts_; }

    QWidget& window() override { return window_; }
    QWidget* main_container() override { return container_; }
    void clear_screen() override {
        if (leave_step_) std::exchange(leave_step_, {})();
        end_undo_offer();
        for (QWidget* shown : container_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            shown->hide();
            shown->setParent(nullptr);
            shown->deleteLater();  // it may be running the click that navigates
        }
        delete container_->layout();
        new QVBoxLayout(container_);
    }
    void set_leave_step(std::function<void()> step) override { leave_step_ = std::move(step); }
    void focus_start(QWidget* start) override { start->setFocus(); }
    QList<QPointer<QWidget>>& windows_of(WindowOwner) override { return windows_; }
    void go(Destination destination, const QString& name) override { sent_to.append({destination, name}); }

private:
    std::optional<QString> pupil_;
    QWidget window_;
    QWidget* container_;
    DataFiles files_;
    plumora::json::Object settings_, users_;
    std::vector<plumora::Tile> tiles_;
    std::vector<plumora::Grade> grades_;
    QString language_ = "Français";
    LanguageTexts texts_;
    std::function<void()> leave_step_;
    QList<QPointer<QWidget>> windows_;
};
