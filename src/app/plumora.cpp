#include "app/plumora.h"

#include <QApplication>
#include <QLayout>
#include <QVBoxLayout>
#include <utility>

#include "store/backup_restore.h"
#include "store/json_file.h"
#include "store/paths.h"
#include "store/private_folder.h"
#include "store/settings_file.h"
#include "store/system_error_text.h"
#include "store/user_folder_removal.h"
#include "ui/accessible_windows.h"
#include "ui/keyboard.h"
#include "ui/look.h"
#include "ui/plain_text.h"
#include "ui/platform.h"

using namespace plumora;

namespace {

QString folder_text(const std::filesystem::path& file) {
    return QString::fromStdString(file.parent_path().string());
}

QString file_text(const std::filesystem::path& file) {
    return QString::fromStdString(file.filename().string());
}

}  // namespace

Plumora::Plumora(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform),
      // The log only serves the administrator's review: a pupil is not
      // stopped over it, but the failure is not hidden either.
      activity_recorder_([](const std::string& reason) {
          qWarning("Journal d'activité non enregistré : %s", reason.c_str());
      }) {
    look::use_keyboard_rules(*qApp);
    look::expose_plain_windows_as_windows();
    apply_window_settings(Screen::Start);

    base_path = data_folder(home_folder());
    settings_file = base_path / "settings.json";
    users_file = base_path / "users.json";

    current_user.reset();
    current_lang = default_language;
    show_pass = false;
    txt = build_text_table();

    if (!load_settings() || !load_users() || !write_missing_start_files()) return;
    // What an interrupted or failed pupil deletion left set aside; what
    // cannot go now stays out of every account's reach until a later start.
    static_cast<void>(erase_leftovers(base_path));
    // A restore killed after its trash step has its complete copy put in place.
    finish_interrupted_restores(base_path);

    main_container = look::frame(this, "#000000");
    main_container->setObjectName("main_container");
    auto* layout = new QVBoxLayout(main_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(main_container);

    started_ = true;
    resume_or_sign_in();
}

void Plumora::clear_screen() {
    if (leave_step) std::exchange(leave_step, {})();
    // A screen rebuilt over its own running offer took it beforehand.
    undo_offer.reset();
    // Secondary windows are top-level children of the main window, not of the
    // container, so they survive. The old screen may be running the very click
    // that navigates: detach it now, delete it once that click has returned.
    const QObjectList children = main_container->children();  // detaching edits the live list
    for (QObject* child : children) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    // A screen may have installed its own layout; start each screen on a clean one.
    delete main_container->layout();
    auto* layout = new QVBoxLayout(main_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWidget* Plumora::open_secondary_window(QList<QPointer<QWidget>>& owners, const QString& object_name,
                                        const QString& title, QSize size) {
    auto* window = new QWidget(this, Qt::Window | Qt::WindowStaysOnTopHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    look::name(window, object_name, title);
    look::set_plain_title(window, title);
    window->resize(size);
    look::close_on_escape(window);
    owners.removeAll(nullptr);  // those closed since
    owners.append(window);
    return window;
}

QString Plumora::t(const QString& key) const {
    return txt.value(current_lang).labels.value(key);
}

QString Plumora::subject_display_name(const QString& stored_name) const {
    for (const auto& [stored, shown] : txt.value(current_lang).subjects)
        if (stored == stored_name) return shown;
    return stored_name;
}

std::filesystem::path Plumora::get_user_path(const QString& username) const {
    return user_folder(base_path, username.toStdString());
}

namespace {

// Loads one of the two start-up files. Missing: nothing loaded, no error.
// Damaged or of the wrong shape: a box naming the file, and false.
enum class StartFile { Missing, Loaded, Refused };

StartFile load_start_file(Platform& platform, QWidget* window, const std::filesystem::path& file,
                          std::optional<std::string> (*shape_error)(const json::Value&),
                          json::Object& into) {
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
    platform.error(window, "Erreur",
                   QString("Le fichier « %1 » du dossier « %2 » est inutilisable : %3\n\n"
                           "Plumora s'arrête sans rien modifier. Réparez ou déplacez ce fichier, "
                           "puis relancez Plumora.")
                       .arg(file_text(file), folder_text(file), QString::fromStdString(reason)));
    return StartFile::Refused;
}

// Writes a start-up file found missing. Another copy may have created it
// meanwhile: writing what is there now keeps it, and `held` takes it.
bool write_start_file(Platform& platform, QWidget* window, const SharedFile& target,
                      json::Object& held) {
    ChangeResult result = change_shared_file(target, write_as_read);
    if (result.ok()) {
        held = std::move(*result.value.as_object());
        return true;
    }
    platform.error(window, "Erreur",
                   QString("Le fichier « %1 » du dossier « %2 » n'a pas pu être créé : %3\n\n"
                           "Plumora s'arrête. Libérez de la place sur le disque ou rendez ce "
                           "dossier modifiable, puis relancez Plumora.")
                       .arg(file_text(target.file), folder_text(target.file),
                            QString::fromStdString(result.error)));
    return false;
}

}  // namespace

bool Plumora::load_settings() {
    // It holds the password hashes: no other user of the computer may look in.
    if (const std::error_code ec = create_private_folder(base_path)) {
        platform_.error(this, "Erreur",
                        QString("Impossible de créer le dossier de données « %1 » : %2\n\n"
                                "Plumora s'arrête. Corrigez la cause, puis relancez Plumora.")
                            .arg(QString::fromStdString(base_path.string()),
                                 QString::fromStdString(system_error_text(ec))));
        return false;
    }
    // An older version left it readable by every account of the computer.
    if (const std::error_code ec = make_folder_private(base_path))
        qWarning("Le dossier de données n'a pas pu être réservé à son propriétaire : %s",
                 system_error_text(ec).c_str());
    switch (load_start_file(platform_, this, settings_file, settings_shape_error, settings)) {
    case StartFile::Refused: return false;
    case StartFile::Missing: settings = default_settings(); settings_missing_ = true; break;
    case StartFile::Loaded: break;
    }
    // A language this program does not know falls back to French; the file keeps it.
    const std::string* name = settings.find_string("language");
    const QString chosen = name ? QString::fromStdString(*name) : default_language;
    current_lang = interface_languages.contains(chosen) ? chosen : default_language;
    return true;
}

bool Plumora::load_users() {
    switch (load_start_file(platform_, this, users_file, users_shape_error, users)) {
    case StartFile::Refused: return false;
    case StartFile::Missing: users = json::Object(); users_missing_ = true; return true;
    case StartFile::Loaded: return true;
    }
    return false;
}

bool Plumora::write_missing_start_files() {
    if (settings_missing_ && !write_start_file(platform_, this, settings_target(), settings))
        return false;
    if (users_missing_ && !write_start_file(platform_, this, users_target(), users)) return false;
    return true;
}

SharedFile Plumora::settings_target() const {
    return {settings_file, json::Value(default_settings()), settings_shape_error, WhenDamaged::Refuse};
}

SharedFile Plumora::users_target() const {
    return {users_file, json::Value(json::Object()), users_shape_error, WhenDamaged::Refuse};
}

std::optional<json::Value> Plumora::change_file(const SharedFile& target, const FileChange& change,
                                                QWidget* box_parent) {
    ChangeResult result = run_change(target, change, box_parent);
    if (result.ok()) return std::move(result.value);
    return std::nullopt;
}

ChangeResult Plumora::run_change(const SharedFile& target, const FileChange& change,
                                 QWidget* box_parent) {
    ChangeResult result = change_shared_file(target, change);
    if (result.ok()) return result;
    QWidget* parent = box_parent ? box_parent : this;
    const QString reason = QString::fromStdString(result.error);
    const QString file = file_text(target.file);
    QString text;
    switch (result.status) {
    case ChangeResult::Status::Refused:
        // The change's own answer ("Nom d'utilisateur déjà pris.") is the whole message.
        platform_.error(parent, "Erreur", reason);
        return result;
    case ChangeResult::Status::Busy:
        text = QString("Le fichier « %1 » est occupé par une autre fenêtre de Plumora.\n\n"
                       "La modification n'a pas été enregistrée ; réessayez dans un instant.")
                   .arg(file);
        break;
    case ChangeResult::Status::Damaged:
    case ChangeResult::Status::Unreadable: {
        const bool damaged = result.status == ChangeResult::Status::Damaged;
        text = QString("Le fichier « %1 » du dossier « %2 » %3 : %4\n\n"
                       "Il a été laissé tel quel et la modification n'a pas été enregistrée. "
                       "%5, puis recommencez.")
                   .arg(file, folder_text(target.file),
                        damaged ? "est endommagé" : "ne peut pas être lu", reason,
                        damaged ? "Réparez ou déplacez ce fichier"
                                : "Remplacez-le par un fichier ordinaire ou déplacez-le");
        break;
    }
    default:
        report_save_failure(target.file, result.error, parent);
        return result;
    }
    platform_.error(parent, "Erreur", text);
    return result;
}

bool Plumora::change_held_object(const SharedFile& target, const FileChange& change,
                                 json::Object& held, QWidget* box_parent) {
    ChangeResult result = run_change(target, change, box_parent);
    // A refusal still tells what the file holds now; a failed write leaves memory as it was.
    if (result.ok() || result.status == ChangeResult::Status::Refused)
        held = std::move(*result.value.as_object());
    return result.ok();
}

void Plumora::report_save_failure(const std::filesystem::path& file, const std::string& reason,
                                  QWidget* box_parent) {
    platform_.error(box_parent ? box_parent : this, "Erreur",
                    QString("Le fichier « %1 » du dossier « %2 » n'a pas pu être enregistré : %3\n\n"
                            "La modification est abandonnée ; vous pouvez la refaire une fois "
                            "la cause corrigée.")
                        .arg(file_text(file), folder_text(file), QString::fromStdString(reason)));
}

bool Plumora::change_settings(const FileChange& change, QWidget* box_parent) {
    return change_held_object(settings_target(), change, settings, box_parent);
}

bool Plumora::change_users(const FileChange& change, QWidget* box_parent) {
    return change_held_object(users_target(), change, users, box_parent);
}

bool Plumora::reload_users(QWidget* box_parent) { return change_users(keep_as_read, box_parent); }

void Plumora::refresh_users() {
    LoadedJson loaded = load_json_file(users_file);
    if (loaded.status == LoadedJson::Status::Ok && !users_shape_error(loaded.value))
        users = std::move(*loaded.value.as_object());
    else if (loaded.status == LoadedJson::Status::Missing)
        users = json::Object();
}

bool Plumora::reload_settings(QWidget* box_parent) {
    return change_settings(keep_as_read, box_parent);
}
