// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texts.h"

#include "workspace/rules/subject_names.h"

namespace {

// Builds one set of texts per interface language from rows that hold four translations. The
// position in interface_languages selects the column, so that list must keep the order fr, en, es,
// de: language 2 reads row.es. A fifth language needs a further column here.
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
        // The same index selects the subject's shown name, while the stored name stays the same in
        // all languages.
        for (const plumora::SubjectName& name : plumora::subject_names)
            texts.subjects.append(
                {QString::fromUtf8(name.stored.data(), name.stored.size()),
                 QString::fromUtf8(name.shown[language].data(), name.shown[language].size())});
    }
    return table;
}
