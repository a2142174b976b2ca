// plumie: the homework bot in a terminal, for pupils who like one and for
// scripts. It answers with the very function the window uses.
#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bot/cascade.h"
#include "bot/unicode_text.h"
#include "bot/welcome_text.h"
#include "plumora_version.h"
#include "store/json.h"

namespace {

constexpr std::string_view usage =
    "Plumie, l'assistant scolaire, dans le terminal.\n"
    "\n"
    "Utilisation :\n"
    "  plumie QUESTION...  répond à la question (les mots sont joints par des espaces)\n"
    "  plumie              lit les questions ligne par ligne sur l'entrée standard et\n"
    "                      écrit chaque réponse suivie d'une ligne vide\n"
    "  plumie --jsonl      lit une question par ligne et écrit pour chacune sa réponse\n"
    "                      en une chaîne JSON sur une ligne (null pour une ligne vide)\n"
    "  plumie --help       affiche cette aide\n"
    "  plumie --version    affiche la version\n"
    "  plumie -- QUESTION  pour une question qui commence par « -- »\n";

// Like the window: the pupil sees the welcome, then a prompt per question;
// blank lines are skipped. Without a terminal only the answers are written.
void answer_lines() {
    const bool terminal = isatty(STDIN_FILENO) == 1;
    if (terminal) std::cout << plumora::bot::welcome_text;
    std::string line;
    while (true) {
        if (terminal) std::cout << "Vous: " << std::flush;
        if (!std::getline(std::cin, line)) break;
        const std::string_view query = plumora::bot::trim_white_space(line);
        if (query.empty()) continue;
        std::cout << plumora::bot::compute_response(query) << "\n\n" << std::flush;
    }
    if (terminal) std::cout << '\n';
}

// One output line per input line, so a script can pair them up; flushed at
// once so it can wait for each answer.
void answer_json_lines() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string_view query = plumora::bot::trim_white_space(line);
        if (query.empty()) {
            std::cout << "null\n";
        } else {
            std::cout << plumora::json::quote(plumora::bot::compute_response(query)) << '\n';
        }
        std::cout.flush();
    }
}

std::string joined(const std::vector<std::string_view>& words) {
    std::string out;
    for (std::string_view word : words) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

int usage_error(std::string_view what) {
    std::cerr << "plumie : " << what << "\n\n" << usage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        answer_lines();
        return 0;
    }
    const std::string_view first = args.front();
    if (first == "--help" || first == "-h" || first == "--version" || first == "--jsonl") {
        if (args.size() > 1) return usage_error("l'option " + std::string(first) + " s'emploie seule");
        if (first == "--jsonl") {
            answer_json_lines();
        } else if (first == "--version") {
            std::cout << "plumie " << plumora::version << '\n';
        } else {
            std::cout << usage;
        }
        return 0;
    }
    if (first == "--") {
        args.erase(args.begin());
    } else if (first.starts_with("--")) {
        return usage_error("option inconnue " + std::string(first));
    }
    // A blank question gets no answer, as in the window.
    const std::string question = joined(args);
    const std::string_view query = plumora::bot::trim_white_space(question);
    if (!query.empty()) std::cout << plumora::bot::compute_response(query) << '\n';
    return 0;
}
