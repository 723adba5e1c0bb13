// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/disposition.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "rules/cp1252.h"
#include "rules/options.h"

const char* const TITRE_FENETRE = "Trivelle  v1.3";

QColor CouleurQt(int32_t couleur)
{
    if (couleur >= 0) return QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    struct Role {
        int index;
        QPalette::ColorRole role;
    };
    static const Role roles[] = {
        {4, QPalette::Window},   // menu
        {5, QPalette::Base},     // window (text-entry background)
        {7, QPalette::Text},     // menu text
        {8, QPalette::Text},     // window text
        {13, QPalette::Highlight},
        {14, QPalette::HighlightedText},
        {15, QPalette::Button},   // button face
        {16, QPalette::Dark},     // button shadow
        {18, QPalette::ButtonText},
        {20, QPalette::Light},   // button highlight
        {24, QPalette::ToolTipBase},
        {23, QPalette::ToolTipText},
    };
    const QPalette palette = QApplication::palette();
    for (const Role& r : roles)
        if (r.index == (couleur & 0xFF)) return palette.color(QPalette::Active, r.role);
    return palette.color(QPalette::Active, QPalette::Window);
}

int32_t CouleurPlateforme(const QColor& couleur)
{
    const QColor c = couleur.toRgb();
    return CouleurRGB(c.red(), c.green(), c.blue());
}

