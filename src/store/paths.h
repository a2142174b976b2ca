// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace plumora {

// The operating-system user's home folder (HOME, else the password database);
// empty when neither knows it.
std::filesystem::path home_folder();

// <home>/Documents/Plumora, built literally.
std::filesystem::path data_folder(const std::filesystem::path& home);

// <data folder>/user_<name>; touches nothing on disk.
std::filesystem::path user_folder(const std::filesystem::path& data, std::string_view user_name);

// A name read from a file (UTF-8) as a path, whatever the system's encoding.
std::filesystem::path utf8_path(std::string_view text);

// Whether `path`, once links and ".." are resolved as far as it exists, is
// `folder` itself or lies anywhere inside it.
bool is_inside_folder(const std::filesystem::path& folder, const std::filesystem::path& path);

// Not empty, no '/' nor '\' nor NUL, neither "." nor "..".
bool is_path_safe(std::string_view name);

// The longest name, in bytes, that a folder entry may have on the file systems
// the program runs on.
inline constexpr std::size_t longest_entry_name = 255;

// Whether `entry` (a whole folder entry name, such as "user_" and a user name)
// is short enough to be created.
inline bool fits_in_one_entry(std::string_view entry) { return entry.size() <= longest_entry_name; }

}  // namespace plumora
