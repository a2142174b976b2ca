// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bot's fixed texts, byte for byte as the pupils see them. Invisible
// emoji variation selectors are written as \uFE0F so that they show here.
#include <string_view>

namespace plumora::bot::sheets {

// Holds the answers that need no computation, one constant per topic. Each text opens with the
// «Plumie: » speaker tag, carries its own \n line breaks and ends without one, leaving a final
// break to whoever prints it. The adjacent literals are joined at compile time into a view with
// static storage, so functions such as mountain_sheet and geometry_sheet can return one without
// copying the text. The mountains, the shapes and the figures of speech form families, and those
// functions choose within them.
inline constexpr std::string_view mountains_france =
    "Plumie: Plus hauts sommets de France :\n"
    "  • Mont-Blanc : 4 808 m (plus haut d'Europe occidentale)\n"
    "  • Mont-Maudit : 4 465 m\n"
    "  • Barre des Écrins : 4 102 m";

// The sheet for a mountain question with neither «france» nor «alpes» in it, ordered from the
// highest down: 8 849, 8 611, 8 586.
inline constexpr std::string_view mountains_world =
    "Plumie: Plus hauts sommets du monde :\n"
    "  • Everest (Himalaya, Népal/Chine) : 8 849 m\n"
    "  • K2 (Pakistan/Chine) : 8 611 m\n"
    "  • Kangchenjunga (Inde/Népal) : 8 586 m";

// Numbered by decreasing area, which the notes on the first and last entries rely on.
inline constexpr std::string_view continents =
    "Plumie: Les 7 continents :\n"
    "  1. Asie (le plus grand)\n"
    "  2. Afrique\n"
    "  3. Amérique du Nord\n"
    "  4. Amérique du Sud\n"
    "  5. Antarctique\n"
    "  6. Europe\n"
    "  7. Océanie (le plus petit)";

// The numbers do not rank by size beyond the first entry: Austral comes last although it is larger
// than Arctique.
inline constexpr std::string_view oceans =
    "Plumie: Les 5 océans :\n"
    "  1. Pacifique (le plus grand)\n"
    "  2. Atlantique\n"
    "  3. Indien\n"
    "  4. Arctique\n"
    "  5. Austral (Antarctique)";

// Entrées and Sorties restate the two sides of the equation, CO₂, H₂O and light on the left,
// glucose and O₂ on the right, so they change together.
inline constexpr std::string_view photosynthesis =
    "Plumie: La photosynthèse 🌿\n"
    "Processus par lequel les plantes fabriquent leur nourriture.\n"
    "\n"
    "Équation : CO₂ + H₂O + lumière → glucose (C₆H₁₂O₆) + O₂\n"
    "\n"
    "Lieu : dans les chloroplastes (qui contiennent la chlorophylle)\n"
    "Entrées : lumière solaire, eau (racines), CO₂ (feuilles)\n"
    "Sorties : oxygène (rejeté), glucose (stocké ou utilisé)";

inline constexpr std::string_view dna =
    "Plumie: L'ADN (Acide DésoxyriboNucléique) 🧬\n"
    "• Molécule qui contient l'information génétique\n"
    "• Présent dans le noyau de chaque cellule\n"
    "• Structure en double hélice (Watson & Crick, 1953)\n"
    "• Composé de 4 bases : Adénine (A), Thymine (T), Guanine (G), Cytosine (C)\n"
    "• L'humain possède ~3 milliards de paires de bases dans son ADN";

inline constexpr std::string_view cell =
    "Plumie: La cellule animale 🔬\n"
    "Organites principaux :\n"
    "• Noyau : contient l'ADN (informations génétiques)\n"
    "• Mitochondries : production d'énergie (ATP)\n"
    "• Ribosomes : synthèse des protéines\n"
    "• Membrane plasmique : protection et échanges\n"
    "• Cytoplasme : milieu liquide qui remplit la cellule";

inline constexpr std::string_view mitochondrion =
    "Plumie: La mitochondrie ⚡\n"
    "• Organite cellulaire surnommé 'centrale énergétique'\n"
    "• Produit de l'ATP (énergie) par respiration cellulaire\n"
    "• Possède son propre ADN (héritage maternel)\n"
    "• Plus une cellule est active, plus elle a de mitochondries\n"
    "  (ex: cellules musculaires = très nombreuses mitochondries)";

// The 46 here and the 23 in the meiosis sheet belong together: mitosis keeps the chromosome count,
// meiosis halves it.
inline constexpr std::string_view mitosis =
    "Plumie: La mitose 🔄\n"
    "Division cellulaire qui produit 2 cellules filles IDENTIQUES à la cellule mère.\n"
    "4 phases : Prophase → Métaphase → Anaphase → Télophase\n"
    "Résultat : 2 cellules avec le même nombre de chromosomes (46 chez l'humain)";

// Four cells come from two successive divisions, but the chromosome number is halved only once, so
// each gets 46 / 2 = 23.
inline constexpr std::string_view meiosis =
    "Plumie: La méiose 🧬\n"
    "Division cellulaire qui produit 4 cellules reproductrices (gamètes).\n"
    "Résultat : cellules avec MOITIÉ des chromosomes (23 chez l'humain)\n"
    "Importance : permet la reproduction sexuée et la diversité génétique";

inline constexpr std::string_view evolution =
    "Plumie: La théorie de l'évolution (Darwin) 🦕\n"
    "• Charles Darwin, 'De l'Origine des Espèces' (1859)\n"
    "• Sélection naturelle : les individus les mieux adaptés survivent\n"
    "• Mutations génétiques → variations héréditaires\n"
    "• Preuves : fossiles, homologie anatomique, ADN comparé";

// 299 792 458 m/s is 299 792,458 km/s, which rounds to the 300 000 shown.
inline constexpr std::string_view speed_of_light =
    "Plumie: La vitesse de la lumière = 299 792 458 m/s (environ 300 000 km/s) ⚡\n"
    "  C'est la vitesse maximale dans l'univers (théorie de la relativité d'Einstein).";

// The first law is split over two literals without \n between them, so pupils see one line; the
// blank after «se» keeps the words apart.
inline constexpr std::string_view newton =
    "Plumie: Lois de Newton 🍎\n"
    "1ère loi (inertie) : Un objet reste immobile ou en mouvement rectiligne uniforme si les forces se "
    "compensent.\n"
    "2ème loi : F = m × a (Force = masse × accélération)\n"
    "3ème loi (action-réaction) : Toute action entraîne une réaction égale et opposée.\n"
    "\n"
    "Loi de gravitation : F = G × (m₁ × m₂) / d²";

// With m = 2 kg and v = 3 m/s, Ec = ½ × 2 × 9 = 9 J; at h = 5 m the same mass has Ep = 2 × 9,81 ×
// 5 = 98,1 J.
inline constexpr std::string_view energy =
    "Plumie: Formules d'énergie ⚡\n"
    "• Énergie cinétique : Ec = ½ × m × v² (J)\n"
    "• Énergie potentielle : Ep = m × g × h (J)\n"
    "• Énergie mécanique : Em = Ec + Ep\n"
    "• g ≈ 9,81 m/s² (accélération gravitationnelle sur Terre)";

inline constexpr std::string_view ohm =
    "Plumie: Loi d'Ohm ⚡\n"
    "U = R × I\n"
    "• U = tension (Volt, V)\n"
    "• R = résistance (Ohm, Ω)\n"
    "• I = intensité (Ampère, A)\n"
    "Puissance électrique : P = U × I = R × I²";

inline constexpr std::string_view states_of_matter =
    "Plumie: Les états de la matière 🧊💧🌫\uFE0F\n"
    "• Solide → Liquide : Fusion (ex: glace → eau à 0°C)\n"
    "• Liquide → Gazeux : Vaporisation/Ébullition (ex: eau → vapeur à 100°C)\n"
    "• Solide → Gazeux : Sublimation (ex: neige carbonique)\n"
    "• Gazeux → Liquide : Liquéfaction\n"
    "• Liquide → Solide : Solidification";

// The number in brackets is the atomic number, and the rows rise with it: 1, 6, 7, 8, 26, 79.
inline constexpr std::string_view periodic_table =
    "Plumie: Tableau périodique (Mendeleïev) ⚗\uFE0F\n"
    "Principaux éléments :\n"
    "• H (Hydrogène, 1) - le plus léger\n"
    "• C (Carbone, 6) - base de la vie\n"
    "• N (Azote, 7) - 78% de l'atmosphère\n"
    "• O (Oxygène, 8) - essentiel à la respiration\n"
    "• Fe (Fer, 26) - métal le plus abondant\n"
    "• Au (Or, 79) - métal précieux";

// The scale is logarithmic: one unit of pH is a factor of ten, so citron at 2 is ten times as acid
// as vinaigre at 3.
inline constexpr std::string_view acid_base =
    "Plumie: Acides et Bases / pH 🧪\n"
    "• pH < 7 : acide (ex: vinaigre pH=3, jus citron pH=2)\n"
    "• pH = 7 : neutre (eau pure)\n"
    "• pH > 7 : basique (ex: savon pH=9, eau de javel pH=12)\n"
    "Indicateur coloré : le BBT (jaune en milieu acide, bleu en milieu basique)";

// Each triplet puts the hypotenuse last and satisfies the formula: 9 + 16 = 25, 25 + 144 = 169, 64
// + 225 = 289, 36 + 64 = 100. The last one is 3-4-5 doubled.
inline constexpr std::string_view pythagoras =
    "Plumie: Théorème de Pythagore 📐\n"
    "Dans un triangle rectangle : a² + b² = c²\n"
    "• c = hypoténuse (côté en face de l'angle droit)\n"
    "• a et b = les deux autres côtés\n"
    "\n"
    "Triplets pythagoriciens classiques :\n"
    "3-4-5 | 5-12-13 | 8-15-17 | 6-8-10";

// Three known lengths give the fourth: with AB = 3, AD = 6 and AC = 4 the ratio is 1/2, so AE = 8.
inline constexpr std::string_view thales =
    "Plumie: Théorème de Thalès 📏\n"
    "Si deux droites sont coupées par deux parallèles, les rapports des segments sont égaux.\n"
    "\n"
    "AB/AD = AC/AE = BC/DE\n"
    "\n"
    "Utilisation : calculer une longueur inconnue dans une figure avec des droites parallèles.";

// geometry_sheet tests «carré» first, so this sheet wins over another shape named beside it. A
// side of 3 gives a perimeter of 12 and an area of 9.
inline constexpr std::string_view geometry_square =
    "Plumie: Carré ▪\n"
    "  Périmètre = 4 × côté\n"
    "  Aire = côté²";

// A rectangle of 5 by 3 has a perimeter of 2 × 8 = 16 and an area of 15.
inline constexpr std::string_view geometry_rectangle =
    "Plumie: Rectangle ▬\n"
    "  Périmètre = 2 × (longueur + largeur)\n"
    "  Aire = longueur × largeur";

// One sheet serves both «cercle» and «disque»: the perimeter belongs to the circle, the area to
// the disc it bounds.
inline constexpr std::string_view geometry_circle =
    "Plumie: Cercle/Disque ●\n"
    "  Périmètre (circonférence) = 2 × π × r\n"
    "  Aire = π × r²\n"
    "  (r = rayon, π ≈ 3,14159)";

// The height is the one perpendicular to the chosen base: base 6 and height 4 give 24 / 2 = 12.
inline constexpr std::string_view geometry_triangle =
    "Plumie: Triangle △\n"
    "  Périmètre = somme des 3 côtés\n"
    "  Aire = (base × hauteur) / 2";

// The 6 counts the faces: a side of 2 gives a volume of 8 and a total area of 6 × 4 = 24.
inline constexpr std::string_view geometry_cube =
    "Plumie: Cube 🎲\n"
    "  Volume = côté³\n"
    "  Aire totale = 6 × côté²";

// Each product is one face of an opposite pair, hence the factor 2: 4 × 3 × 2 gives a volume of 24
// and an area of 2 × (12 + 8 + 6) = 52.
inline constexpr std::string_view geometry_box =
    "Plumie: Pavé droit 📦\n"
    "  Volume = L × l × h\n"
    "  Aire = 2 × (Ll + Lh + lh)";

// The area is the side surface alone; with r = 1 and h = 5 it is 10π, and the two end discs would
// add 2π.
inline constexpr std::string_view geometry_cylinder =
    "Plumie: Cylindre 🧴\n"
    "  Volume = π × r² × h\n"
    "  Aire latérale = 2 × π × r × h";

// With r = 3 both formulas come to 36π, in cubic and in square units: 4/3 × 27 = 36 and 4 × 9 =
// 36.
inline constexpr std::string_view geometry_sphere =
    "Plumie: Sphère 🌍\n"
    "  Volume = (4/3) × π × r³\n"
    "  Aire = 4 × π × r²";

// Returned when geometry_sheet finds no shape word. It repeats formulas of the single sheets in
// short letters, so a change there has to be made here too.
inline constexpr std::string_view geometry_formulas =
    "Plumie: Formules de géométrie 📐\n"
    "• Carré : P = 4c | A = c²\n"
    "• Rectangle : P = 2(L+l) | A = L×l\n"
    "• Cercle : P = 2πr | A = πr²\n"
    "• Triangle : A = (b×h)/2\n"
    "• Cube : V = c³\n"
    "• Cylindre : V = πr²h";

// The later rules follow from the second: a⁰ is aⁿ / aⁿ, which is why a ≠ 0 is required, and a⁻ⁿ
// is a⁰ / aⁿ.
inline constexpr std::string_view powers =
    "Plumie: Règles des puissances 📊\n"
    "• aⁿ × aᵐ = aⁿ⁺ᵐ\n"
    "• aⁿ / aᵐ = aⁿ⁻ᵐ\n"
    "• (aⁿ)ᵐ = aⁿˣᵐ\n"
    "• a⁰ = 1 (pour tout a ≠ 0)\n"
    "• a⁻ⁿ = 1/aⁿ\n"
    "Exemple : 2⁵ = 32 | 3⁴ = 81 | 10³ = 1000";

// The sample series is already sorted, so its third value is the median. The other results come
// from the same five values: 24 / 5 = 4,8, the 4 occurs twice, and 8 - 2 = 6.
inline constexpr std::string_view statistics =
    "Plumie: Statistiques 📊\n"
    "• Moyenne = somme des valeurs / nombre de valeurs\n"
    "• Médiane = valeur centrale (série triée)\n"
    "• Mode = valeur la plus fréquente\n"
    "• Étendue = valeur max - valeur min\n"
    "\n"
    "Ex: Série {2, 4, 4, 6, 8}\n"
    "  Moyenne = (2+4+4+6+8)/5 = 4,8\n"
    "  Médiane = 4 | Mode = 4 | Étendue = 6";

inline constexpr std::string_view word_classes =
    "Plumie: Classes grammaticales 📖\n"
    "• Nom : personne, animal, chose, idée (chat, liberté)\n"
    "• Verbe : action ou état (manger, être)\n"
    "• Adjectif qualificatif : qualifie un nom (grand, rouge)\n"
    "• Article : déterminant devant un nom (le, la, un, des)\n"
    "• Pronom : remplace un nom (il, elle, nous)\n"
    "• Adverbe : modifie un verbe/adjectif (rapidement, très)\n"
    "• Préposition : relie des mots (de, à, pour, dans)\n"
    "• Conjonction : relie des propositions (et, mais, car)";

// Shares its lion image with the comparison sheet, minus «comme», so that the pair shows what
// separates the two figures.
inline constexpr std::string_view figure_metaphor =
    "Plumie: Métaphore 🎭\n"
    "Comparaison sans outil de comparaison.\n"
    "Ex: 'Il est un lion au combat' (pas de 'comme')";

inline constexpr std::string_view figure_comparison =
    "Plumie: Comparaison 🎭\n"
    "Mise en relation de deux éléments avec un outil (comme, tel, pareil à).\n"
    "Ex: 'Il est courageux comme un lion'";

// The example rests on its repeated s sound, in «sont», «ces», «serpents», «sifflent» and «sur».
inline constexpr std::string_view figure_alliteration =
    "Plumie: Allitération 🎭\n"
    "Répétition d'un même son consonantique.\n"
    "Ex: 'Pour qui sont ces serpents qui sifflent sur vos têtes ?'";

inline constexpr std::string_view figure_personification =
    "Plumie: Personnification 🎭\n"
    "Donner des traits humains à une chose ou un animal.\n"
    "Ex: 'Le vent murmurait à mon oreille'";

// Also the answer for figures it lists but figure_of_speech_sheet does not test: assonance,
// hyperbole, litote and anaphore.
inline constexpr std::string_view figures_overview =
    "Plumie: Figures de style principales 🎭\n"
    "• Métaphore : comparaison sans outil\n"
    "• Comparaison : avec outil (comme, tel)\n"
    "• Allitération : répétition de sons consonantiques\n"
    "• Assonance : répétition de sons vocaliques\n"
    "• Personnification : humaniser un objet\n"
    "• Hyperbole : exagération (je meurs de rire)\n"
    "• Litote : dire moins pour suggérer plus\n"
    "• Anaphore : répétition en début de phrase";

// The two AVOIR examples differ in word order: «fleurs» stands before the verb in the first, hence
// «cueillies», and after it in the second, hence «cueilli».
inline constexpr std::string_view participle =
    "Plumie: Accord du participe passé ✏\uFE0F\n"
    "1. Avec ÊTRE : s'accorde avec le sujet\n"
    "   Ex: Elle est partie. Ils sont arrivés.\n"
    "\n"
    "2. Avec AVOIR : s'accorde avec le COD si placé AVANT\n"
    "   Ex: Les fleurs que j'ai cueillies.\n"
    "   Ex: J'ai cueilli des fleurs. (pas d'accord)\n"
    "\n"
    "3. Verbes pronominaux : accord avec le sujet en général\n"
    "   Ex: Elles se sont regardées.";

// J+1, J+7 and J+30 count days from the first study: a lesson of the 1st comes back on the 2nd,
// the 8th and the 31st.
inline constexpr std::string_view revision =
    "Plumie: Conseils pour réviser efficacement 📚\n"
    "1. La méthode Pomodoro : 25 min de travail, 5 min de pause\n"
    "2. Fiches de révision : résumez les points clés\n"
    "3. Relire puis se tester soi-même (rappel actif)\n"
    "4. Espacement : réviser à J+1, J+7, J+30\n"
    "5. Expliquer à voix haute comme si vous enseigniez\n"
    "6. Dormir suffisamment : le sommeil consolide la mémoire !";

inline constexpr std::string_view time_management =
    "Plumie: Gestion du temps scolaire ⏰\n"
    "• Planifiez vos devoirs dès le soir (agenda)\n"
    "• Priorisez : urgent ET important en premier\n"
    "• Découpez les grands travaux en petites étapes\n"
    "• Évitez les distractions (téléphone en silencieux)\n"
    "• Commencez par la matière la plus difficile quand vous êtes frais";

inline constexpr std::string_view brevet =
    "Plumie: Le Brevet des Collèges (DNB) 🎓\n"
    "Matières évaluées en contrôle continu :\n"
    "• Français, Maths, Histoire-Géo, SVT, Physique-Chimie, Technologie, Arts, EPS, LV1, LV2\n"
    "\n"
    "Épreuves finales :\n"
    "• Français : 3h (dictée, questions, rédaction)\n"
    "• Maths : 2h\n"
    "• Histoire-Géographie + EMC : 2h\n"
    "\n"
    "Score final sur 800 points (400 contrôle continu + 400 épreuves)";

inline constexpr std::string_view baccalaureat =
    "Plumie: Le Baccalauréat 🎓\n"
    "Épreuves anticipées (1ère) : Français\n"
    "Épreuves terminales : Spécialités (x2) + Philosophie + Grand Oral\n"
    "\n"
    "Coefficient :\n"
    "• Contrôle continu : 40%\n"
    "• Épreuves finales : 60%";

inline constexpr std::string_view help =
    "Plumie: Je peux vous aider avec 📚\n"
    "• Maths : calculs, géométrie, statistiques, puissances...\n"
    "• Français : grammaire, conjugaison, figures de style...\n"
    "• Histoire : événements, dates, personnages clés...\n"
    "• Géographie : capitales, fleuves, continents...\n"
    "• Sciences : biologie, physique, chimie...\n"
    "• Méthode : comment réviser, gérer son temps...\n"
    "• Conversions d'unités et calculs divers\n"
    "\n"
    "Posez votre question directement !";

inline constexpr std::string_view goodbye = "Plumie: Au revoir ! Bon courage pour vos études 📚✨";

// Each sample is a question the bot claims to understand, so a rule whose trigger changes has to
// keep answering its own, such as «Table de 7» for the multiplication table.
inline constexpr std::string_view fallback =
    "Plumie: Je n'ai pas de réponse précise à cette question.\n"
    "Essayez de reformuler ou précisez la matière.\n"
    "\n"
    "💡 Exemples de questions que je comprends :\n"
    "  • 'Qu'est-ce que la photosynthèse ?'\n"
    "  • 'Capitale de l'Allemagne ?'\n"
    "  • 'Calcule 345 * 67'\n"
    "  • 'Table de 7'\n"
    "  • 'Théorème de Pythagore'\n"
    "  • 'Convertir 5 km en m'";

}  // namespace plumora::bot::sheets
