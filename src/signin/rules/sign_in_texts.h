// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace plumora {

// The sign-in's own words, which every way in (the window, the terminal's
// plumie --user) gives alike. All French, whatever the interface language.
inline constexpr std::string_view no_account_text =
    "Aucun compte existant. Veuillez créer un compte d'abord.";
inline constexpr std::string_view wrong_credentials_text = "Nom d'utilisateur ou mot de passe incorrect!";
inline constexpr std::string_view unreadable_password_text =
    "Le mot de passe enregistré pour ce compte est illisible : la connexion est refusée.\n\n"
    "Signalez-le à l'administrateur.";
inline constexpr std::string_view locked_title = "Application bloquée";
inline constexpr std::string_view locked_text = "Votre accès a été bloqué par l'administration.";

}  // namespace plumora
