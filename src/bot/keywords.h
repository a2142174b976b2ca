// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <string_view>

namespace plumora::bot {

// A keyword of the cascade counts where it begins a word of the lower-case
// question: the character before it is not a letter. One of one or two
// letters must also end the word, so that "gravit" finds «gravitation» and
// "puissance" «puissances», while "pi" is not found in «capitale» nor "ph"
// in «métaphore». A side of a keyword that is not a letter ("?", the "(" of
// "sqrt(") asks nothing of its neighbour.
bool has_keyword(std::string_view lower, std::string_view keyword);
bool has_any_keyword(std::string_view lower, std::initializer_list<std::string_view> keywords);

// A word that must stand whole: no letter touches it on either side ("m" in
// «5 m», «5m» and «(m)», not in «cm»).
bool has_whole_word(std::string_view lower, std::string_view word);

// A plain substring, anywhere, inside words too.
bool contains(std::string_view text, std::string_view part);

}  // namespace plumora::bot
