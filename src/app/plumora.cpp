// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/plumora.h"

#include <QApplication>
#include <QLayout>
#include <QVBoxLayout>
#include <utility>

#include "app/interrupted_restores.h"
#include "app/screens.h"
#include "app/texts.h"
#include "app/window_context.h"
#include "context/data_files.h"
#include "context/window_settings.h"
#include "store/activity_recorder.h"
#include "store/json_file.h"
#include "store/paths.h"
#include "store/private_folder.h"
#include "store/settings_file.h"
#include "store/system_error_text.h"
#include "store/user_folder_removal.h"
#include "ui/accessible_windows.h"
#include "ui/focus_return.h"
#include "ui/keyboard.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"
#include "ui/spoken_combo_box.h"

using namespace plumora;

Plumora::~Plumora() = default;

Plumora::Plumora(Platform& platform, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      files_(std::make_unique<DataFiles>(platform, *this, DataFolder::of_home(home_folder()))),
      context_(std::make_unique<WindowContext>(*this)),
      screens_(std::make_unique<Screens>(*context_, *this)),
      // The log only serves the administrator's review: a pupil is not
      // stopped over it, but the failure is not hidden either.
      activity_recorder_(std::make_unique<ActivityRecorder>([](const std::string& reason) {
          qWarning("Journal d'activité non enregistré : %s", reason.c_str());
      })) {
    look::use_keyboard_rules(*qApp);
    look::expose_plain_windows_as_windows();
    look::pass_accessibility_through_filter();
    look::speak_combo_boxes();
    // Before the first screen, the window is as the sign-in screen sets it.
    ::apply_window_settings(*this, SignIn::traits.window, platform_.available_area(*this));

    current_user.reset();
    current_lang = default_language;
    show_pass = false;
    txt = build_text_table(Screens::texts());

    if (!finish_data_folder_restores(platform_, this, files().folder) || !load_settings() || !load_users() ||
        !write_missing_start_files())
        return;
    // What an interrupted or failed pupil deletion left set aside goes back to
    // an account that still stands, or away; what cannot go now stays out of
    // every account's reach until a later start.
    static_cast<void>(settle_leftovers(
        files().folder.root(), std::chrono::system_clock::from_time_t(platform.now().toSecsSinceEpoch())));
    finish_pupil_restores(platform_, this, files().folder);

    put_up_container();

    started_ = true;
    resume_or_sign_in();
}

void Plumora::clear_screen() {
    kept_focus_ = look::keep_focus(main_container);
    if (leave_step) std::exchange(leave_step, {})();
    // A screen rebuilt over its own running offer took it beforehand.
    context_->end_undo_offer();
    // Secondary windows are top-level children of the main window, not of the
    // container, so they survive. The old screen may be running the very click
    // that navigates: detach it now, delete it once that click has returned.
    QWidget* left = takeCentralWidget();
    left->hide();
    left->deleteLater();
    put_up_container();
}

void Plumora::put_up_container() {
    // A new container for each screen: a screen reader names a screen as the
    // keyboard enters it, which it does only for a container it has not met.
    main_container = look::screen_pane(this);
    main_container->setAttribute(Qt::WA_StyledBackground, true);
    main_container->setStyleSheet(".QWidget { background: #000000; }");
    main_container->setObjectName("main_container");
    auto* layout = new QVBoxLayout(main_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(main_container);
}

std::filesystem::path Plumora::get_user_path(const QString& username) const {
    return files().folder.user_folder(username.toStdString());
}

namespace {

// Loads one of the two start-up files. Missing: nothing loaded, no error.
// Damaged or of the wrong shape: a box naming the file, and false.
enum class StartFile { Missing, Loaded, Refused };

StartFile load_start_file(Platform& platform, QWidget* window, const std::filesystem::path& file,
                          std::optional<std::string> (*shape_error)(const json::Value&), json::Object& into) {
    LoadedJson loaded = load_json_file(file);
    if (loaded.status == LoadedJson::Status::Missing) return StartFile::Missing;
    std::string reason = loaded.error;
    if (loaded.status == LoadedJson::Status::Ok) {
        if (auto bad = shape_error(loaded.value)) reason = *bad;
        else {
            into = std::move(*loaded.value.as_object());
            return StartFile::Loaded;
        }
    }
    platform.error(
        window, "Erreur",
        QString("Le fichier « %1 » du dossier « %2 » est inutilisable : %3\n\n"
                "Plumora s'arrête sans rien modifier. Réparez ou déplacez ce fichier, "
                "puis relancez Plumora.")
            .arg(DataFiles::file_text(file), DataFiles::folder_text(file), QString::fromStdString(reason)));
    return StartFile::Refused;
}

// Writes a start-up file found missing. Another copy may have created it
// meanwhile: writing what is there now keeps it, and `held` takes it.
bool write_start_file(Platform& platform, QWidget* window, const SharedFile& target, json::Object& held) {
    ChangeResult result = change_shared_file(target, write_as_read);
    if (result.ok()) {
        held = std::move(*result.value.as_object());
        return true;
    }
    platform.error(window, "Erreur",
                   QString("Le fichier « %1 » du dossier « %2 » n'a pas pu être créé : %3\n\n"
                           "Plumora s'arrête. Libérez de la place sur le disque ou rendez ce "
                           "dossier modifiable, puis relancez Plumora.")
                       .arg(DataFiles::file_text(target.file), DataFiles::folder_text(target.file),
                            QString::fromStdString(result.error)));
    return false;
}

}  // namespace

bool Plumora::load_settings() {
    // It holds the password hashes: no other user of the computer may look in.
    if (const std::error_code ec = create_private_folder(files().folder.root())) {
        platform_.error(this, "Erreur",
                        QString("Impossible de créer le dossier de données « %1 » : %2\n\n"
                                "Plumora s'arrête. Corrigez la cause, puis relancez Plumora.")
                            .arg(QString::fromStdString(files().folder.root().string()),
                                 QString::fromStdString(system_error_text(ec))));
        return false;
    }
    // An older version left it readable by every account of the computer.
    if (const std::error_code ec = make_folder_private(files().folder.root()))
        qWarning("Le dossier de données n'a pas pu être réservé à son propriétaire : %s",
                 system_error_text(ec).c_str());
    switch (
        load_start_file(platform_, this, files().folder.settings_file(), settings_shape_error, settings)) {
    case StartFile::Refused: return false;
    case StartFile::Missing:
        settings = default_settings();
        settings_missing_ = true;
        break;
    case StartFile::Loaded: break;
    }
    // A language this program does not know falls back to French; the file keeps it.
    const std::string* name = settings.find_string("language");
    const QString chosen = name ? QString::fromStdString(*name) : default_language;
    current_lang = interface_languages.contains(chosen) ? chosen : default_language;
    return true;
}

bool Plumora::load_users() {
    switch (load_start_file(platform_, this, files().folder.users_file(), users_shape_error, users)) {
    case StartFile::Refused: return false;
    case StartFile::Missing:
        users = json::Object();
        users_missing_ = true;
        return true;
    case StartFile::Loaded: return true;
    }
    return false;
}

bool Plumora::write_missing_start_files() {
    if (settings_missing_ && !write_start_file(platform_, this, files().folder.settings(), settings))
        return false;
    if (users_missing_ && !write_start_file(platform_, this, files().folder.users(), users)) return false;
    return true;
}
