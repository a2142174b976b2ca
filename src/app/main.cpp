#include <QApplication>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/desktop_identity.h"
#include "app/plumora.h"
#include "plumora_version.h"
#include "store/paths.h"
#include "ui/look.h"
#include "ui/qt_platform.h"
#include "ui/toolkit_french.h"

namespace {

void print_usage(std::FILE* out) {
    std::fprintf(out,
                 "Utilisation : plumora [--help | --version]\n"
                 "\n"
                 "Ouvre Plumora, le travail scolaire d'un élève en un seul endroit : matières,\n"
                 "agenda, notes, discussion, l'assistant Plumie et la console d'administration.\n"
                 "Les données sont enregistrées dans %s.\n"
                 "\n"
                 "  (sans option)  ouvre la fenêtre\n"
                 "  --help         affiche cette aide\n"
                 "  --version      affiche la version\n",
                 plumora::data_folder(plumora::home_folder()).string().c_str());
}

bool is_option(std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "--version";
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
    const std::string_view unexpected = is_option(first) ? argv[2] : first;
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
    present_to_desktop(app);
    look::apply(app);
    install_toolkit_french(app);
    QtPlatform platform;
    Plumora window(platform);
    if (!window.started()) return 1;
    window.show();
    return app.exec();
}