QString FamillePolice(Police)
{
    // Liberation Sans has Arial's metrics and stands close to MS Sans Serif's widths; the
    // desktop's usual sans font (DejaVu Sans on Debian) is so much wider that the fixed
    // buttons cut their captions ("Sélectionner une liste de mots").
    return QStringLiteral("Liberation Sans");
}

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
        {"Label1", G::Etiquette, {14, 12, 175, 32}, "Trivelle", P::SansSerif, 27, true, clBlue, true, "", -1, {}, 0},
        {"Label_masque", G::Etiquette, {320, 112, 846, 75}, "--------mot à deviner------------"_w, P::Arial, 67, false, clBlue, true, "", -1, {}, 0},
        {"Label_mot_a_deviner", G::Etiquette, {32, 225, 102, 13}, "Label_mot_a_deviner", P::Fenetre, 11, false, clWindowText, false, "", -1, {}, 0},
        {"Label2", G::Etiquette, {32, 209, 32, 13}, "Label2", P::Fenetre, 11, false, clWindowText, false, "", -1, {}, 0},
        {"Label3", G::Etiquette, {628, 262, 30, 32}, "n0", P::Arial, 27, false, clBlue, true, "", -1, {}, 0},
        {"Label4", G::Etiquette, {400, 216, 250, 32}, "Lettres incorrectes : ", P::Arial, 27, false, clBlue, true, "", -1, {}, 0},
        {"Label5", G::Etiquette, {568, 15, 66, 45}, "......", P::Arial, 40, false, clBlue, true, "", -1, {}, 0},
        {"Label6", G::Etiquette, {628, 292, 30, 32}, "n1", P::Arial, 27, false, clGreen, true, "", -1, {}, 0},
        {"Label7", G::Etiquette, {629, 321, 30, 32}, "n2", P::Arial, 27, false, clRed, true, "", -1, {}, 0},
        {"Label8", G::Etiquette, {513, 293, 111, 32}, "réussis : "_w, P::Arial, 27, false, clGreen, true, "", -1, {}, 0},
        {"Label9", G::Etiquette, {538, 322, 85, 32}, "ratés : "_w, P::Arial, 27, false, clRed, true, "", -1, {}, 0},
        {"Label10", G::Etiquette, {416, 264, 208, 32}, "essais restants : ", P::Arial, 27, false, clBlue, true, "", -1, {}, 0},
        {"SpeedButton1", G::BoutonRapide, {40, 655, 239, 30}, "Sélectionner une liste de mots"_w, P::SansSerif, 16, false, clWindowText, true,
         " pour changer de liste de mots contenus dans un fichier source  ", 6, {}, 0},
        {"Label13", G::Etiquette, {1258, 704, 104, 13}, "Trivelle — jeu libre"_w, P::SansSerif, 11, false, clTeal, true, "", -1, {}, 0},
        {"Label14", G::Etiquette, {285, 695, 47, 20}, ".. mots", P::SansSerif, 16, false, clWindowText, true, "", -1, {}, 0},
        {"Label11", G::Etiquette, {568, 191, 61, 18}, "--- lettres", P::Arial, 16, false, clBlue, true, "", -1, {}, 0},
        {"Label15", G::Etiquette, {179, 624, 124, 23}, "Liste courante", P::Arial, 20, false, clGreen, true, "", -1, {}, 0},
        {"Label_definition", G::Etiquette, {580, 79, 128, 38}, "definition", P::Arial, 33, false, clBlue, false, "", -1, {}, 0},
        {"Label16", G::Etiquette, {23, 624, 142, 23}, "liste de mots =>", P::Arial, 20, false, clMaroon, true, "", -1, {}, 0},
        {"Label17", G::Etiquette, {1047, 668, 253, 13}, "un double click sur le mot => recherche Web du mot  ", P::Fenetre, 11, false, clWindowText, true, "", -1, {}, 0},
        {"Label18", G::Etiquette, {816, 704, 226, 13}, "un double click pour changer la couleur du fond", P::SansSerif, 11, false, clMaroon, true, "", -1, {}, 0},
        {"Panel_tirage_new_mot", G::Panneau, {40, 320, 170, 41}, "changer de mot", P::SansSerif, 16, false, clWindowText, true, "", 1, {}, 0},
        {"PanelAlphabet", G::Panneau, {328, 376, 641, 225}, "", P::Arial, 11, false, clWindowText, true, "", 0, {}, 0},
        {"Memo1", G::Memo, {1008, 320, 345, 345}, "Memo1", P::Fenetre, 11, false, clWindowText, true,
         "un double click => recherche Web du mot  ", 2, {}, 0},
        {"RadioGroup_longueur_mot", G::GroupeRadio, {40, 371, 170, 105}, " longueur des mots ", P::Fenetre, 11, false, clWindowText, true, "", 3,
         LegendesLongueur(), INDICE_LONGUEUR_TOUS},
        {"RadioGroup_nb_essais", G::GroupeRadio, {40, 488, 170, 116}, " nombre de tentatives ", P::Fenetre, 11, false, clWindowText, true, "", 4,
         LegendesEssais(), INDICE_ESSAIS_LONGUEUR_ET_DEMIE},
        {"Button1", G::Bouton, {1008, 289, 345, 33}, "effacer les résultats"_w, P::SansSerif, 16, false, clWindowText, true, "", 5, {}, 0},
        {"Button2", G::Bouton, {40, 690, 239, 30}, "Afficher les mots de la liste", P::SansSerif, 16, false, clWindowText, true,
         " pour visualiser tous les mots de la liste  ", 7, {}, 0},
        {"Button_quitter", G::Bouton, {544, 690, 113, 30}, "Quitter", P::SansSerif, 16, false, clWindowText, true, "", 8, {}, 0},
        {"Button_web_mot", G::Bouton, {1008, 248, 345, 33}, "recherche web : définition "_w, P::SansSerif, 13, false, clWindowText, false, "", 9, {}, 0},
        // Added to the original design where they move none of its controls: the hint beside
        // "changer de mot", shown only in games that offer it; the definition option in a row
        // under the alphabet, clear of the list's name at the left (under the two other
        // groups the list's caption leaves no room).
        {"Button_indice", G::Bouton, {40, 268, 170, 41}, "Indice", P::SansSerif, 16, false, clWindowText, false, "", 1, {}, 0},
        {"RadioGroup_definition", G::GroupeRadio, {628, 604, 340, 44}, " définition "_w, P::Fenetre, 11, false, clWindowText, true, "", 4,
         LegendesDefinition(), INDICE_DEFINITION_FIN},
        {"Panel1", G::Panneau, {232, 64, 65, 49}, "patienter, lecture de la liste ...", P::Arial, 27, false, clWindowText, false, "", -1, {}, 0},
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
        {"Label_masque", 50, 5},
        {"Label5", 30, 5},
        {"Label_definition", 20, 2},
    };
    // The banner's margin reaches past the title ("TRIVELLE" at its widest) and the menu
    // button; the wrong letters start at their design size, 27 pixels.
    static const std::vector<Retrecissement> debout = {
        {"Label_masque", 50, 5},
        {"Label5", 30, 5, 150},
        {"Label_definition", 20, 2},
        {"Label4", 20, 2},
    };
    return orientation == Orientation::Portrait ? debout : table;
}

