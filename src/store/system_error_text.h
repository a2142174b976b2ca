// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <system_error>

namespace plumora {

// A short French description of an operating-system failure ("accès refusé",
// "disque plein", ...) for the error boxes, whose wording is French whatever
// the system's language.
std::string system_error_text(const std::error_code& error);
// The same for an `errno` value.
std::string errno_text(int number);

}  // namespace plumora
