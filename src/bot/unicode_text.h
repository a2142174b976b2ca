// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace plumora::bot {

// Drops leading and trailing Unicode White_Space (ASCII blanks and controls
// \t \n \v \f \r, U+0085, no-break and ideographic spaces, line and paragraph
// separators): the same set the window's entry trims, so a question typed
// there and one piped into the terminal tool read alike. Bytes that are not
// valid UTF-8 are never white space and stop the trimming.
std::string_view trim_white_space(std::string_view text);

// The position after the run of that same white space starting at `pos`
// (`pos` itself when there is none), so that white space between words or
// tokens is the set the trimming removes.
std::size_t skip_white_space(std::string_view text, std::size_t pos);

// The position before the run of that same white space ending at `pos`.
std::size_t skip_white_space_back(std::string_view text, std::size_t pos);

// Whether the character that ends just before `pos` (or begins at `pos`) is
// a letter: a character of a Unicode letter category. The start and the end
// of the text are not letters, nor are digits, marks, apostrophes, hyphens,
// blanks or punctuation, nor bytes that are not valid UTF-8.
bool letter_before(std::string_view text, std::size_t pos);
bool letter_at(std::string_view text, std::size_t pos);

// The run of letters that begins at `pos` (empty when none does).
std::string_view word_at(std::string_view text, std::size_t pos);

// The full Unicode lower-case mapping, independent of the user's locale
// («ÉNERGIE» -> "énergie", a final capital sigma -> "ς"). Invalid UTF-8
// comes back with each bad sequence replaced by U+FFFD.
std::string lower_case(std::string_view text);

// First character upper-cased, the others lower-cased ("états-unis" ->
// "États-unis"), as the bot names the country or tense it found.
std::string capitalise(std::string_view text);

}  // namespace plumora::bot
