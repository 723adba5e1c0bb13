// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jeu/disposition.h"

#include <QFontDatabase>
#include <algorithm>
#include <stdexcept>

#include "rules/cp1252.h"
#include "rules/options.h"

const char* const TITRE_FENETRE = "Trivelle  v1.3";

namespace {

// The captions of the two option groups, each at the index it stands for.
std::vector<std::string> LegendesLongueur()
{
    std::vector<std::string> legendes(NB_OPTIONS_LONGUEUR);
    legendes[INDICE_LONGUEUR_TOUS] = "tous";
    legendes[INDICE_LONGUEUR_5] = ">= 5 lettres";
    legendes[INDICE_LONGUEUR_7] = ">= 7 lettres";
    legendes[INDICE_LONGUEUR_9] = ">= 9 lettres";
    return legendes;
}

std::vector<std::string> LegendesEssais()
{
    std::vector<std::string> legendes(NB_OPTIONS_ESSAIS);
    legendes[INDICE_ESSAIS_5] = "5 vies";
    legendes[INDICE_ESSAIS_7] = "7 vies";
    legendes[INDICE_ESSAIS_LONGUEUR] = "nombres de lettres";
    legendes[INDICE_ESSAIS_LONGUEUR_ET_DEMIE] = "nombres de lettres x 1,5";
    legendes[INDICE_ESSAIS_SANS_LIMITE] = "sans limite";
    return legendes;
}

std::vector<std::string> LegendesDefinition()
{
    std::vector<std::string> legendes(NB_OPTIONS_DEFINITION);
    legendes[INDICE_DEFINITION_FIN] = "à la fin"_w;
    legendes[INDICE_DEFINITION_INDICE] = "indice";
    legendes[INDICE_DEFINITION_DEBUT] = "dès le début"_w;
    return legendes;
}

}   // namespace

