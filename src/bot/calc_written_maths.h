// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace plumora::bot::calc {

// A question written the way a French pupil writes maths, put into the
// calculator's language: «Calcule 2,5 × 4 =» becomes "2.5*4", «10 000 + 5!»
// "10000 + factorial(5)", «15 % de 80» "(15*80/100)". In turn:
// - a leading «combien font», «combien fait», «calculer», «calcule» or
//   «calcul» (any case, ending a word) and trailing "=", "?" and blanks go;
// - a blank or no-break space between groups of three digits goes;
// - a comma between two digits is a decimal point, except where the nearest
//   parenthesis around it is a function call's ("gcd(12,18)");
// - "x" and ":" between two numbers multiply and divide;
// - «P % de N» is P times N divided by 100;
// - "×" and "·" multiply, "÷" divides, "−" is a minus, "^" a power;
// - "!" after a whole number is its factorial;
// - "²" and "³" after a number or ")" are powers 2 and 3;
// - "√" before a number, a signed number or "(" is a square root.
// Whether the outcome is an expression at all is the calculator's to say.
std::string from_written_maths(std::string_view typed);

}  // namespace plumora::bot::calc
