// SPDX-License-Identifier: GPL-3.0-or-later
// plumie: the homework bot in a terminal, for pupils who like one and for
// scripts. It answers with the very function the window uses, and with
// --user from that pupil's own agenda and grades, as the window does.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "bot/cascade.h"
#include "bot/unicode_text.h"
#include "bot/welcome_text.h"
#include "plumie_pupil/pupil_rule.h"
#include "plumora_version.h"
#include "pupil_session.h"
#include "store/json.h"
#include "workspace/rules/subject_names.h"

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
    "  plumie --user NOM [--jsonl | QUESTION...]\n"
    "                      de même, en répondant aussi sur l'agenda et les notes de\n"
    "                      l'élève NOM, après son mot de passe (caché au terminal ;\n"
    "                      sinon la première ligne de l'entrée standard) ; ses\n"
    "                      fichiers sont seulement lus\n"
    "  plumie --help       affiche cette aide\n"
    "  plumie --version    affiche la version\n"
    "  plumie -- QUESTION  pour une question qui commence par « -- »\n";

using plumora::bot::PupilRule;

std::string answer_to(std::string_view query, const PupilRule& pupil) {
    return plumora::bot::compute_response(query, plumora::bot::pick_uniformly, pupil);
}

// Like the window: the pupil sees the welcome, then a prompt per question;
// blank lines are skipped. Without a terminal only the answers are written.
void answer_lines(const PupilRule& pupil) {
    const bool terminal = isatty(STDIN_FILENO) == 1;
    if (terminal) std::cout << plumora::bot::welcome_text;
    std::string line;
    while (true) {
        if (terminal) std::cout << "Vous: " << std::flush;
        if (!std::getline(std::cin, line)) break;
        const std::string_view query = plumora::bot::trim_white_space(line);
        if (query.empty()) continue;
        std::cout << answer_to(query, pupil) << "\n\n" << std::flush;
    }
    if (terminal) std::cout << '\n';
}

// One output line per input line, so a script can pair them up; flushed at
// once so it can wait for each answer.
void answer_json_lines(const PupilRule& pupil) {
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string_view query = plumora::bot::trim_white_space(line);
        if (query.empty()) {
            std::cout << "null\n";
        } else {
            std::cout << plumora::json::quote(answer_to(query, pupil)) << '\n';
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

// What the pupil's rule reads while it answers: the session's files, with
// today on the system's clock at each question.
class SignedInRule {
public:
    explicit SignedInRule(PupilSession session) : session_(std::move(session)) {}

    PupilRule rule() const {
        return [this](const plumora::bot::Query& q) {
            const plumora::DateTime now = system_now();
            return plumora::plumie::pupil_rule(pupil_, {now.year, now.month, now.day})(q);
        };
    }

private:
    PupilSession session_;
    const plumora::plumie::Pupil pupil_{
        session_.workspace.tiles, session_.workspace.grades,
        [this] { return plumora::plumie::read_agenda(session_.user_folder); },
        [](const std::string& stored) { return plumora::french_subject_name(stored); }};
};

// What the arguments after the options ask: questions from standard input,
// as lines or JSON lines, or the one question they make.
struct Questions {
    enum class From { Lines, JsonLines, Arguments };
    From from = From::Lines;
    std::string question;
};

// Nothing, with the usage error in `error`, when they ask nothing sensible.
std::optional<Questions> read_questions(std::vector<std::string_view> args, std::string& error) {
    if (args.empty()) return Questions{};
    if (args.front() == "--jsonl") {
        if (args.size() == 1) return Questions{Questions::From::JsonLines, {}};
        error = "l'option --jsonl s'emploie seule";
        return std::nullopt;
    }
    if (args.front() == "--") {
        args.erase(args.begin());
    } else if (args.front().starts_with("--")) {
        error = "option inconnue " + std::string(args.front());
        return std::nullopt;
    }
    return Questions{Questions::From::Arguments, joined(args)};
}

void answer(const Questions& questions, const PupilRule& pupil) {
    switch (questions.from) {
    case Questions::From::Lines: answer_lines(pupil); return;
    case Questions::From::JsonLines: answer_json_lines(pupil); return;
    case Questions::From::Arguments: {
        // A blank question gets no answer, as in the window.
        const std::string_view query = plumora::bot::trim_white_space(questions.question);
        if (!query.empty()) std::cout << answer_to(query, pupil) << '\n';
        return;
    }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty()) {
        const std::string_view first = args.front();
        if (first == "--help" || first == "-h" || first == "--version") {
            if (args.size() > 1) return usage_error("l'option " + std::string(first) + " s'emploie seule");
            if (first == "--version") std::cout << "plumie " << plumora::version << '\n';
            else
                std::cout << usage;
            return 0;
        }
    }
    const bool signing_in = !args.empty() && args.front() == "--user";
    if (signing_in && args.size() < 2) return usage_error("l'option --user attend le nom d'un élève");
    if (signing_in) args.erase(args.begin(), args.begin() + 2);
    std::string error;
    const std::optional<Questions> questions = read_questions(args, error);
    if (!questions) return usage_error(error);
    if (!signing_in) {
        answer(*questions, plumora::plumie::signed_out_rule());
        return 0;
    }

    std::string problem;
    std::optional<PupilSession> session = sign_in_pupil(argv[2], problem);
    if (!session) {
        std::cerr << "plumie : " << problem << '\n';
        return 1;
    }
    const SignedInRule signed_in(std::move(*session));
    answer(*questions, signed_in.rule());
    return 0;
}
