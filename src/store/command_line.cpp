// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/command_line.h"

namespace plumora {

namespace {

const CommandOption* find_option(std::string_view argument, std::span<const CommandOption> options) {
    for (const CommandOption& option : options)
        if (argument == option.name || (!option.alias.empty() && argument == option.alias)) return &option;
    return nullptr;
}

std::string quoted(std::string_view text) { return "« " + std::string(text) + " »"; }

// A lone "-" is the usual name of the standard input, not an option.
std::string not_taken(std::string_view argument) {
    const bool looks_like_option = argument.size() > 1 && argument.starts_with('-');
    return (looks_like_option ? "option inconnue " : "argument inattendu ") + quoted(argument);
}

CommandChoice refused(std::string reason) { return {nullptr, {}, std::move(reason)}; }

}  // namespace

CommandChoice read_command_line(int argc, const char* const* argv, std::span<const CommandOption> options) {
    if (argc <= 1) return {};
    const std::string_view first = argv[1];
    const CommandOption* option = find_option(first, options);
    if (!option) return refused(not_taken(first));
    int next = 2;
    std::string value;
    if (!option->value.empty()) {
        // An option in the value's place means the value was forgotten.
        if (argc <= next || find_option(argv[next], options))
            return refused("l'option " + quoted(first) + " attend " + std::string(option->value));
        value = argv[next++];
    }
    if (argc > next) {
        const std::string_view extra = argv[next];
        if (find_option(extra, options))
            return refused("une seule option à la fois : " + quoted(first) + " ou " + quoted(extra));
        return refused(not_taken(extra));
    }
    return {option, std::move(value), {}};
}

std::string usage_error_text(std::string_view program, std::string_view reason) {
    return std::string(program) + " : " + std::string(reason) + "\nVoir « " + std::string(program) +
           " --help ».\n";
}

}  // namespace plumora
