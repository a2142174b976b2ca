/*
 * Answers the command line and, when no argument was given, opens the window. answer_command_line
 * returns an exit status once it has dealt with the arguments, or nothing to let main go on to Qt.
 * A malformed command line ends with 2, a backup or restore with that command's own status, and a
 * window that could not start with 1.
 */
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/backup_command.h"
#include "app/application_setup.h"
#include "app/plumora.h"
#include "plumora_version.h"
#include "store/data_folder.h"
#include "store/paths.h"
#include "ui/qt_platform.h"

namespace {

// `out` is standard output when help was asked for and standard error after a bad command line.
// The data folder shown is worked out from the home folder at each call.
void print_usage(std::FILE* out) {
    std::fprintf(out,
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

bool is_option(std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "--version";
}

bool is_archive_option(std::string_view argument) {
    return argument == "--backup" || argument == "--restore";
}

// Answered before Qt starts, so that they work in a terminal without a display.
std::optional<int> answer_command_line(int argc, char** argv) {
    if (argc == 1) return std::nullopt;
    const std::string_view first = argv[1];
    if (argc == 2 && is_option(first)) {
        if (first == "--version")
            std::printf("plumora %s\n", plumora::version);
        else
            print_usage(stdout);
        return 0;
    }
    if (argc == 3 && is_archive_option(first)) {
        const std::filesystem::path data = plumora::DataFolder::of_home(plumora::home_folder()).root();
        const std::filesystem::path archive = plumora::utf8_path(argv[2]);
        return first == "--backup" ? run_backup_command(data, archive, plumora::version)
                                   : run_restore_command(data, archive);
    }
    if (argc == 2 && is_archive_option(first)) {
        std::fprintf(stderr, "plumora : l'option « %s » attend le nom d'un fichier .zip\n\n", argv[1]);
        print_usage(stderr);
        return 2;
    }
    // A known option gets here only with too many arguments, so argv[2] exists: `--version foo`
    // names foo. Otherwise the first argument is the one not understood.
    const std::string_view unexpected = is_option(first) || is_archive_option(first) ? argv[2] : first;
    std::fprintf(stderr, "plumora : %s « %.*s »\n\n",
                 unexpected.starts_with('-') ? "option inconnue" : "argument inattendu",
                 static_cast<int>(unexpected.size()), unexpected.data());
    print_usage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = answer_command_line(argc, argv)) return *status;
    QApplication app(argc, argv);
    set_up_application(app);
    // Declared before the window, so it is destroyed after it: the window's DataFiles holds a
    // reference to the platform.
    QtPlatform platform;
    Plumora window(platform);
    // The constructor returns early, after showing a box, when for example the settings or users
    // file cannot be loaded; the event loop is then not entered.
    if (!window.started()) return 1;
    window.show();
    return app.exec();
}