// ---- A page held upright --------------------------------------------------------------------

QSize TailleConception(Orientation orientation)
{
    return orientation == Orientation::Portrait ? QSize(LARGEUR_PORTRAIT, HAUTEUR_PORTRAIT)
                                                : QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
}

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
        {"Label1", {14, 12, 175, 32}},
        {"Label_masque", {40, 112, 846, 75}},
        {"Label_mot_a_deviner", {32, 225, 102, 13}},
        {"Label2", {32, 209, 32, 13}},
        {"Label3", {474, 262, 30, 32}},
        {"Label4", {246, 216, 250, 32}},
        {"Label5", {351, 15, 66, 45}},
        {"Label6", {474, 292, 30, 32}},
        {"Label7", {475, 321, 30, 32}},
        {"Label8", {359, 293, 111, 32}},
        {"Label9", {384, 322, 85, 32}},
        {"Label10", {262, 264, 208, 32}},
        {"SpeedButton1", {30, 815, 239, 30}},
        {"Label13", {648, 978, 104, 13}},
        {"Label14", {30, 885, 47, 20}},
        {"Label11", {353, 191, 61, 18}},
        {"Label15", {169, 784, 124, 23}},
        {"Label_definition", {320, 79, 128, 38}},
        {"Label16", {13, 784, 142, 23}},
        {"Label17", {432, 961, 253, 13}},
        {"Label18", {30, 978, 226, 13}},
        {"Panel_tirage_new_mot", {40, 320, 170, 41}},
        {"PanelAlphabet", {63, 376, 641, 225}},
        {"Memo1", {393, 728, 345, 230}},
        {"RadioGroup_longueur_mot", {30, 656, 170, 105}},
        {"RadioGroup_nb_essais", {206, 656, 170, 116}},
        {"Button1", {393, 697, 345, 33}},
        {"Button2", {30, 850, 239, 30}},
        {"Button_quitter", {30, 915, 113, 30}},
        {"Button_web_mot", {393, 656, 345, 33}},
        {"Button_indice", {40, 268, 170, 41}},
        {"RadioGroup_definition", {363, 604, 340, 44}},
        {"Panel1", {30, 64, 65, 49}},
        {"BoutonMenu", {643, 12, 100, 30}},
        {"EtatRevision", {393, 660, 345, 30}},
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
    if (nom == "BoutonMenu") return PLACE_BOUTON_MENU;
    if (nom == "EtatRevision") return PLACE_ETAT_REVISION;
    return DescriptionDe(nom).geometrie;
}

QRect ZoneDefinition(Orientation orientation)
{
    return orientation == Orientation::Portrait ? ZONE_DEFINITION_PORTRAIT : ZONE_DEFINITION;
}

// ---- From the design to the window ---------------------------------------------------------

namespace {
int Arrondi(double v) { return static_cast<int>(std::lround(v)); }
}   // namespace

Echelle Echelle::PourClient(QSize client, Orientation orientation)
{
    const QSize conception = TailleConception(orientation);
    const double facteur = std::max(FACTEUR_MINIMUM,
                                    std::min(static_cast<double>(client.width()) / conception.width(),
                                             static_cast<double>(client.height()) / conception.height()));
    const QSize dessin(Arrondi(conception.width() * facteur), Arrondi(conception.height() * facteur));
    return Echelle(facteur,
                   QPoint(std::max(0, (client.width() - dessin.width()) / 2),
                          std::max(0, (client.height() - dessin.height()) / 2)));
}

int Echelle::Longueur(double conception) const { return Arrondi(conception * facteur_); }

QPoint Echelle::Point(QPoint conception) const
{
    return origine_ + QPoint(Longueur(conception.x()), Longueur(conception.y()));
}

QRect Echelle::Rect(const QRect& conception) const
{
    const QPoint haut_gauche = Point(conception.topLeft());
    const QPoint bas_droite = Point(conception.topLeft() + QPoint(conception.width(), conception.height()));
    return QRect(haut_gauche, QSize(bas_droite.x() - haut_gauche.x(), bas_droite.y() - haut_gauche.y()));
}

