// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bot's fixed texts, byte for byte as the pupils see them. Invisible
// emoji variation selectors are written as \uFE0F so that they show here.
#include <array>
#include <string_view>

namespace plumora::bot {

// One key of a lookup table and the text it stands for. Keys are lower case
// and are looked for in the lower-cased question as keywords are (bot/keywords.h).
struct KeyedText {
    // Must be written in lower case with its accents, because the search compares bytes: "e" does
    // not match "é". The key is also shown to the pupil for rivers, populations and translations
    // as it stands, and for capitals and tenses after capitalise. If one key begins another, the
    // longer must come first in its table, or a prefix search would stop at the shorter.
    std::string_view key;
    // What it holds depends on the table. For capitals, rivers, populations and translations it is
    // a fragment set into a pattern; for tenses it is the lines below the title; for events and
    // figures it is the whole answer but for the "Plumie: " prefix. It views a string literal,
    // which lives as long as the program, and the rules copy it into the strings they return.
    std::string_view text;
};

}  // namespace plumora::bot

namespace plumora::bot::tables {

// Answer patterns: each {name} is replaced by its value.
inline constexpr std::string_view capital_answer =
    "Plumie: La capitale de {country} est {capital} 🏛\uFE0F";
// The names in braces must match, to the letter and the space, those that the function
// river_answer passes to fill; a name missing here would make fill throw. The key goes in
// uncapitalised: "france" gives "Plumie: Fleuves de france : La Seine (Paris), ...".
inline constexpr std::string_view river_answer = "Plumie: Fleuves de {key} : {river text}";
// The words around the second name belong to the pattern, so an entry of `populations` holds just
// the quantity. For the key "usa", "{key}" becomes "usa" and "{population text}" becomes "335
// millions".
inline constexpr std::string_view population_answer =
    "Plumie: Population ({key}) : environ {population text} habitants.";
// Only the title line of the answer. conjugation_answer adds the line break and the entry's two
// lines itself, so a break at the end of this pattern would leave an empty line between them.
inline constexpr std::string_view tense_answer = "Plumie: {tense} ✏\uFE0F";
// The quotes are part of the pattern, so neither keys nor texts bring their own: "merci" gives
// "Plumie: 'merci' en anglais = 'Thank you'". An apostrophe inside a key, as in "s'il vous plaît",
// is plain text and needs no escaping.
inline constexpr std::string_view translation_answer = "Plumie: '{key}' en anglais = '{English text}'";

// What the lookup rules say when no key occurs.
inline constexpr std::string_view capital_help =
    "Plumie: Je connais les capitales de plus de 50 pays !\n"
    "  Demandez par exemple : 'Quelle est la capitale de l'Espagne ?'";
// A complete answer, prefix included, returned as it stands when no region key occurs. It is not
// among the texts that is_help_text knows, so compute_response returns it at once and asks neither
// the written-maths rule nor the pupil's rule. Like the other texts it ends without a line break,
// as compute_response promises.
inline constexpr std::string_view river_default =
    "Plumie: Principaux fleuves du monde :\n"
    "  • Le Nil (Afrique) : 6 650 km\n"
    "  • L'Amazone (Amérique du Sud) : 6 400 km\n"
    "  • Le Yangtsé (Chine) : 6 300 km\n"
    "  • La Loire (France) : 1 013 km (le plus long de France)";
// Repeats the figure of the "monde" entry in `populations`, so the two have to be changed
// together. Otherwise «population» alone and «population du monde» would give different numbers.
// It too counts as a real answer and does not yield to later rules.
inline constexpr std::string_view population_default =
    "Plumie: Population mondiale : environ 8,1 milliards d'habitants (2024).";
// The last two literals join into a single line, so the "| " that ends the first of them is what
// separates «Subjonctif» from «Impératif». The eight names are those of the keys in `tenses`, in
// the same order; a tense added to that table should be added here as well, or pupils will not see
// it offered.
inline constexpr std::string_view tense_default =
    "Plumie: Temps de conjugaison principaux :\n"
    "  Présent | Imparfait | Passé composé | Passé simple | Futur simple | Conditionnel | Subjonctif | "
    "Impératif";
// One of the three texts that is_help_text compares in full. compute_response holds it back and
// gives it only when neither the written-maths rule nor the pupil's rule has an answer.
// translation_answer must therefore return it without adding anything: even one more character
// would make it count as a real answer.
inline constexpr std::string_view translation_help =
    "Plumie: Posez votre question de traduction ainsi : 'Comment dit-on bonjour en anglais ?'";

// Tried in this order: the first key found wins, so order matters.
// country key -> capital
inline constexpr std::array<KeyedText, 52> capitals{{
    {"france", "Paris"},
    {"espagne", "Madrid"},
    {"italie", "Rome"},
    {"allemagne", "Berlin"},
    {"portugal", "Lisbonne"},
    {"belgique", "Bruxelles"},
    {"angleterre", "Londres"},
    {"royaume-uni", "Londres"},
    {"japon", "Tokyo"},
    {"chine", "Pékin"},
    {"usa", "Washington D.C."},
    {"états-unis", "Washington D.C."},
    {"canada", "Ottawa"},
    {"australie", "Canberra"},
    {"russie", "Moscou"},
    {"brésil", "Brasilia"},
    {"inde", "New Delhi"},
    {"mexique", "Mexico"},
    {"suisse", "Berne"},
    {"autriche", "Vienne"},
    {"pays-bas", "Amsterdam"},
    {"suède", "Stockholm"},
    {"norvège", "Oslo"},
    {"danemark", "Copenhague"},
    {"finlande", "Helsinki"},
    {"pologne", "Varsovie"},
    {"grèce", "Athènes"},
    {"turquie", "Ankara"},
    {"maroc", "Rabat"},
    {"algérie", "Alger"},
    {"tunisie", "Tunis"},
    {"égypte", "Le Caire"},
    {"sénégal", "Dakar"},
    {"nigeria", "Abuja"},
    {"afrique du sud", "Pretoria"},
    {"kenya", "Nairobi"},
    {"éthiopie", "Addis-Abeba"},
    {"argentine", "Buenos Aires"},
    {"chili", "Santiago"},
    {"colombie", "Bogotá"},
    {"pérou", "Lima"},
    {"venezuela", "Caracas"},
    {"corée du sud", "Séoul"},
    {"iran", "Téhéran"},
    {"irak", "Bagdad"},
    {"arabie saoudite", "Riyad"},
    {"israel", "Jérusalem"},
    {"ukraine", "Kiev"},
    {"roumanie", "Bucarest"},
    {"hongrie", "Budapest"},
    {"tchéquie", "Prague"},
    {"slovaquie", "Bratislava"},
}};

// region key -> its rivers
inline constexpr std::array<KeyedText, 4> rivers{{
    {"france", "La Seine (Paris), la Loire (le plus long), le Rhône, la Garonne"},
    {"europe", "Le Rhin, le Danube (le plus long d'Europe), la Volga, la Loire"},
    {"monde", "L'Amazone (le plus grand débit), le Nil (le plus long), le Congo, le Yangtsé"},
    {"afrique", "Le Nil (le plus long du monde), le Congo, le Niger, le Zambèze"},
}};

// key -> population
inline constexpr std::array<KeyedText, 6> populations{{
    {"monde", "8,1 milliards"},
    {"france", "68 millions"},
    {"chine", "1,4 milliard"},
    {"inde", "1,4 milliard"},
    {"usa", "335 millions"},
    {"brésil", "215 millions"},
}};

// tense key -> its two explaining lines
inline constexpr std::array<KeyedText, 8> tenses{{
    {"présent",
     "Action actuelle ou habitude.\n"
     "  Ex: Je mange, il court."},
    {"imparfait",
     "Action passée répétée ou en cours dans le passé.\n"
     "  Ex: Il mangeait chaque soir."},
    {"passé composé",
     "Action passée terminée.\n"
     "  Ex: J'ai mangé, il est parti."},
    {"passé simple",
     "Action passée ponctuelle (surtout à l'écrit).\n"
     "  Ex: Il mangea, elle courut."},
    {"futur simple",
     "Action à venir.\n"
     "  Ex: Il mangera demain."},
    {"conditionnel",
     "Action hypothétique.\n"
     "  Ex: Je mangerais si j'avais faim."},
    {"subjonctif",
     "Après 'que' + doute/souhait/obligation.\n"
     "  Ex: Il faut que tu manges."},
    {"impératif",
     "Ordre ou conseil.\n"
     "  Ex: Mange ! Allons-y !"},
}};

// event key -> its sheet, without the answer prefix
inline constexpr std::array<KeyedText, 9> history_events{{
    {"révolution française",
     "La Révolution française (1789-1799) 🏰\n"
     "• 14 juillet 1789 : Prise de la Bastille\n"
     "• 26 août 1789 : Déclaration des Droits de l'Homme et du Citoyen\n"
     "• 1793-1794 : Terreur (Robespierre)\n"
     "• 1799 : Coup d'État de Napoléon Bonaparte"},
    {"napoleon",
     "Napoléon Bonaparte (1769-1821) 👑\n"
     "• Né en Corse\n"
     "• Premier Consul en 1799, Empereur en 1804\n"
     "• Code civil, lycées, Légion d'honneur\n"
     "• Waterloo (1815), exil à Sainte-Hélène"},
    {"première guerre mondiale",
     "1ère Guerre Mondiale (1914-1918) ⚔\uFE0F\n"
     "• Déclencheur : assassinat de l'archiduc François-Ferdinand (28 juin 1914)\n"
     "• Alliés (France, GB, Russie, USA) vs Puissances centrales (Allemagne, Autriche-Hongrie)\n"
     "• Bilan : ~20 millions de morts\n"
     "• Fin : Armistice 11 novembre 1918 | Traité de Versailles 1919"},
    {"seconde guerre mondiale",
     "2ème Guerre Mondiale (1939-1945) ⚔\uFE0F\n"
     "• 1er sept. 1939 : invasion de la Pologne par Hitler\n"
     "• Alliés vs Axe (Allemagne, Italie, Japon)\n"
     "• Shoah : extermination de 6 millions de Juifs\n"
     "• 6 juin 1944 : Débarquement en Normandie (D-Day)\n"
     "• 8 mai 1945 : Capitulation allemande | 2 sept. 1945 : capitulation japonaise\n"
     "• Bilan : ~70 millions de morts"},
    {"rome antique",
     "Rome Antique 🏛\uFE0F\n"
     "• Fondation : 753 av. J.-C. (Romulus)\n"
     "• République romaine : 509 - 27 av. J.-C.\n"
     "• Empire romain : 27 av. J.-C. - 476 ap. J.-C.\n"
     "• Jules César : assassiné en 44 av. J.-C.\n"
     "• Augustes : 1er Empereur romain"},
    {"moyen age",
     "Le Moyen Âge (Ve - XVe siècle) 🏰\n"
     "• Début : chute de Rome (476)\n"
     "• Fin : prise de Constantinople (1453) ou découverte de l'Amérique (1492)\n"
     "• Organisation : seigneurs → chevaliers → paysans (féodalité)\n"
     "• Croisades : 1095-1291\n"
     "• Peste noire : 1347-1352 (1/3 de la population européenne)"},
    {"renaissance",
     "La Renaissance (XVe-XVIe siècle) 🎨\n"
     "• Mouvement artistique et intellectuel né en Italie\n"
     "• Figures : Léonard de Vinci, Michel-Ange, Erasme, Rabelais\n"
     "• Invention de l'imprimerie par Gutenberg (1450)\n"
     "• Découvertes géographiques : Colomb (1492), Magellan (1519-1522)"},
    {"décolonisation",
     "La Décolonisation (années 1950-1970) 🌍\n"
     "• Mouvement d'indépendance des colonies asiatiques et africaines\n"
     "• Conférence de Bandung : 1955 (naissance du Tiers-Monde)\n"
     "• Indépendance de l'Algérie : 1962 (après guerre 1954-1962)\n"
     "• Décolonisation africaine : principalement 1960 ('année de l'Afrique')"},
    {"guerre froide",
     "La Guerre Froide (1947-1991) 🌐\n"
     "• Opposition USA (camp occidental) vs URSS (camp soviétique)\n"
     "• Blocus de Berlin : 1948 | Mur de Berlin : 1961\n"
     "• Crise des missiles de Cuba : 1962\n"
     "• Course à l'espace : Spoutnik (1957), Lune (1969)\n"
     "• Chute du mur de Berlin : 9 novembre 1989\n"
     "• Dissolution de l'URSS : 1991"},
}};

// name key -> one line, without the answer prefix
inline constexpr std::array<KeyedText, 5> historical_figures{{
    {"voltaire",
     "Voltaire (1694-1778) : philosophe des Lumières français. Défenseur de la liberté de pensée et de la "
     "tolérance religieuse. Œuvres : Candide, Zadig. Citation célèbre : 'Je ne suis pas d'accord avec ce que "
     "vous dites, mais je me battrai pour que vous puissiez le dire.'"},
    {"rousseau",
     "Jean-Jacques Rousseau (1712-1778) : philosophe des Lumières. Idée du 'contrat social' et de la bonté "
     "naturelle de l'homme. Œuvres : Du Contrat social, Émile, Les Confessions."},
    {"einstein",
     "Albert Einstein (1879-1955) : physicien allemand. Théorie de la relativité (E=mc²). Prix Nobel de "
     "Physique en 1921. A contribué à la mécanique quantique."},
    {"darwin",
     "Charles Darwin (1809-1882) : naturaliste britannique. Théorie de l'évolution par sélection naturelle. "
     "Œuvre : De l'Origine des Espèces (1859)."},
    {"marie curie",
     "Marie Curie (1867-1934) : physicienne et chimiste polonaise. 1ère femme à obtenir le Prix Nobel "
     "(Physique 1903, Chimie 1911). A découvert le polonium et le radium."},
}};

// French phrase key -> English
inline constexpr std::array<KeyedText, 7> translations{{
    {"bonjour", "Hello / Good morning"},
    {"bonsoir", "Good evening"},
    {"merci", "Thank you"},
    {"s'il vous plaît", "Please"},
    {"au revoir", "Goodbye"},
    {"comment allez-vous", "How are you?"},
    {"je m'appelle", "My name is"},
}};

// Greetings, drawn at random, without the answer prefix.
inline constexpr std::array<std::string_view, 4> greetings{{
    "Bonjour ! Prêt à travailler ? 😊",
    "Salut ! Comment puis-je vous aider aujourd'hui ?",
    "Bonjour ! Je suis là pour vous aider dans vos études.",
    "Hey ! Quelle matière voulez-vous travailler ?",
}};

// Replies to thanks, drawn at random, prefix included.
inline constexpr std::array<std::string_view, 4> thanks{{
    "Plumie: De rien, c'est avec plaisir ! 😊",
    "Plumie: Ravi de pouvoir vous aider !",
    "Plumie: Super ! N'hésitez pas si vous avez d'autres questions.",
    "Plumie: Avec plaisir ! Continuez comme ça 💪",
}};

}  // namespace plumora::bot::tables
