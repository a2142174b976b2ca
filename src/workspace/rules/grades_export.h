// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "store/grade.h"

namespace plumora::grades {

// The grades in list order as RFC 4180 CSV in UTF-8 (CRLF, fields quoted when
// they hold a comma, a quote or a line break), headed
// "date,matière,note,sur,note sur 20,Coefficient". The mark out of 20 has two
// decimals and is empty for a grade left out of the averages; a value that is
// not a finite number is left empty too. The coefficient is last, so that the
// columns before it stay where they were, with a point ("2.5"; 1 where none
// is stored) as the other numbers have.
std::string grades_csv(const std::vector<Grade>& grades);

}  // namespace plumora::grades