QRect Echelle::RectDans(const QRect& conception, const QRect& parent) const
{
    return Rect(conception.translated(parent.topLeft())).translated(-Point(parent.topLeft()));
}

int Echelle::PixelsPolice(double pixels_conception) const { return std::max(1, Longueur(pixels_conception)); }

int Echelle::PixelsPoints(int points) const { return PixelsPolice(points * 96.0 / 72.0); }

QPoint Echelle::VersConception(QPoint fenetre) const
{
    const QPoint p = fenetre - origine_;
    return QPoint(Arrondi(p.x() / facteur_), Arrondi(p.y() / facteur_));
}

QSize TailleClientPour(double facteur)
{
    return QSize(Arrondi(LARGEUR_CLIENT * facteur), Arrondi(HAUTEUR_CLIENT * facteur));
}

double FacteurPourZone(QSize zone, QMargins cadre)
{
    const double largeur = static_cast<double>(zone.width() - cadre.left() - cadre.right()) / LARGEUR_CLIENT;
    const double hauteur = static_cast<double>(zone.height() - cadre.top() - cadre.bottom()) / HAUTEUR_CLIENT;
    // A client size rounded from a factor that fits never exceeds the whole pixels it fits in.
    return std::max(FACTEUR_MINIMUM, std::min({1.0, largeur, hauteur}));
}

QPoint PlacerDansZone(QPoint voulue, QSize exterieur, const QRect& zone)
{
    // Right and bottom edges first, so that a frame too large for the area ends with its
    // top-left corner at the area's.
    int x = std::min(voulue.x(), zone.x() + zone.width() - exterieur.width());
    int y = std::min(voulue.y(), zone.y() + zone.height() - exterieur.height());
    x = std::max(x, zone.x());
    y = std::max(y, zone.y());
    return QPoint(x, y);
}

PlaceAuDessus PlacerAuDessus(QSize taille, const QRect& principale, const QRect& zone)
{
    const QMargins cadre = CadreConception();
    const QSize voulue = taille.boundedTo(zone.size().shrunkBy(cadre));
    const QSize exterieur = voulue.grownBy(cadre);
    const QPoint coin = principale.center() - QPoint(exterieur.width() / 2, exterieur.height() / 2);
    return {PlacerDansZone(coin, exterieur, zone), voulue};
}

QPoint PositionConception(const QRect& ecran, QSize exterieur)
{
    return ecran.topLeft() + QPoint((ecran.width() - exterieur.width()) / 2,
                                    (ecran.height() - exterieur.height()) / 2 - DECALAGE_HAUT_FENETRE);
}

QMargins CadreConception()
{
    // A frame as thick on the left, right and bottom; the title bar takes the rest.
    const int cote = (LARGEUR_EXTERIEURE - LARGEUR_CLIENT) / 2;
    return QMargins(cote, HAUTEUR_EXTERIEURE - HAUTEUR_CLIENT - cote, cote, cote);
}

// ---- Screens whose panels the program cannot see ----------------------------------------------

bool PanneauxInvisibles(std::string_view plateforme) { return plateforme.substr(0, 7) == "wayland"; }

QRect ZoneSansPanneaux(const QRect& ecran)
{
    const int reserve_largeur = Arrondi(ecran.width() * RESERVE_PANNEAUX);
    const int reserve_hauteur = Arrondi(ecran.height() * RESERVE_PANNEAUX);
    return QRect(ecran.x() + reserve_largeur / 2,
                 ecran.y() + reserve_hauteur / 2,
                 ecran.width() - reserve_largeur,
                 ecran.height() - reserve_hauteur);
}

QRect ZoneFenetre(const QRect& disponible, const QRect& ecran, std::string_view plateforme)
{
    return PanneauxInvisibles(plateforme) ? ZoneSansPanneaux(ecran) : disponible;
}

Ouverture ChoisirOuverture(QSize ecran, std::string_view plateforme, QMargins cadre)
{
    if (!PanneauxInvisibles(plateforme)) return Ouverture::Conception;
    const QSize zone = ZoneSansPanneaux(QRect(QPoint(0, 0), ecran)).size();
    return FacteurPourZone(zone, cadre) < 1.0 ? Ouverture::Agrandie : Ouverture::Conception;
}
