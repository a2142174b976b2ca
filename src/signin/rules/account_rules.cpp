// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/rules/account_rules.h"

#include <charconv>

#include "store/paths.h"

namespace plumora {

namespace {

// Decides whether a new account may be created, and lists the birth years to choose from. The
// checks run in a fixed order and the first that fails gives the message, so later ones can rely
// on earlier ones. Nothing is stored or changed here: the accounts and the current year are passed
// in, so the same request can be checked again against fresher accounts.
constexpr int newest_birth_year = 2016, oldest_birth_year = 1949;
constexpr int minimum_age = 10;

}  // namespace

std::vector<std::string> birth_year_choices() {
    std::vector<std::string> years;
    // Both ends are included, which gives 2016 - 1949 + 1 = 68 entries.
    for (int year = newest_birth_year; year >= oldest_birth_year; --year)
        years.push_back(std::to_string(year));
    return years;
}

std::optional<int> read_birth_year(std::string_view year_text) {
    int year = 0;
    const char* end = year_text.data() + year_text.size();
    const auto [stop, error] = std::from_chars(year_text.data(), end, year);
    // The whole text must be used up: "2010a" stops at the "a" and is refused, as are an empty
    // text and a number too large for an int.
    if (error != std::errc() || stop != end) return std::nullopt;
    return year;
}

std::optional<std::string> account_refusal(const AccountRequest& request, const json::Object& users,
                                           int current_year) {
    // Tested before the year is read, since "20--" would stop at the first dash and get the
    // message for an invalid year.
    if (request.year_text == unchosen_birth_year) return "Veuillez choisir une année valide.";
    if (request.name.empty() || request.password.empty()) return "Veuillez remplir tous les champs.";
    const std::optional<int> year = read_birth_year(request.year_text);
    if (!year) return "Année de naissance invalide.";
    if (!is_path_safe(request.name))
        return "Ce nom d'utilisateur ne peut pas servir de nom de dossier : il ne doit contenir "
               "ni « / » ni « \\ » et ne peut pas être « . » ou « .. ».";
    // The path check must come first: with a "/" in the name, filename() would keep just the part
    // after it.
    const std::string folder = user_folder({}, request.name).filename().string();
    // Lengths are in bytes. The folder's size less the name's is what the prefix takes, 5 for
    // "user_", and the message subtracts it from the limit.
    if (!fits_in_one_entry(folder))
        return "Ce nom d'utilisateur est trop long pour servir de nom de dossier : " +
               std::to_string(longest_entry_name - (folder.size() - request.name.size())) +
               " octets au plus (une lettre accentuée en compte deux). Choisissez un nom plus court.";
    if (request.name == "Admin" || users.contains(request.name)) return "Nom d'utilisateur déjà pris.";
    // Widened before subtracting, because a very negative year would overflow an int. In 2025, a
    // birth year of 2016 gives 9 and is refused; 2015 gives 10 and passes.
    if (static_cast<long long>(current_year) - *year < minimum_age)
        return "Vous devez avoir au moins 10 ans.";
    return std::nullopt;
}

}  // namespace plumora
