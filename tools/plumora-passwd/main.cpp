// SPDX-License-Identifier: GPL-3.0-or-later
// plumora-passwd: sets or removes the administrator's password in settings.json.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "plumora_version.h"
#include "store/command_line.h"
#include "store/data_folder.h"
#include "store/json_file.h"
#include "store/password_input.h"
#include "store/passwords.h"
#include "store/paths.h"
#include "store/private_folder.h"
#include "store/settings_file.h"
#include "store/system_error_text.h"

namespace fs = std::filesystem;
using namespace plumora;

namespace {

constexpr std::string_view credential_key = "admin_password_hash";

// `exists` separates values read from a file from defaults made up for a missing one. Removal
// stops early on it, and setting a password uses it to decide whether the folder must be created.
struct Settings {
    json::Object values;
    bool exists = false;
};

// Returns the exit status so that callers can write `return fail(...)`. Status 1 is for failures
// while working; main returns 2 for a wrong command line.
int fail(const std::string& message) {
    std::fprintf(stderr, "plumora-passwd : %s\n", message.c_str());
    return 1;
}

void print_help(const fs::path& settings_file) {
    std::printf(
        "Utilisation : plumora-passwd [--stdin | --remove | --help | --version]\n"
        "\n"
        "Définit le mot de passe de l'administrateur de Plumora (connexion « Admin »).\n"
        "Seule son empreinte est enregistrée, dans %s ;\n"
        "les autres réglages restent tels quels.\n"
        "\n"
        "  (sans option)  demande le mot de passe deux fois, sans l'afficher\n"
        "  --stdin        lit le mot de passe sur une ligne de l'entrée standard\n"
        "  --remove       supprime le mot de passe : la connexion « Admin » est désactivée\n"
        "  --help         affiche cette aide\n"
        "  --version      affiche la version\n",
        settings_file.string().c_str());
}

constexpr CommandOption options[] = {
    {.name = "--stdin"}, {.name = "--remove"}, {.name = "--help", .alias = "-h"}, {.name = "--version"}};

// Spaces and tabs alone (or nothing) are as easy to guess as no password at all.
bool is_blank(std::string_view password) {
    // npos means that no character other than a space or tab was found: "" and " \t" are blank, "
    // a" is not. Other white space, such as a no-break space, counts as content.
    return password.find_first_not_of(" \t") == std::string_view::npos;
}

// The current settings, or the first start's defaults when there is no file.
// A file that cannot be used is reported and never rewritten.
std::optional<Settings> read_settings(const fs::path& file, std::string& problem) {
    LoadedJson loaded = load_json_file(file);
    // The defaults are only handed back here; nothing is written to disk.
    if (loaded.status == LoadedJson::Status::Missing) return Settings{default_settings(), false};
    std::optional<std::string> reason;
    if (loaded.status != LoadedJson::Status::Ok) reason = loaded.error;
    else
        reason = settings_shape_error(loaded.value);
    if (reason) {
        problem = "« " + file.string() + " » est endommagé (" + *reason +
                  ") ; il n'a pas été modifié. Corrigez-le ou déplacez-le, puis recommencez.";
        return std::nullopt;
    }
    // The object can be taken without a test because settings_shape_error found nothing wrong with
    // it.
    return Settings{std::move(*loaded.value.as_object()), true};
}

std::optional<std::string> ask_password(std::string& problem) {
    // Piped input is refused unless --stdin was given, since the two hidden prompts need a
    // terminal. Every failing path of this function fills `problem`, which set_password relies on
    // to choose its message.
    if (!stdin_is_terminal()) {
        problem =
            "l'entrée standard n'est pas un terminal ; pour fournir le mot de passe "
            "par un script, utilisez plumora-passwd --stdin";
        return std::nullopt;
    }
    auto first = read_hidden_line("Nouveau mot de passe administrateur : ");
    if (!first) {
        problem = "le mot de passe n'a pas pu être lu au terminal";
        return std::nullopt;
    }
    if (is_blank(*first)) return first;  // refused by the caller, no need to confirm
    auto second = read_hidden_line("Confirmez le mot de passe : ");
    // A second entry that could not be read is reported the same way as one that differs.
    if (!second || *second != *first) {
        problem = "les deux saisies diffèrent ; rien n'a été modifié";
        return std::nullopt;
    }
    return first;
}

// Changes only the credential, in the file as it is now: another copy of
// Plumora may be writing its own settings at the same moment.
bool change_credential(const DataFolder& folder, const std::optional<std::string>& hash, bool& changed,
                       std::string& problem) {
    const fs::path file = folder.settings_file();
    // The edit is made on the content handed to the callback, not on the Settings read earlier,
    // which would put back old values over newer ones. An empty `hash` asks for removal, a filled
    // one for setting.
    const ChangeResult result = change_shared_file(folder.settings(), [&](json::Value& content) {
        json::Object& values = *content.as_object();
        // When the key was not there, the verdict is to keep the file, so a removal with nothing
        // to remove does not ask for a rewrite.
        if (!hash) return values.erase(credential_key) ? ChangeVerdict::write() : ChangeVerdict::keep();
        values.set(std::string(credential_key), *hash);
        return ChangeVerdict::write();
    });
    // Success and change are reported apart: the function can return true with `changed` false,
    // which is how remove_password learns that no password was set.
    changed = result.status == ChangeResult::Status::Written;
    if (result.ok()) return true;
    if (result.status == ChangeResult::Status::Damaged)
        problem = "« " + file.string() + " » est endommagé (" + result.error +
                  ") ; il n'a pas été modifié. Corrigez-le ou déplacez-le, puis recommencez.";
    else
        problem = "« " + file.string() + " » n'a pas pu être modifié : " + result.error;
    return false;
}

int remove_password(const DataFolder& folder) {
    const fs::path file = folder.settings_file();
    std::string problem;
    auto settings = read_settings(file, problem);
    if (!settings) return fail(problem);
    // Without a settings file there is nothing to remove, so the shared change is not even
    // started.
    if (!settings->exists) {
        std::printf("Aucun mot de passe administrateur n'était défini ; rien n'a été modifié.\n");
        return 0;
    }
    bool changed = false;
    if (!change_credential(folder, std::nullopt, changed, problem)) return fail(problem);
    // The file exists but holds no credential. This still exits with 0, so running the removal
    // twice is not an error.
    if (!changed) {
        std::printf("Aucun mot de passe administrateur n'était défini ; rien n'a été modifié.\n");
        return 0;
    }
    std::printf("Mot de passe administrateur supprimé : la connexion « Admin » est désactivée.\n");
    return 0;
}

int set_password(const DataFolder& folder, bool from_stdin) {
    const fs::path file = folder.settings_file();
    std::string problem;
    auto settings = read_settings(file, problem);
    // Reading the settings first means a damaged file is reported before anyone types a password.
    // After this, only `exists` is used.
    if (!settings) return fail(problem);

    auto password = from_stdin ? read_stdin_line() : ask_password(problem);
    // ask_password always explains its failure, so an empty `problem` here means that
    // read_stdin_line gave nothing.
    if (!password) return fail(problem.empty() ? "aucun mot de passe sur l'entrée standard" : problem);
    // is_blank would also catch the empty password; the separate test only gives it a more exact
    // message.
    if (password->empty()) return fail("le mot de passe ne peut pas être vide ; rien n'a été modifié");
    if (is_blank(*password))
        return fail("le mot de passe ne peut pas contenir que des espaces ; rien n'a été modifié");

    // Hashing comes before the folder is created, so a failure here leaves the disk as it was. The
    // test on the next line matters further down too: change_credential takes an empty hash as an
    // order to remove the password.
    auto hash = hash_password(*password);
    if (!hash) return fail("le calcul de l'empreinte du mot de passe a échoué (mémoire insuffisante ?)");

    // An existing settings file already has its folder, so this is needed only on a first start,
    // before the file can be written.
    if (!settings->exists) {
        // The folder of the password hashes: its owner's alone, as the program makes it.
        if (const std::error_code error = create_private_folder(file.parent_path()))
            return fail("le dossier « " + file.parent_path().string() +
                        " » n'a pas pu être créé : " + system_error_text(error));
    }
    bool changed = false;
    // `changed` is not looked at here, because setting a hash always asks for a write, even over
    // an earlier one.
    if (!change_credential(folder, std::move(hash), changed, problem)) return fail(problem);
    std::printf("Mot de passe administrateur enregistré dans « %s ».\n", file.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandChoice choice = read_command_line(argc, argv, options);
    if (!choice.usage_error.empty()) {
        std::fputs(usage_error_text("plumora-passwd", choice.usage_error).c_str(), stderr);
        return 2;
    }
    // Without an option the name is an empty view, which matches none of the comparisons below and
    // so ends in set_password with its terminal prompts.
    const std::string_view option = choice.option ? choice.option->name : std::string_view();
    const fs::path home = home_folder();
    // Built before `home` is tested because the help text shows the settings path. --version and
    // --help therefore answer even when no home folder is found; only the two actions that touch
    // the file require one.
    const DataFolder folder = DataFolder::of_home(home);
    if (option == "--version") {
        std::printf("plumora-passwd %s\n", version);
        return 0;
    }
    if (option == "--help") {
        print_help(folder.settings_file());
        return 0;
    }
    if (home.empty()) return fail("le dossier personnel de l'utilisateur est introuvable");
    return option == "--remove" ? remove_password(folder) : set_password(folder, option == "--stdin");
}
