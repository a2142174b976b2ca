// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace plumora::bot {

// The rules that answer with one of several sheets pick it by further
// keywords of the lower-cased question, tried in order, with a general sheet
// when none occurs.
std::string_view mountain_sheet(std::string_view lower);
std::string_view geometry_sheet(std::string_view lower);
std::string_view figure_of_speech_sheet(std::string_view lower);

}  // namespace plumora::bot
