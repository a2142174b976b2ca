// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/application_setup.h"
#include "app/backup_command.h"
#include "app/plumora.h"
#include "plumora_version.h"
#include "store/command_line.h"
#include "store/data_folder.h"
#include "store/paths.h"
#include "ui/qt_platform.h"

namespace {

// Starts the program: the command line is answered first, and the window opens only when no option
// was given. answer_command_line returns an exit status when the run is over, or nothing when main
// should go on. The backup and restore options work on the data folder under the home folder, the
// same one the help text prints.
void print_help() {
    std::printf(
        "Utilisation : plumora [--help | --version | --backup FICHIER.zip | --restore FICHIER.zip]\n"
        "\n"
        "Ouvre Plumora, le travail scolaire d'un élève en un seul endroit : matières,\n"
        "agenda, notes, discussion, l'assistant Plumie et la console d'administration.\n"
        "Les données sont enregistrées dans %s.\n"
        "\n"
        "  (sans option)  ouvre la fenêtre\n"
        "  --help         affiche cette aide\n"
        "  --version      affiche la version\n"
        "  --backup FICHIER.zip\n"
        "                 écrit la sauvegarde complète du dossier de données dans\n"
        "                 FICHIER.zip, sans ouvrir de fenêtre\n"
        "  --restore FICHIER.zip\n"
        "                 restaure une sauvegarde complète dans le dossier de données,\n"
        "                 s'il n'existe pas encore ou s'il est vide\n",
        plumora::DataFolder::of_home(plumora::home_folder()).root().string().c_str());
}

constexpr std::string_view archive_name = "le nom d'un fichier .zip";
// answer_command_line compares these names, so a new entry needs its own branch there: a name that
// is not --version, --help or --backup runs the restore.
constexpr plumora::CommandOption options[] = {
    {.name = "--help", .alias = "-h"},
    {.name = "--version"},
    {.name = "--backup", .value = archive_name},
    {.name = "--restore", .value = archive_name},
};

// Answered before Qt starts, so that they work in a terminal without a display.
std::optional<int> answer_command_line(int argc, char** argv) {
    const plumora::CommandChoice choice = plumora::read_command_line(argc, argv, options);
    // A misused command line gives 2, which a script can tell from the 1 of a refused backup or
    // restore.
    if (!choice.usage_error.empty()) {
        std::fputs(plumora::usage_error_text("plumora", choice.usage_error).c_str(), stderr);
        return 2;
    }
    // No option is no error: the empty result sends main on to the window.
    if (!choice.option) return std::nullopt;
    const std::string_view option = choice.option->name;
    if (option == "--version") {
        std::printf("plumora %s\n", plumora::version);
        return 0;
    }
    if (option == "--help") {
        print_help();
        return 0;
    }
    const std::filesystem::path data = plumora::DataFolder::of_home(plumora::home_folder()).root();
    const std::filesystem::path archive = plumora::utf8_path(choice.value);
    return option == "--backup" ? run_backup_command(data, archive, plumora::version)
                                : run_restore_command(data, archive);
}

}  // namespace

int main(int argc, char** argv) {
    // The test is whether there is a status, not its value: the 0 of --help ends the program here
    // too.
    if (const std::optional<int> status = answer_command_line(argc, argv)) return *status;
    QApplication app(argc, argv);
    set_up_application(app);
    // The window keeps a reference to the platform, so the platform is declared first and
    // destroyed after it.
    QtPlatform platform;
    Plumora window(platform);
    // The window has already said why it could not start, so the event loop is not entered.
    if (!window.started()) return 1;
    window.show();
    return app.exec();
}