const std::vector<DescriptionControle>& Disposition()
{
    using G = GenreControle;
    using P = Police;
    // One row per control, wider than the line limit: the table reads as a table.
    // clang-format off
    static const std::vector<DescriptionControle> table = {
        // nom, genre, {left, top, width, height}, texte, police, px, gras, couleur, visible, infobulle, tab
        // The keyboard starts at the alphabet; the speed button is a stop before the list's
        // other button; the wait panel, shown only while nothing takes input, is none.
        {"titre", G::Etiquette, {14, 12, 175, 32}, "Trivelle", P::SansSerif, 27, true, clBlue, true, "", -1, {}, 0},
        {"masque", G::Etiquette, {320, 112, 846, 75}, "--------mot à deviner------------"_w, P::Arial, 67, false, clBlue, true, "", -1, {}, 0},
        {"mot_secret", G::Etiquette, {32, 225, 102, 13}, "Label_mot_a_deviner", P::Fenetre, 11, false, clWindowText, false, "", -1, {}, 0},
        {"mot_sans_accents", G::Etiquette, {32, 209, 32, 13}, "Label2", P::Fenetre, 11, false, clWindowText, false, "", -1, {}, 0},
        {"essais_restants", G::Etiquette, {628, 262, 30, 32}, "n0", P::Arial, 27, false, clBlue, true, "", -1, {}, 0},
        {"lettres_incorrectes", G::Etiquette, {400, 216, 250, 32}, "Lettres incorrectes : ", P::Arial, 27, false, clBlue, true, "", -1, {}, 0},
        {"bandeau", G::Etiquette, {568, 15, 66, 45}, "......", P::Arial, 40, false, clBlue, true, "", -1, {}, 0},
        {"nombre_reussis", G::Etiquette, {628, 292, 30, 32}, "n1", P::Arial, 27, false, clGreen, true, "", -1, {}, 0},
        {"nombre_rates", G::Etiquette, {629, 321, 30, 32}, "n2", P::Arial, 27, false, clRed, true, "", -1, {}, 0},
        {"legende_reussis", G::Etiquette, {513, 293, 111, 32}, "réussis : "_w, P::Arial, 27, false, clGreen, true, "", -1, {}, 0},
        {"legende_rates", G::Etiquette, {538, 322, 85, 32}, "ratés : "_w, P::Arial, 27, false, clRed, true, "", -1, {}, 0},
        {"legende_essais", G::Etiquette, {416, 264, 208, 32}, "essais restants : ", P::Arial, 27, false, clBlue, true, "", -1, {}, 0},
        {"bouton_liste", G::BoutonRapide, {40, 655, 239, 30}, "Sélectionner une liste de mots"_w, P::SansSerif, 16, false, clWindowText, true,
         " pour changer de liste de mots contenus dans un fichier source  ", 6, {}, 0},
        {"credit", G::Etiquette, {1258, 704, 104, 13}, "Trivelle — jeu libre"_w, P::SansSerif, 11, false, clTeal, true, "", -1, {}, 0},
        {"nombre_mots", G::Etiquette, {285, 695, 47, 20}, ".. mots", P::SansSerif, 16, false, clWindowText, true, "", -1, {}, 0},
        {"nombre_lettres", G::Etiquette, {568, 191, 61, 18}, "--- lettres", P::Arial, 16, false, clBlue, true, "", -1, {}, 0},
        {"liste_courante", G::Etiquette, {179, 624, 124, 23}, "Liste courante", P::Arial, 20, false, clGreen, true, "", -1, {}, 0},
        {"texte_definition", G::Etiquette, {580, 79, 128, 38}, "definition", P::Arial, 33, false, clBlue, false, "", -1, {}, 0},
        {"legende_liste", G::Etiquette, {23, 624, 142, 23}, "liste de mots =>", P::Arial, 20, false, clMaroon, true, "", -1, {}, 0},
        {"aide_historique", G::Etiquette, {1047, 668, 253, 13}, "un double click sur le mot => recherche Web du mot  ", P::Fenetre, 11, false, clWindowText, true, "", -1, {}, 0},
        {"aide_couleur", G::Etiquette, {816, 704, 226, 13}, "un double click pour changer la couleur du fond", P::SansSerif, 11, false, clMaroon, true, "", -1, {}, 0},
        {"bouton_changer_mot", G::Panneau, {40, 320, 170, 41}, "changer de mot", P::SansSerif, 16, false, clWindowText, true, "", 1, {}, 0},
        {"alphabet", G::Panneau, {328, 376, 641, 225}, "", P::Arial, 11, false, clWindowText, true, "", 0, {}, 0},
        {"historique", G::Memo, {1008, 320, 345, 345}, "Memo1", P::Fenetre, 11, false, clWindowText, true,
         "un double click => recherche Web du mot  ", 2, {}, 0},
        {"groupe_longueur", G::GroupeRadio, {40, 371, 170, 105}, " longueur des mots ", P::Fenetre, 11, false, clWindowText, true, "", 3,
         LegendesLongueur(), INDICE_LONGUEUR_TOUS},
        {"groupe_essais", G::GroupeRadio, {40, 488, 170, 116}, " nombre de tentatives ", P::Fenetre, 11, false, clWindowText, true, "", 4,
         LegendesEssais(), INDICE_ESSAIS_LONGUEUR_ET_DEMIE},
        {"bouton_effacer", G::Bouton, {1008, 289, 345, 33}, "effacer les résultats"_w, P::SansSerif, 16, false, clWindowText, true, "", 5, {}, 0},
        {"bouton_afficher_liste", G::Bouton, {40, 690, 239, 30}, "Afficher les mots de la liste", P::SansSerif, 16, false, clWindowText, true,
         " pour visualiser tous les mots de la liste  ", 7, {}, 0},
        {"bouton_quitter", G::Bouton, {544, 690, 113, 30}, "Quitter", P::SansSerif, 16, false, clWindowText, true, "", 8, {}, 0},
        {"bouton_web", G::Bouton, {1008, 248, 345, 33}, "recherche web : définition "_w, P::SansSerif, 13, false, clWindowText, false, "", 9, {}, 0},
        // Added to the original design where they move none of its controls: the hint beside
        // "changer de mot", shown only in games that offer it; the definition option in a row
        // under the alphabet, clear of the list's name at the left (under the two other
        // groups the list's caption leaves no room).
        {"bouton_indice", G::Bouton, {40, 268, 170, 41}, "Indice", P::SansSerif, 16, false, clWindowText, false, "", 1, {}, 0},
        {"groupe_definition", G::GroupeRadio, {628, 604, 340, 44}, " définition "_w, P::Fenetre, 11, false, clWindowText, true, "", 4,
         LegendesDefinition(), INDICE_DEFINITION_FIN},
        {"panneau_attente", G::Panneau, {232, 64, 65, 49}, "patienter, lecture de la liste ...", P::Arial, 27, false, clWindowText, false, "", -1, {}, 0},
    };
    // clang-format on
    return table;
}

const DescriptionControle& DescriptionDe(std::string_view nom)
{
    for (const DescriptionControle& d : Disposition())
        if (d.nom == nom) return d;
    throw std::out_of_range("contrôle inconnu : " + std::string(nom));
}

QRect GeometrieLettre(int i)
{
    return QRect((i % COLONNES_LETTRES) * PAS_LETTRES + MARGE_LETTRES,
                 (i / COLONNES_LETTRES) * PAS_LETTRES + MARGE_LETTRES,
                 TAILLE_LETTRE,
                 TAILLE_LETTRE);
}

const std::vector<std::string>& TextesCouleursPersonnalisees()
{
    static const std::vector<std::string> textes = {
        "ColorA=D0E8E8",
        "ColorB=D7FFD7",
        "ColorC=FF0000",
        "ColorD=00FF00",
        "ColorE=B0F6FF",
        "ColorF=E8D0E8",
        "ColorG=E8E8D0",
        "ColorH=FFD7D7",
        "ColorI=D7D7FF",
    };
    return textes;
}

