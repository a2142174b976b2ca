#include "app/texts.h"

namespace {

constexpr TextRow subject_rows[] = {
    {"Maths", "Maths", "Math", "Matemáticas", "Mathematik"},
    {"Français", "Français", "French", "Francés", "Französisch"},
    {"Anglais", "Anglais", "English", "Inglés", "Englisch"},
    {"Histoire", "Histoire", "History", "Historia", "Geschichte"},
    {"Géographie", "Géographie", "Geography", "Geografía", "Geographie"},
    {"Techno", "Techno", "Technology", "Tecnología", "Technik"},
    {"Arts", "Arts", "Arts", "Arte", "Kunst"},
    {"Musique", "Musique", "Music", "Música", "Musik"},
    {"Euro", "Physique-Chimie", "Physics-Chemistry", "física-química", "Physik-Chemie"},
    {"Plumie", "Plumie", "Plumie", "Plumie", "Plumie"},
};

const char* column(const TextRow& row, int language) {
    const char* columns[] = {row.fr, row.en, row.es, row.de};
    return columns[language];
}

}  // namespace

QHash<QString, LanguageTexts> build_text_table(const std::vector<TextRow>& screens_rows) {
    QHash<QString, LanguageTexts> table;
    for (int language = 0; language < interface_languages.size(); ++language) {
        LanguageTexts& texts = table[interface_languages[language]];
        for (const TextRow& row : screens_rows)
            texts.labels.insert(row.key, QString::fromUtf8(column(row, language)));
        for (const TextRow& row : subject_rows)
            texts.subjects.append({QString::fromUtf8(row.key),
                                   QString::fromUtf8(column(row, language))});
    }
    return table;
}
