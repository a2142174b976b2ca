// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace plumora::plumie {

// A lower-case question as the pupil's rule reads it, so that «à faire»,
// «a faire» and «à  faire» are one phrase: accents and other marks dropped
// ("é" -> "e", "ç" -> "c", "œ" -> "oe"), the typographic apostrophes ’ and ʼ
// made "'", and each run of white space made one blank.
std::string folded(std::string_view lower);

}  // namespace plumora::plumie
