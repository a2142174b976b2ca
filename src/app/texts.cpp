#include "app/texts.h"

#include "workspace/rules/subject_names.h"

namespace {

struct Row {
    const char* key;
    const char* fr;
    const char* en;
    const char* es;
    const char* de;
};

constexpr Row label_rows[] = {
    {"u", "Utilisateur", "Username", "Usuario", "Benutzername"},
    {"p", "Mot de passe", "Password", "Contraseña", "Passwort"},
    {"b", "Connexion", "Log in", "Iniciar sesión", "Anmelden"},
    {"m", "Menu principal", "Main menu", "Menú principal", "Hauptmenü"},
    {"s", "⚙️ Paramètres", "⚙️ Settings", "⚙️ Ajustes", "⚙️ Einstellungen"},
    {"i", "📥 Importer", "📥 Import", "📥 Importar", "📥 Importieren"},
    {"add", "+ Ajouter", "+ Add", "+ Añadir", "+ Hinzufügen"},
    {"empty", "Aucun fichier ici !", "No files here !", "¡No hay archivos aquí!",
     "Keine Dateien hier!"},
    {"notes", "📝 Carnet de Notes", "📝 Gradebook", "📝 Cuaderno de notas", "📝 Notenheft"},
    {"agenda", "📅 Agenda", "📅 Agenda", "📅 Agenda", "📅 Agenda"},
    {"plumchat", "💬 PlumChat", "💬 PlumChat", "💬 PlumChat", "💬 PlumChat"},
    {"create_account", "Créer un compte", "Create account", "Crear cuenta", "Konto erstellen"},
    {"birth_year", "Année de naissance", "Birth year", "Año de nacimiento", "Geburtsjahr"},
    {"next", "Suivant", "Next", "Siguiente", "Weiter"},
    {"skip", "Passer", "Skip", "Omitir", "Überspringen"},
    {"logout", "Déconnexion", "Log out", "Cerrar sesión", "Abmelden"},
    {"remember", "Se souvenir de moi", "Remember me", "Recuérdame", "Angemeldet bleiben"},
};

const char* column(const Row& row, int language) {
    const char* columns[] = {row.fr, row.en, row.es, row.de};
    return columns[language];
}

}  // namespace

QHash<QString, LanguageTexts> build_text_table() {
    QHash<QString, LanguageTexts> table;
    for (int language = 0; language < interface_languages.size(); ++language) {
        LanguageTexts& texts = table[interface_languages[language]];
        for (const Row& row : label_rows)
            texts.labels.insert(row.key, QString::fromUtf8(column(row, language)));
        for (const plumora::SubjectName& name : plumora::subject_names)
            texts.subjects.append({QString::fromUtf8(name.stored.data(), name.stored.size()),
                                   QString::fromUtf8(name.shown[language].data(), name.shown[language].size())});
    }
    return table;
}
