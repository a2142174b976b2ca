// SPDX-License-Identifier: GPL-3.0-or-later
#include "signin/rules/tutorial_texts.h"

namespace plumora {

// Serves the welcome tutorial from one table that is built on the first call and shared by the
// later ones. Each entry pairs a language's own name with its pages in reading order;
// Tutorial::display_tutorial_step finds the language, then takes a page by its index. Indexes
// start at 0, so the third page is index 2, which is where Tutorial::next_page stops counting. A
// fourth page would never be reached. With two pages, the step to index 2 would fail the screen's
// range check and open the dashboard without recording the tutorial as done.
const std::map<std::string, std::vector<TutorialPage>, std::less<>>& get_tutorial_content() {
    // The keys are compared byte by byte, so a caller must pass the exact UTF-8 name, accents and
    // capital included: "Francais" finds nothing. The map sorts them by those bytes, so walking it
    // gives Deutsch, English, Español, Français, not the order written here. Neighbouring literals
    // are joined with nothing between them, which is why a piece that breaks off in mid-sentence
    // ends with a space, and why a line ends only where "\n" is written. A "\n" standing alone
    // after a finished line makes the blank line between paragraphs.
    static const std::map<std::string, std::vector<TutorialPage>, std::less<>> content = {
        {"Français",
         {{"Bienvenue dans Plumora",
           "Bienvenue dans votre nouvel outil de travail appelé Plumora, proposé par Orvanel, Inc.\n"
           "\n"
           "Cet outil révolutionnaire vous permet en quelques clics de retrouver l'entièreté de vos "
           "fichiers, même dans 1 To de SSD où vous ne vous en repérez plus.\n"
           "\n"
           "Plumora lui le fait avec une grande agilité et oui, chaque problème a sa solution !\n"
           "\n"
           "Conçu spécialement pour les élèves, Plumora centralise tout votre travail scolaire au même "
           "endroit : documents, devoirs, notes et communications. Fini les fichiers perdus, les devoirs "
           "oubliés ou les notes éparpillées dans des cahiers introuvables."},
          {"Vos outils au quotidien",
           "Plumora met à votre disposition plusieurs outils puissants :\n"
           "\n"
           "📁  Matières — Chaque matière possède son propre espace de stockage. Importez vos fichiers (PDF, "
           "images, documents...) directement depuis l'application et retrouvez-les en un instant.\n"
           "\n"
           "📅  Agenda — Notez vos devoirs, contrôles et dates importantes. L'agenda trie automatiquement vos "
           "tâches par date et vous alerte en couleur quand une échéance approche.\n"
           "\n"
           "📝  Carnet de Notes — Enregistrez toutes vos notes et l'application calcule automatiquement votre "
           "moyenne générale et par matière.\n"
           "\n"
           "💬  PlumChat — Un chat local pour discuter en temps réel avec vos camarades connectés sur le même "
           "réseau.\n"
           "\n"
           "🤖  Plumie — Un assistant intelligent intégré qui répond à vos questions scolaires : maths, "
           "sciences, histoire, géographie et bien plus encore."},
          {"C'est parti !",
           "Votre compte est maintenant créé et votre espace personnel est prêt.\n"
           "\n"
           "Quelques conseils pour bien démarrer :\n"
           "\n"
           "→  Cliquez sur une matière pour y importer vos premiers fichiers.\n"
           "→  Ajoutez vos devoirs dans l'Agenda pour ne rien oublier.\n"
           "→  Renseignez vos notes dans le Carnet de Notes pour suivre votre progression.\n"
           "→  Personnalisez vos matières (couleur, nom) depuis les Paramètres ⚙️\n"
           "\n"
           "Plumora évolue avec vous. Bonne organisation et bon travail !"}}},
        {"English",
         {{"Welcome to Plumora",
           "Welcome to your new work tool called Plumora, brought to you by Orvanel, Inc.\n"
           "\n"
           "This revolutionary tool lets you find all your files in just a few clicks, even across a 1 TB "
           "SSD where files get lost in the chaos.\n"
           "\n"
           "Plumora handles it with great efficiency — every problem has a solution!\n"
           "\n"
           "Designed specifically for students, Plumora centralizes all your school work in one place: "
           "documents, homework, grades, and communication. No more lost files, forgotten assignments, or "
           "notes scattered across misplaced notebooks."},
          {"Your Everyday Tools",
           "Plumora gives you several powerful tools:\n"
           "\n"
           "📁  Subjects — Each subject has its own storage space. Import your files (PDFs, images, "
           "documents...) directly from the app and find them instantly.\n"
           "\n"
           "📅  Agenda — Log your homework, tests, and important dates. The agenda automatically sorts tasks "
           "by date and color-alerts you when a deadline is near.\n"
           "\n"
           "📝  Gradebook — Record all your grades and the app automatically calculates your overall and "
           "per-subject average.\n"
           "\n"
           "💬  PlumChat — A local chat to talk in real time with classmates connected on the same network.\n"
           "\n"
           "🤖  Plumie — A built-in smart assistant that answers your school questions: math, science, "
           "history, geography, and much more."},
          {"Let's Go!",
           "Your account is now created and your personal space is ready.\n"
           "\n"
           "A few tips to get started:\n"
           "\n"
           "→  Click on a subject to import your first files.\n"
           "→  Add your assignments to the Agenda so you never forget anything.\n"
           "→  Enter your grades in the Gradebook to track your progress.\n"
           "→  Customize your subjects (color, name) from the Settings ⚙️\n"
           "\n"
           "Plumora grows with you. Stay organized and have a great time!"}}},
        {"Español",
         {{"Bienvenido a Plumora",
           "Bienvenido a tu nueva herramienta de trabajo llamada Plumora, desarrollada por Orvanel, Inc.\n"
           "\n"
           "Esta herramienta revolucionaria te permite encontrar todos tus archivos en pocos clics, incluso "
           "en un SSD de 1 TB donde todo se pierde fácilmente.\n"
           "\n"
           "Plumora lo hace con gran agilidad — ¡cada problema tiene su solución!\n"
           "\n"
           "Diseñada especialmente para estudiantes, Plumora centraliza todo tu trabajo escolar en un mismo "
           "lugar: documentos, tareas, notas y comunicación. Se acabaron los archivos perdidos, las tareas "
           "olvidadas y los apuntes desperdigados en cuadernos que no encuentras."},
          {"Tus herramientas del día a día",
           "Plumora pone a tu disposición varias herramientas potentes:\n"
           "\n"
           "📁  Asignaturas — Cada asignatura tiene su propio espacio de almacenamiento. Importa tus archivos "
           "(PDF, imágenes, documentos...) directamente desde la app.\n"
           "\n"
           "📅  Agenda — Anota tus deberes, exámenes y fechas importantes. La agenda ordena las tareas "
           "automáticamente y te avisa con colores cuando se acerca una fecha.\n"
           "\n"
           "📝  Cuaderno de notas — Registra todas tus calificaciones y la app calcula automáticamente tu "
           "media general y por asignatura.\n"
           "\n"
           "💬  PlumChat — Un chat local para hablar en tiempo real con tus compañeros conectados en la misma "
           "red.\n"
           "\n"
           "🤖  Plumie — Un asistente inteligente integrado que responde tus preguntas escolares: "
           "matemáticas, ciencias, historia, geografía y mucho más."},
          {"¡Vamos!",
           "Tu cuenta ya está creada y tu espacio personal está listo.\n"
           "\n"
           "Algunos consejos para empezar:\n"
           "\n"
           "→  Haz clic en una asignatura para importar tus primeros archivos.\n"
           "→  Añade tus tareas a la Agenda para no olvidar nada.\n"
           "→  Introduce tus notas en el Cuaderno para seguir tu progreso.\n"
           "→  Personaliza tus asignaturas (color, nombre) desde los Ajustes ⚙️\n"
           "\n"
           "Plumora evoluciona contigo. ¡Buena organización y mucho éxito!"}}},
        {"Deutsch",
         {{"Willkommen bei Plumora",
           "Willkommen bei deinem neuen Arbeitstool namens Plumora, entwickelt von Orvanel, Inc.\n"
           "\n"
           "Dieses revolutionäre Tool ermöglicht es dir, all deine Dateien mit wenigen Klicks zu finden — "
           "selbst auf einer 1 TB SSD, auf der man schnell den Überblick verliert.\n"
           "\n"
           "Plumora erledigt das mit großer Effizienz — jedes Problem hat eine Lösung!\n"
           "\n"
           "Speziell für Schülerinnen und Schüler entwickelt, zentralisiert Plumora deine gesamte "
           "Schularbeit an einem Ort: Dokumente, Hausaufgaben, Noten und Kommunikation. Schluss mit "
           "verlorenen Dateien, vergessenen Aufgaben und Notizen in unauffindaren Heften."},
          {"Deine täglichen Werkzeuge",
           "Plumora stellt dir mehrere leistungsstarke Tools zur Verfügung:\n"
           "\n"
           "📁  Fächer — Jedes Fach hat seinen eigenen Speicherbereich. Importiere deine Dateien (PDFs, "
           "Bilder, Dokumente...) direkt aus der App.\n"
           "\n"
           "📅  Agenda — Trage Hausaufgaben, Klassenarbeiten und wichtige Termine ein. Die Agenda sortiert "
           "Aufgaben automatisch nach Datum und warnt dich farblich bei nahenden Fristen.\n"
           "\n"
           "📝  Notenheft — Erfasse alle deine Noten und die App berechnet automatisch deinen Gesamt- und "
           "Fachdurchschnitt.\n"
           "\n"
           "💬  PlumChat — Ein lokaler Chat, um in Echtzeit mit Mitschülern im selben Netzwerk zu "
           "kommunizieren.\n"
           "\n"
           "🤖  Plumie — Ein integrierter intelligenter Assistent, der deine Schulfragen beantwortet: "
           "Mathe, Naturwissenschaften, Geschichte, Geografie und vieles mehr."},
          {"Los geht's!",
           "Dein Konto wurde erstellt und dein persönlicher Bereich ist bereit.\n"
           "\n"
           "Einige Tipps für den Start:\n"
           "\n"
           "→  Klicke auf ein Fach, um deine ersten Dateien zu importieren.\n"
           "→  Trage deine Hausaufgaben in die Agenda ein, damit du nichts vergisst.\n"
           "→  Gib deine Noten ins Notenheft ein, um deinen Fortschritt zu verfolgen.\n"
           "→  Passe deine Fächer (Farbe, Name) in den Einstellungen ⚙️ an.\n"
           "\n"
           "Plumora wächst mit dir. Viel Erfolg und gute Organisation!"}}},
    };
    // The reference stays good until the program's static objects are destroyed, so a caller may
    // hold on to it or to a page inside it. The pages are views onto string literals, which last
    // as long as the program; text built at run time could not be put in a page unless something
    // else kept it alive. The table is const and its initialisation is guarded by the language, so
    // several threads may read it at once. A missing language has to be looked for with find,
    // since operator[] does not work on a const map.
    return content;
}

}  // namespace plumora
