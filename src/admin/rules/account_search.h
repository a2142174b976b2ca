// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace plumora {

// The form in which the panel's search compares names: case folded, accents
// and every other combining mark dropped, so that « Éloïse », "ELOISE" and
// "eloise" are alike.
std::string search_form(std::string_view text);

// Whether the account `name` answers the search field's `query`: the query,
// blanks around it left out, within the name, both in search form. An empty
// query is answered by every name.
bool name_matches(std::string_view name, std::string_view query);

}  // namespace plumora
