// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupil_session.h"

#include <algorithm>
#include <time.h>

#include "bot/unicode_text.h"
#include "signin/rules/read_only_sign_in.h"
#include "store/data_folder.h"
#include "store/json_file.h"
#include "store/password_input.h"
#include "store/paths.h"
#include "store/settings_file.h"

using namespace plumora;

namespace {

// users.json as it is now, only read; nothing when it cannot be used.
std::optional<json::Object> read_users(const DataFolder& folder, std::string& problem) {
    // A missing file counts as an empty object, not a failure, so the sign-in check still runs,
    // against no users. Only a file that is there but cannot be loaded, or has the wrong shape,
    // fills `problem`.
    LoadedJson loaded = load_json_file(folder.users_file());
    if (loaded.status == LoadedJson::Status::Missing) return json::Object();
    std::optional<std::string> reason;
    if (loaded.status != LoadedJson::Status::Ok) reason = loaded.error;
    else
        reason = users_shape_error(loaded.value);
    if (reason) {
        problem = "« " + folder.users_file().string() + " » est inutilisable (" + *reason +
                  ") ; rien n'a été lu ni modifié.";
        return std::nullopt;
    }
    // The unchecked dereference relies on users_shape_error having accepted the value above.
    return std::move(*loaded.value.as_object());
}

std::optional<std::string> ask_password(std::string_view name) {
    // No prompt is printed when input is piped; the line is simply consumed.
    if (!stdin_is_terminal()) return read_stdin_line();
    const std::string prompt = "Mot de passe de " + std::string(name) + " : ";
    return read_hidden_line(prompt.c_str());
}

}  // namespace

DateTime system_now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1. tm_sec may reach
    // 60 on a leap second and is held at 59. Nanoseconds are cut to microseconds: 999999999 gives
    // 999999.
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            std::min(local.tm_sec, 59),
            static_cast<int>(now.tv_nsec / 1000)};
}

std::optional<PupilSession> sign_in_pupil(std::string_view typed_name, std::string& problem) {
    // This trimmed copy serves for the prompt, the check and the folder alike, so the three cannot
    // disagree.
    const std::string name(bot::trim_white_space(typed_name));
    // The match is exact and case-sensitive, and comes before any password is read.
    if (name == "Admin") {
        problem =
            "« Admin » est l'administrateur, qui n'a ni agenda ni notes : --user attend le nom d'un élève.";
        return std::nullopt;
    }
    const std::filesystem::path home = home_folder();
    if (home.empty()) {
        problem = "le dossier personnel de l'utilisateur est introuvable";
        return std::nullopt;
    }
    const DataFolder folder = DataFolder::of_home(home);
    // Asked first, whatever follows: a script's first line is always the password.
    const std::optional<std::string> password = ask_password(name);
    if (!password) {
        problem = "aucun mot de passe n'a été lu";
        return std::nullopt;
    }
    const std::optional<json::Object> users = read_users(folder, problem);
    if (!users) return std::nullopt;
    // An empty result means the pupil is let in. A refusal with a title puts it on its own line
    // above the text.
    if (const std::optional<SignInRefusal> refusal =
            read_only_sign_in(*users, name, *password, system_now())) {
        problem = refusal->title.empty() ? refusal->text : refusal->title + "\n" + refusal->text;
        return std::nullopt;
    }
    // The name becomes part of a path just below, so this test must stay ahead of both user_folder
    // calls.
    if (!is_path_safe(name)) {
        problem = "le nom « " + name + " » ne peut pas nommer un dossier : aucun fichier n'a été lu.";
        return std::nullopt;
    }
    // A reading failure is carried inside the workspace itself, so the session is built first and
    // then dropped if a refusal is set.
    PupilSession session{plumie::read_workspace(folder.user_folder(name)), folder.user_folder(name)};
    if (session.workspace.refusal) {
        problem = *session.workspace.refusal + " ; rien n'a été modifié.";
        return std::nullopt;
    }
    return session;
}
