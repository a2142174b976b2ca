// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace plumora {

// The names the screens show for stored subject names, in each interface
// language in the order of the language menu (Français, English, Español,
// Deutsch); a name not listed is shown as stored.
struct SubjectName {
    std::string_view stored;
    std::array<std::string_view, 4> shown;
};

inline constexpr SubjectName subject_names[] = {
    {"Maths", {"Maths", "Math", "Matemáticas", "Mathematik"}},
    {"Français", {"Français", "French", "Francés", "Französisch"}},
    {"Anglais", {"Anglais", "English", "Inglés", "Englisch"}},
    {"Histoire", {"Histoire", "History", "Historia", "Geschichte"}},
    {"Géographie", {"Géographie", "Geography", "Geografía", "Geographie"}},
    {"Techno", {"Techno", "Technology", "Tecnología", "Technik"}},
    {"Arts", {"Arts", "Arts", "Arte", "Kunst"}},
    {"Musique", {"Musique", "Music", "Música", "Musik"}},
    {"Euro", {"Physique-Chimie", "Physics-Chemistry", "física-química", "Physik-Chemie"}},
    {"Plumie", {"Plumie", "Plumie", "Plumie", "Plumie"}},
};

// The French interface's name for `stored`.
std::string french_subject_name(std::string_view stored);

}  // namespace plumora
