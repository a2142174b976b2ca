// SPDX-License-Identifier: GPL-3.0-or-later
#include "context/screen_context.h"

#include <QWidget>

#include "context/data_files.h"
#include "context/undo_offer.h"
#include "store/user_folder_check.h"
#include "ui/accessible_windows.h"
#include "ui/focus_return.h"
#include "ui/keyboard.h"
#include "ui/look.h"
#include "ui/plain_text.h"
#include "ui/platform.h"
#include "ui/window_fit.h"
#include "ui/window_list.h"

using namespace plumora;

// Gives the screens their shared services: the pupil's folder and its check, label lookups, the
// common start of a screen and its secondary windows. start_screen runs its checks first, then
// leaves the old screen and prepares the container, and hands the builder a ScreenStart that
// show_content later reads. What belongs to the window itself comes through the virtual calls.
std::filesystem::path ScreenContext::get_user_path(const QString& username) {
    return files().folder.user_folder(username.toStdString());
}

bool ScreenContext::user_folder_usable(const QString& username, QWidget* box_parent) {
    const std::filesystem::path folder = get_user_path(username);
    const UserFolderCheck check = check_user_folder(folder);
    // Only Refused stops the caller; a folder that does not exist yet passes.
    if (check.status != UserFolderCheck::Status::Refused) return true;
    // One arg call fills all three places, so a "%2" inside a folder name is not taken for a
    // marker.
    platform().error(
        box_parent ? box_parent : &window(), "Erreur",
        QString("Le dossier « %1 » de « %2 » est inutilisable : %3.\n\n"
                "Plumora n'y a rien lu et rien n'a été modifié. Remplacez-le par un "
                "vrai dossier ou retirez-le, puis réessayez.")
            .arg(QString::fromStdString(folder.string()), username, QString::fromStdString(check.reason)));
    return false;
}

// A key missing from the table gives an empty text.
QString ScreenContext::t(const QString& key) const { return language_texts().labels.value(key); }

QString ScreenContext::subject_display_name(const QString& stored_name) const {
    for (const auto& [stored, shown] : language_texts().subjects)
        if (stored == stored_name) return shown;
    // A subject without an entry in the table shows under its stored name.
    return stored_name;
}

std::optional<ScreenStart> ScreenContext::start_screen(const ScreenTraits& traits,
                                                       const std::function<bool()>& before) {
    if (traits.pupil && sign_out_if_account_gone()) return std::nullopt;
    if (before && !before()) return std::nullopt;
    // Taken before clear_screen, so that this pointer keeps the offer alive even if leaving the
    // screen resets undo_offer_.
    std::shared_ptr<UndoOffer> offer = running_undo_offer(traits);
    clear_screen();
    ScreenStart start{main_container(), {}, std::move(offer)};
    look::name_screen(start.container, traits.heading_key ? t(traits.heading_key) : traits.heading);
    apply_window_settings(window(), traits.window, platform().available_area(window()));
    if (!traits.section.isEmpty()) log_activity(traits.section);
    if (traits.sidebar) start.sidebar = look::sidebar_layout(start.container, 180, look::grey_1a);
    return start;
}

QWidget* ScreenContext::open_secondary_window(WindowOwner owner, const QString& object_name,
                                              const QString& title, QSize size) {
    auto* secondary = new QWidget(&window(), Qt::Window | Qt::WindowStaysOnTopHint);
    secondary->setAttribute(Qt::WA_DeleteOnClose);
    look::name(secondary, object_name, title);
    look::set_plain_title(secondary, title);
    look::fit_secondary_window(*secondary, size, false, platform().available_area(window()));
    look::close_on_escape(secondary);
    // The list holds QPointers, which turn null once WA_DeleteOnClose has deleted the window.
    look::keep_with(windows_of(owner), secondary);
    look::return_focus_when_closed(secondary);
    return secondary;
}