QColor CouleurDepuisTexte(const std::string& texte)
{
    const std::size_t egal = texte.find('=');
    if (egal == std::string::npos || texte.size() - egal - 1 != 6) return QColor();
    bool ok = false;
    const uint bgr = QString::fromLatin1(texte.substr(egal + 1)).toUInt(&ok, 16);
    if (!ok) return QColor();
    return QColor(
        static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

const std::vector<Retrecissement>& LabelsRetrecis(Orientation orientation)
{
    static const std::vector<Retrecissement> table = {
        {"masque", 50, 5},
        {"bandeau", 30, 5},
        {"texte_definition", 20, 2},
    };
    // The banner's margin reaches past the title ("TRIVELLE" at its widest) and the menu
    // button; the wrong letters start at their design size, 27 pixels.
    static const std::vector<Retrecissement> debout = {
        {"masque", 50, 5},
        {"bandeau", 30, 5, 150},
        {"texte_definition", 20, 2},
        {"lettres_incorrectes", 20, 2},
    };
    return orientation == Orientation::Portrait ? debout : table;
}

// ---- A page held upright --------------------------------------------------------------------

Orientation OrientationPour(QSize client, bool portrait_permis)
{
    return portrait_permis && client.height() > client.width() ? Orientation::Portrait : Orientation::Paysage;
}

const std::vector<PlacePortrait>& DispositionPortrait()
{
    // Columns from the first design: the title, the banner, the definition, the word and
    // the counters keep their rows, the counters and the alphabet moved to the middle; the
    // hint and "changer de mot" stay at the left. Under the alphabet and its definition row:
    // the two option groups side by side, the list under them with its count under its
    // buttons (the history pane leaves no room beside them), "Quitter" last at the left; the
    // results' buttons and the history pane at the right; the two notes at the foot.
    // The shrinking labels' places are only their rows: they are centred at every size.
    // clang-format off
    static const std::vector<PlacePortrait> table = {
        {"titre", {14, 12, 175, 32}},
        {"masque", {40, 112, 846, 75}},
        {"mot_secret", {32, 225, 102, 13}},
        {"mot_sans_accents", {32, 209, 32, 13}},
        {"essais_restants", {474, 262, 30, 32}},
        {"lettres_incorrectes", {246, 216, 250, 32}},
        {"bandeau", {351, 15, 66, 45}},
        {"nombre_reussis", {474, 292, 30, 32}},
        {"nombre_rates", {475, 321, 30, 32}},
        {"legende_reussis", {359, 293, 111, 32}},
        {"legende_rates", {384, 322, 85, 32}},
        {"legende_essais", {262, 264, 208, 32}},
        {"bouton_liste", {30, 815, 239, 30}},
        {"credit", {648, 978, 104, 13}},
        {"nombre_mots", {30, 885, 47, 20}},
        {"nombre_lettres", {353, 191, 61, 18}},
        {"liste_courante", {169, 784, 124, 23}},
        {"texte_definition", {320, 79, 128, 38}},
        {"legende_liste", {13, 784, 142, 23}},
        {"aide_historique", {432, 961, 253, 13}},
        {"aide_couleur", {30, 978, 226, 13}},
        {"bouton_changer_mot", {40, 320, 170, 41}},
        {"alphabet", {63, 376, 641, 225}},
        {"historique", {393, 728, 345, 230}},
        {"groupe_longueur", {30, 656, 170, 105}},
        {"groupe_essais", {206, 656, 170, 116}},
        {"bouton_effacer", {393, 697, 345, 33}},
        {"bouton_afficher_liste", {30, 850, 239, 30}},
        {"bouton_quitter", {30, 915, 113, 30}},
        {"bouton_web", {393, 656, 345, 33}},
        {"bouton_indice", {40, 268, 170, 41}},
        {"groupe_definition", {363, 604, 340, 44}},
        {"panneau_attente", {30, 64, 65, 49}},
        {"bouton_menu", {643, 12, 100, 30}},
        {"etat_revision", {393, 660, 345, 30}},
    };
    // clang-format on
    return table;
}

QRect PlaceDe(std::string_view nom, Orientation orientation)
{
    if (orientation == Orientation::Portrait) {
        for (const PlacePortrait& p : DispositionPortrait())
            if (p.nom == nom) return p.geometrie;
        throw std::out_of_range("contrôle inconnu : " + std::string(nom));
    }
    if (nom == "bouton_menu") return PLACE_BOUTON_MENU;
    if (nom == "etat_revision") return PLACE_ETAT_REVISION;
    return DescriptionDe(nom).geometrie;
}

QRect ZoneDefinition(Orientation orientation)
{
    return orientation == Orientation::Portrait ? ZONE_DEFINITION_PORTRAIT : ZONE_DEFINITION;
}
