// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of every size: placed whole on the screen's available area, the
// design scaled down when it does not fit, resizable, and played by mouse at any scale.
#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>

#include "rules/cp1252.h"
#include "rules/options.h"
#include "tests/ui/impression_qt.h"

#include "tests/ui/fenetre_fixture.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/aide/a_propos.h"
#include "ui/aide/aide.h"
#include "ui/atelier/atelier.h"
#include "ui/jeu/disposition.h"
#include "ui/resultats/resultats.h"

namespace {

// ---- The mapping and the placement, as numbers ------------------------------------------------

TEST(Echelle, PourClient)
{
    constexpr Orientation P = Orientation::Paysage, D = Orientation::Portrait;
    struct {
        Orientation orientation;
        QSize client;
        double facteur;
        QPoint origine;
    } const cas[] = {
        {P, {1378, 726}, 1.0, {0, 0}},    // the design size
        {P, {1500, 726}, 1.0, {61, 0}},   // wider: centred across
        {P, {1378, 900}, 1.0, {0, 87}},   // taller: centred down
        {P, {2756, 1452}, 2.0, {0, 0}},
        {P, {689, 1000}, 0.5, {0, 318}},           // narrow and tall
        {P, {1800, 500}, 500.0 / 726, {425, 0}},   // wide and short
        {P, {300, 200}, 0.5, {0, 0}},              // below the floor: the floor
        // The upright design.
        {D, {768, 1000}, 1.0, {0, 0}},             // its size
        {D, {768, 1024}, 1.0, {0, 12}},            // a tablet's page: centred down
        {D, {810, 1054}, 1.054, {0, 0}},           // larger
        {D, {600, 1000}, 600.0 / 768, {0, 109}},   // a narrower page: by the width
        {D, {300, 400}, 0.5, {0, 0}},              // the floor, as in the first design
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        const Echelle e = Echelle::PourClient(c.client, c.orientation);
        EXPECT_DOUBLE_EQ(e.Facteur(), c.facteur) << testing::PrintToString(c.client);
        EXPECT_EQ(e.Origine(), c.origine) << testing::PrintToString(c.client);
    }
}

TEST(Orientation, DeboutSeulementPermisEtPlusHautQueLarge)
{
    struct {
        QSize client;
        bool permis;
        Orientation attendue;
    } const cas[] = {
        {{768, 1024}, true, Orientation::Portrait},
        {{1024, 768}, true, Orientation::Paysage},
        {{800, 800}, true, Orientation::Paysage},
        {{800, 801}, true, Orientation::Portrait},
        {{1080, 1920}, true, Orientation::Portrait},
        // The desktop window: the first design at every shape.
        {{768, 1024}, false, Orientation::Paysage},
        {{689, 1000}, false, Orientation::Paysage},
    };
    for (const auto& c : cas)
        EXPECT_EQ(OrientationPour(c.client, c.permis), c.attendue)
            << testing::PrintToString(c.client) << (c.permis ? " allowed" : " not allowed");
}

// Every control of the first design and the menu's two, in the same order.
std::vector<std::string> NomsDesControles()
{
    std::vector<std::string> noms;
    for (const DescriptionControle& d : Disposition()) noms.push_back(d.nom);
    noms.push_back("bouton_menu");
    noms.push_back("etat_revision");
    return noms;
}

TEST(DispositionPortrait, ChaqueControleALaMemeTaille)
{
    const std::vector<PlacePortrait>& portrait = DispositionPortrait();
    const std::vector<std::string> noms = NomsDesControles();
    ASSERT_EQ(portrait.size(), noms.size());
    for (std::size_t i = 0; i < noms.size(); ++i) {
        SCOPED_TRACE(noms[i]);
        EXPECT_EQ(portrait[i].nom, noms[i]);
        const QRect paysage = PlaceDe(noms[i], Orientation::Paysage);
        EXPECT_EQ(PlaceDe(noms[i], Orientation::Portrait), portrait[i].geometrie);
        if (noms[i] == "historique") {
            // The history pane alone is shorter, as wide.
            EXPECT_EQ(portrait[i].geometrie.width(), paysage.width());
            EXPECT_LT(portrait[i].geometrie.height(), paysage.height());
        } else {
            EXPECT_EQ(portrait[i].geometrie.size(), paysage.size());
        }
    }
    EXPECT_EQ(PlaceDe("bouton_menu", Orientation::Paysage), PLACE_BOUTON_MENU);
    EXPECT_THROW(PlaceDe("inconnu", Orientation::Portrait), std::out_of_range);
    EXPECT_THROW(PlaceDe("inconnu", Orientation::Paysage), std::out_of_range);
    // The start-up places of the alphabet and the wait panel: the alphabet where its row is,
    // the wait panel over the play area and the options.
    EXPECT_EQ(GEOMETRIE_PANEL_ALPHABET_DEMARRAGE_PORTRAIT.topLeft(),
              PlaceDe("alphabet", Orientation::Portrait).topLeft());
    EXPECT_EQ(GEOMETRIE_PANEL_ALPHABET_DEMARRAGE_PORTRAIT.size(), GEOMETRIE_PANEL_ALPHABET_DEMARRAGE.size());
    const QRect page(0, 0, LARGEUR_PORTRAIT, HAUTEUR_PORTRAIT);
    EXPECT_TRUE(page.contains(GEOMETRIE_PANEL1_DEMARRAGE_PORTRAIT));
    EXPECT_TRUE(page.contains(ZoneDefinition(Orientation::Portrait)));
    EXPECT_EQ(ZoneDefinition(Orientation::Paysage), ZONE_DEFINITION);
}

TEST(DispositionPortrait, DansLaPageSansNouveauChevauchement)
{
    const QRect page(0, 0, LARGEUR_PORTRAIT, HAUTEUR_PORTRAIT);
    const std::vector<std::string> noms = NomsDesControles();
    const auto retreci = [](const std::string& nom) {
        for (const Retrecissement& r : LabelsRetrecis(Orientation::Portrait))
            if (r.nom == nom) return true;
        return false;
    };
    for (const std::string& a : noms) {
        // The shrinking labels are as wide as their text at its size: the window centres them.
        if (retreci(a)) continue;
        const QRect ra = PlaceDe(a, Orientation::Portrait);
        EXPECT_TRUE(page.contains(ra)) << a << ' ' << testing::PrintToString(ra);
        // Two controls that the first design keeps apart are apart upright too.
        for (const std::string& b : noms) {
            if (b <= a || retreci(b)) continue;
            if (PlaceDe(a, Orientation::Paysage).intersects(PlaceDe(b, Orientation::Paysage))) continue;
            EXPECT_FALSE(ra.intersects(PlaceDe(b, Orientation::Portrait))) << a << " and " << b;
        }
    }
}

TEST(Echelle, UnNeChangeRien)
{
    const Echelle e;
    for (const DescriptionControle& d : Disposition()) {
        SCOPED_TRACE(d.nom);
        EXPECT_EQ(e.Rect(d.geometrie), d.geometrie) << d.nom;
        EXPECT_EQ(e.PixelsPolice(d.pixels), d.pixels) << d.nom;
    }
    for (int points : {50, 45, 30, 25, 20, 6}) EXPECT_EQ(e.PixelsPoints(points), PixelsDepuisPoints(points));
}

TEST(Echelle, BordsCommuns)
{
    // Controls that touch in the design touch at every scale, and the letter grid keeps
    // its even steps to within a pixel.
    for (double facteur : {0.5, 0.61, 0.7403, 0.93, 1.3914, 2.0}) {
        SCOPED_TRACE(testing::Message() << "factor " << facteur);
        const Echelle e(facteur, QPoint(17, 3));
        const QRect gauche(100, 50, 37, 20), droite(137, 50, 41, 20);
        EXPECT_EQ(e.Rect(gauche).right() + 1, e.Rect(droite).left()) << facteur;
        EXPECT_EQ(e.Rect(QRect(0, 0, LARGEUR_CLIENT, HAUTEUR_CLIENT)).size(), TailleClientPour(facteur));
        const QRect alphabet = GEOMETRIE_PANEL_ALPHABET_DEMARRAGE;
        for (int i = 1; i < 9; ++i) {
            const int pas =
                e.RectDans(GeometrieLettre(i), alphabet).left() - e.RectDans(GeometrieLettre(i - 1), alphabet).left();
            EXPECT_LE(std::abs(pas - PAS_LETTRES * facteur), 1.0) << facteur << " letter " << i;
        }
        // Back to the design, to the nearest pixel.
        EXPECT_EQ(e.VersConception(e.Point(QPoint(600, 400))), QPoint(600, 400)) << facteur;
        EXPECT_EQ(e.PixelsPolice(0.1), 1) << "never below one pixel";
    }
}

TEST(Placement, FacteurEtPosition)
{
    // Frame of the design: 8 on the sides and bottom, 31 on top (1394 x 765 outside).
    const QMargins cadre = CadreConception();
    ASSERT_EQ(cadre, QMargins(8, 31, 8, 8));
    struct {
        const char* nom;
        QRect ecran;
        QRect zone;
        double facteur;
        QPoint position;
    } const cas[] = {
        // The design position where it lies inside the area.
        {"1920x1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1.0, {263, 57}},
        // 1600 x 900: the top would be at -33; only moved down.
        {"1600x900", {0, 0, 1600, 900}, {0, 0, 1600, 900}, 1.0, {103, 0}},
        // Too small: scaled to the width, then moved into the area.
        {"1366x768", {0, 0, 1366, 768}, {0, 0, 1366, 768}, 1350.0 / 1378, {0, 0}},
        {"1280x720", {0, 0, 1280, 720}, {0, 0, 1280, 720}, 1264.0 / 1378, {0, 0}},
        {"1024x600", {0, 0, 1024, 600}, {0, 0, 1024, 600}, 1008.0 / 1378, {0, 0}},
        // A 40-pixel taskbar at the bottom: the frame ends above it.
        {"barre en bas", {0, 0, 1600, 900}, {0, 0, 1600, 860}, 1.0, {103, 0}},
        {"barre en bas, petit écran", {0, 0, 1366, 768}, {0, 0, 1366, 728}, 689.0 / 726, {21, 0}},
        // A taskbar on the left, and a second screen right of the first.
        {"barre à gauche", {0, 0, 1600, 900}, {60, 0, 1540, 900}, 1.0, {103, 0}},
        {"barre à gauche, étroit", {0, 0, 1440, 900}, {60, 0, 1380, 900}, 1.0 * (1380 - 16) / 1378, {60, 0}},
        {"second écran", {1920, 0, 1600, 900}, {1920, 0, 1600, 900}, 1.0, {2023, 0}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const double facteur = FacteurPourZone(c.zone.size(), cadre);
        EXPECT_NEAR(facteur, c.facteur, 1e-9) << c.nom;
        const QSize client = facteur < 1 ? TailleClientPour(facteur) : QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
        const QSize exterieur = client.grownBy(cadre);
        const QPoint position = PlacerDansZone(PositionConception(c.ecran, exterieur), exterieur, c.zone);
        EXPECT_EQ(position, c.position) << c.nom;
        EXPECT_TRUE(c.zone.contains(QRect(position, exterieur))) << c.nom;
    }
    // Below the floor the window stops shrinking and keeps its title bar on the screen.
    EXPECT_EQ(FacteurPourZone({640, 300}, cadre), FACTEUR_MINIMUM);
    EXPECT_EQ(PlacerDansZone({-50, -80}, {705, 402}, {0, 0, 640, 300}), QPoint(0, 0));
}

TEST(Placement, AuDessusDeLaFenetre)
{
    // The design's frame: 8 pixels at the sides and the bottom, 31 at the top.
    struct {
        const char* quoi;
        QSize taille;
        QRect principale;   // the main window's frame
        QRect zone;
        QPoint position;   // the frame's corner
        QSize attendue;
    } const cas[] = {
        // clang-format off
        {"fits: centred", {980, 640}, {100, 100, 1394, 765}, {0, 0, 1920, 1040}, {298, 143}, {980, 640}},
        {"an upright page, narrower than the window", {980, 640}, {0, 0, 768, 1024}, {0, 0, 768, 1024}, {0, 172}, {752, 640}},
        {"the main window at the screen's edge", {600, 400}, {1500, 0, 400, 300}, {0, 0, 1920, 1080}, {1304, 0}, {600, 400}},
        {"taller than the screen", {500, 2000}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {701, 0}, {500, 1041}},
        {"a second screen", {600, 400}, {2000, 100, 800, 600}, {1920, 0, 1600, 900}, {2091, 180}, {600, 400}},
        // clang-format on
    };
    for (const auto& c : cas) {
        const PlaceAuDessus p = PlacerAuDessus(c.taille, c.principale, c.zone);
        EXPECT_EQ(p.position, c.position) << c.quoi;
        EXPECT_EQ(p.taille, c.attendue) << c.quoi;
        EXPECT_TRUE(c.zone.contains(QRect(p.position, p.taille.grownBy(CadreConception())))) << c.quoi;
    }
}

TEST(Placement, ReserveDesPanneaux)
{
    // Wayland hides the panels: the window keeps 10 % of each side of the screen free.
    for (const char* nom : {"wayland", "wayland-egl", "wayland-xcomposite-glx"}) {
        EXPECT_TRUE(PanneauxInvisibles(nom)) << nom;
    }
    for (const char* nom : {"xcb", "offscreen", "eglfs", "minimal", "windows", ""}) {
        EXPECT_FALSE(PanneauxInvisibles(nom)) << nom;
    }
    // 137 and 77 pixels of reserve: 10 % to the nearest pixel, centred.
    EXPECT_EQ(ZoneSansPanneaux({0, 0, 1366, 768}), QRect(68, 38, 1229, 691));
    EXPECT_EQ(ZoneSansPanneaux({1920, 0, 1600, 900}), QRect(2000, 45, 1440, 810));
    const QRect disponible(0, 0, 1366, 728), ecran(0, 0, 1366, 768);
    EXPECT_EQ(ZoneFenetre(disponible, ecran, "xcb"), disponible);
    EXPECT_EQ(ZoneFenetre(disponible, ecran, "wayland"), QRect(68, 38, 1229, 691));
}

TEST(Placement, AgrandieOuALaTailleDeConception)
{
    // The design, 1378 x 726, is 1394 x 765 with the design's frame: maximised under
    // Wayland unless that fits the screen less 10 % of its width and of its height. On
    // xcb the window manager tells the real free area: never maximised.
    const QMargins cadre = CadreConception();
    using O = Ouverture;
    struct {
        QSize ecran;
        O wayland;
        double facteur_restauree;
    } const cas[] = {
        // Restored, the width decides: the screen's less 10 %, less the frame's 16, over 1378.
        {{1024, 600}, O::Agrandie, 0.6575},   // 922 x 540 free
        {{1024, 768}, O::Agrandie, 0.6575},
        {{1280, 720}, O::Agrandie, 0.8244},   // 1152 x 648
        {{1280, 800}, O::Agrandie, 0.8244},
        {{1280, 1024}, O::Agrandie, 0.8244},   // tall enough, too narrow
        {{1360, 768}, O::Agrandie, 0.8766},
        {{1366, 768}, O::Agrandie, 0.8803},   // 1229 x 691
        {{1440, 900}, O::Agrandie, 0.9289},   // 1296 x 810: too narrow by 98
        {{1536, 864}, O::Agrandie, 0.9913},   // 1382 x 778: too narrow by 12
        {{1600, 900}, O::Conception, 1.0},    // 1440 x 810: fits
        {{1680, 1050}, O::Conception, 1.0},
        {{1920, 1080}, O::Conception, 1.0},
        {{1920, 1200}, O::Conception, 1.0},
        {{2560, 1440}, O::Conception, 1.0},
        {{3840, 2160}, O::Conception, 1.0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        const std::string nom = testing::PrintToString(c.ecran);
        EXPECT_EQ(ChoisirOuverture(c.ecran, "wayland", cadre), c.wayland) << nom;
        EXPECT_EQ(ChoisirOuverture(c.ecran, "wayland-egl", cadre), c.wayland) << nom;
        EXPECT_EQ(ChoisirOuverture(c.ecran, "xcb", cadre), O::Conception) << nom;
        // The size it is given before it is maximised, and takes back when restored: the
        // design scaled to fit the reserve, frame included.
        const QRect zone = ZoneSansPanneaux(QRect(QPoint(0, 0), c.ecran));
        const double facteur = FacteurPourZone(zone.size(), cadre);
        EXPECT_NEAR(facteur, c.facteur_restauree, 5e-5) << nom;
        EXPECT_EQ(facteur < 1.0, c.wayland == O::Agrandie) << nom;
        const QSize exterieur = TailleClientPour(facteur).grownBy(cadre);
        EXPECT_LE(exterieur.width(), zone.width()) << nom;
        EXPECT_LE(exterieur.height(), zone.height()) << nom;
    }
    // The frame counts: 1600 x 900 leaves 810 pixels of height, 726 and a frame of 84.
    EXPECT_EQ(ChoisirOuverture({1600, 900}, "wayland", QMargins(8, 76, 8, 8)), O::Conception);
    EXPECT_EQ(ChoisirOuverture({1600, 900}, "wayland", QMargins(8, 77, 8, 8)), O::Agrandie);
}

// ---- The live window on the offscreen screens --------------------------------------------------

QScreen* Ecran(const char* nom)
{
    for (QScreen* e : QGuiApplication::screens())
        if (e->name().endsWith(QLatin1Char('-') + QLatin1String(nom))) return e;
    return nullptr;
}

class Ecrans : public FenetreFixture {
protected:
    // The window started on a screen, shown, and placed once its frame is known.
    FenetreJeu& DemarrerSur(QScreen* ecran)
    {
        EcrireListeDefaut({"chat;un animal", "chat;un animal"});
        FenetreJeu& w = Demarrer([ecran](FenetreJeu& f) { f.setScreen(ecran); });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Placed once the frame is known; then it stays put.
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.Page().PlacementVerifie(); }, 5000));
        return w;
    }

    // A click of the player at a design point, through the window as the platform gives it.
    void CliquerConception(QPoint conception)
    {
        FenetreJeu& w = Fenetre();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, w.EchelleCourante().Point(conception));
    }
    // The design centre of letter i, in the window's design coordinates.
    static QPoint CentreLettre(int i)
    {
        return GEOMETRIE_PANEL_ALPHABET_DEMARRAGE.topLeft() + GeometrieLettre(i).center();
    }
    void CliquerLettre(char lettre) { CliquerConception(CentreLettre(lettre - 'A')); }

    // Every control where the mapping puts its design place.
    void VerifierDisposition(const char* quand)
    {
        FenetreJeu& w = Fenetre();
        const Echelle e = w.EchelleCourante();
        for (const char* nom : {"historique",
                                "bouton_effacer",
                                "bouton_afficher_liste",
                                "bouton_quitter",
                                "bouton_liste",
                                "groupe_essais",
                                "bouton_changer_mot"}) {
            SCOPED_TRACE(nom);
            auto* c = w.findChild<QWidget*>(QString::fromLatin1(nom));
            EXPECT_NE(c, nullptr);
            if (c == nullptr) continue;
            EXPECT_EQ(c->geometry(), e.Rect(DescriptionDe(nom).geometrie)) << quand << ' ' << nom;
        }
        EXPECT_EQ(Alphabet(w)->geometry(), e.Rect(GEOMETRIE_PANEL_ALPHABET_DEMARRAGE)) << quand;
        EXPECT_EQ(PanneauAttente(w)->geometry(), e.Rect(GEOMETRIE_PANEL1_DEMARRAGE)) << quand;
        for (const char* nom : {"titre", "credit", "aide_couleur", "legende_essais", "essais_restants"}) {
            SCOPED_TRACE(nom);
            auto* c = w.findChild<Etiquette*>(QString::fromLatin1(nom));
            EXPECT_EQ(c->pos(), e.Point(DescriptionDe(nom).geometrie.topLeft())) << quand << ' ' << nom;
            EXPECT_EQ(c->font().pixelSize(), e.PixelsPolice(DescriptionDe(nom).pixels)) << quand << ' ' << nom;
        }
        for (int i = 0; i < 26; ++i) {
            Panneau* p = Lettre(w, i);
            EXPECT_EQ(p->geometry(), e.RectDans(GeometrieLettre(i), GEOMETRIE_PANEL_ALPHABET_DEMARRAGE)) << quand;
            EXPECT_EQ(p->font().pixelSize(), e.PixelsPoints(25)) << quand;
        }
        EXPECT_EQ(BoutonEffacer(w)->font().pixelSize(), e.PixelsPolice(16)) << quand;
        EXPECT_EQ(HistoriqueDesParties(w)->font().pixelSize(), e.PixelsPolice(11)) << quand;
        EXPECT_EQ(Masque(w)->TaillePoints(), 50) << quand;
        EXPECT_EQ(Masque(w)->font().pixelSize(), e.PixelsPoints(50)) << quand;
        // Radio buttons one under the other inside their frame, whatever the scale.
        for (GroupeRadio* g : {GroupeLongueur(w), GroupeEssais(w)})
            for (int i = 0; i < g->NbItems(); ++i) {
                const QRect r = g->Bouton(i)->geometry();
                EXPECT_TRUE(g->contentsRect().contains(r)) << quand << ' ' << i << ' ' << testing::PrintToString(r);
                QRadioButton* b = g->Bouton(i);
                EXPECT_GE(r.height(), b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, b))
                    << quand << ' ' << i;
                if (i > 0) {
                    EXPECT_GT(r.top(), g->Bouton(i - 1)->geometry().bottom()) << quand << ' ' << i;
                }
            }
        // The design centred in the client area.
        const QRect dessin = e.Rect(QRect(0, 0, LARGEUR_CLIENT, HAUTEUR_CLIENT));
        EXPECT_LE(std::abs(dessin.center().x() - w.rect().center().x()), 1) << quand;
        EXPECT_LE(std::abs(dessin.center().y() - w.rect().center().y()), 1) << quand;
        EXPECT_TRUE(w.rect().contains(dessin)) << quand;
        // The mask centred in the client area.
        const int centre_masque = Masque(w)->geometry().center().x();
        EXPECT_LE(std::abs(centre_masque - w.rect().center().x()), 1) << quand;
    }

    void JouerAuClic(const std::string& lettres)
    {
        for (char c : lettres) CliquerLettre(c);
    }
};

struct EcranAttendu {
    const char* nom;
    double facteur;   // with the offscreen frame, 2 pixels on every side
};

class SurChaqueEcran : public Ecrans, public testing::WithParamInterface<EcranAttendu> {};

TEST_P(SurChaqueEcran, EntiereJouableALaSouris)
{
    const EcranAttendu& a = GetParam();
    QScreen* ecran = Ecran(a.nom);
    ASSERT_NE(ecran, nullptr) << "offscreen screens come from tests/ui/ecrans.json";
    FenetreJeu& w = DemarrerSur(ecran);

    // Whole on the screen's available area, frame included, at the expected scale.
    EXPECT_EQ(w.screen(), ecran);
    EXPECT_TRUE(ecran->availableGeometry().contains(w.frameGeometry()))
        << testing::PrintToString(w.frameGeometry()) << " on " << testing::PrintToString(ecran->availableGeometry());
    EXPECT_NEAR(w.EchelleCourante().Facteur(), a.facteur, 0.002);
    if (a.facteur == 1.0) {
        EXPECT_EQ(w.size(), QSize(1378, 726));
    }
    VerifierDisposition(a.nom);

    // A whole game, won by clicking the scaled letters.
    ASSERT_EQ(w.Etat().mot, "chat");
    JouerAuClic("CHA");
    for (char c : std::string("CHA")) EXPECT_FALSE(Lettre(w, c - 'A')->isEnabled()) << c;
    EXPECT_TRUE(Textes("fin").empty());
    CliquerLettre('T');
    ASSERT_EQ(Textes("fin").size(), 1u) << "the game ended";
    EXPECT_NE(Textes("fin")[0].find("gagn"), std::string::npos);
    // A wrong letter after the next game started: the miss counts.
    CliquerLettre('Z');
    EXPECT_EQ(w.Etat().nb_rates, 1);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, SurChaqueEcran,
                         testing::Values(EcranAttendu{"1920x1080", 1.0}, EcranAttendu{"1600x900", 1.0},
                                         EcranAttendu{"1366x768", 1362.0 / 1378},
                                         EcranAttendu{"1280x720", 1276.0 / 1378},
                                         EcranAttendu{"1024x600", 1020.0 / 1378},
                                         // 4K at 200 %: 1920 x 1080 in logical pixels.
                                         EcranAttendu{"3840x2160@200", 1.0}),
                         [](const testing::TestParamInfo<EcranAttendu>& i) {
                             std::string n;
                             for (const char* c = i.param.nom; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return "E" + n;
                         });

TEST_F(Ecrans, BarreDesTaches)
{
    // An area smaller than the screen, as a 48-pixel taskbar leaves it: the window fits
    // the area.
    QScreen* ecran = Ecran("1366x768");
    ASSERT_NE(ecran, nullptr);
    FenetreJeu& w = DemarrerSur(ecran);
    const QRect zone = ecran->availableGeometry().adjusted(0, 0, 0, -48);
    w.Page().AjusterALEcran(zone, ecran->geometry(), w.Page().Cadre());
    EXPECT_TRUE(QTest::qWaitFor([&] { return zone.contains(w.frameGeometry()); }, 5000))
        << testing::PrintToString(w.frameGeometry()) << " in " << testing::PrintToString(zone);
    EXPECT_NEAR(w.EchelleCourante().Facteur(), (720.0 - 4) / 726, 0.002);
    VerifierDisposition("barre des tâches");
    JouerAuClic("CHAT");
    EXPECT_EQ(Textes("fin").size(), 1u);
}

TEST_F(Ecrans, SousWaylandAgrandiePuisRestaureeDansLaReserve)
{
    // The start-up's placement as it runs under Wayland, on an offscreen screen of
    // 1366 x 768: maximised, the game scaled to the area the platform gives, and restored
    // to the design fitted to the screen less the reserve.
    QScreen* ecran = Ecran("1366x768");
    ASSERT_NE(ecran, nullptr);
    FenetreJeu& w = DemarrerSur(ecran);
    const QMargins cadre = w.Page().Cadre();
    ASSERT_EQ(cadre, QMargins(2, 2, 2, 2));
    w.Page().OuvrirSurEcran(*ecran, "wayland");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized() && w.size() == QSize(1362, 764); }))
        << testing::PrintToString(w.size());
    EXPECT_NEAR(w.EchelleCourante().Facteur(), 1362.0 / 1378, 1e-9);
    VerifierDisposition("maximised under Wayland");

    w.showNormal();
    const QRect zone = ZoneSansPanneaux(ecran->geometry());
    const QSize attendue = TailleClientPour(FacteurPourZone(zone.size(), cadre));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isMaximized() && w.size() == attendue; }))
        << testing::PrintToString(w.size());
    EXPECT_EQ(attendue, QSize(1225, 645));   // (1229 - 4) / 1378 of the design
    EXPECT_TRUE(zone.contains(w.frameGeometry())) << testing::PrintToString(w.frameGeometry());
    VerifierDisposition("restored under Wayland");
    JouerAuClic("CHAT");
    EXPECT_EQ(Textes("fin").size(), 1u);
}

TEST_F(Ecrans, SousWaylandUnGrandEcranGardeLaTailleDeConception)
{
    QScreen* ecran = Ecran("1920x1080");
    ASSERT_NE(ecran, nullptr);
    FenetreJeu& w = DemarrerSur(ecran);
    w.Page().OuvrirSurEcran(*ecran, "wayland");
    // Maximising would have set the state at once, on the widget and on its platform window.
    EXPECT_FALSE(w.isMaximized());
    EXPECT_FALSE(w.windowHandle()->windowStates() & Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.size() == QSize(1378, 726); }, 5000))
        << testing::PrintToString(w.size());
    EXPECT_TRUE(ZoneSansPanneaux(ecran->geometry()).contains(w.frameGeometry()))
        << testing::PrintToString(w.frameGeometry());
}

TEST_F(Ecrans, AgrandieEtiree)
{
    FenetreJeu& w = DemarrerSur(Ecran("1920x1080"));
    ASSERT_EQ(w.size(), QSize(1378, 726));
    const QSize normale = w.size();

    struct {
        const char* nom;
        std::function<void()> faire;
        double facteur;
    } const cas[] = {
        {"maximised", [&] { w.showMaximized(); }, 1076.0 / 726 < 1916.0 / 1378 ? 1076.0 / 726 : 1916.0 / 1378},
        {"narrow and tall",
         [&] {
             w.showNormal();
             w.resize(800, 1000);
         },
         800.0 / 1378},
        {"wide and short", [&] { w.resize(1800, 500); }, 500.0 / 726},
        {"larger", [&] { w.resize(2000, 1040); }, 1040.0 / 726},
    };
    std::string lettres = "ZKWQ";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        c.faire();
        const bool a_l_echelle =
            QTest::qWaitFor([&] { return std::abs(w.EchelleCourante().Facteur() - c.facteur) < 1e-6; });
        EXPECT_TRUE(a_l_echelle) << c.nom << ": " << testing::PrintToString(w.size());
        if (!a_l_echelle) continue;
        VerifierDisposition(c.nom);
        // A click lands on the letter under it at this scale.
        const char lettre = lettres.back();
        lettres.pop_back();
        CliquerLettre(lettre);
        EXPECT_FALSE(Lettre(w, lettre - 'A')->isEnabled()) << c.nom << ' ' << lettre;
        EXPECT_EQ(w.Etat().nb_rates, static_cast<int>(4 - lettres.size())) << c.nom;
    }

    // A double click in a margin is one on the background: the colour dialog.
    const QPoint marge(w.width() - 3, w.height() / 2);
    ASSERT_EQ(w.childAt(marge), nullptr);
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, marge);
    EXPECT_EQ(Textes("couleur").size(), 1u);

    // Restored, the design size again.
    w.resize(normale);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == normale; }));
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.isMaximized() && w.width() > 1378; }));
    w.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.isMaximized() && w.size() == normale; }))
        << testing::PrintToString(w.size());
    EXPECT_EQ(w.EchelleCourante().Facteur(), 1.0);
    VerifierDisposition("restored");
    // The floor: the window cannot be made smaller than half the design.
    EXPECT_EQ(w.minimumSize(), QSize(689, 363));
}

TEST_F(Ecrans, DeboutLeDessinDeLaTablette)
{
    // The web page's window: the upright design over a whole tablet held upright, played
    // at the mouse; sideways again, the first design.
    QScreen* tablette = Ecran("768x1024");
    ASSERT_NE(tablette, nullptr);
    FenetreJeu& w = DemarrerSur(tablette);
    EXPECT_EQ(w.Page().OrientationCourante(), Orientation::Paysage) << "a desktop window keeps the first design";
    w.Page().PermettrePortrait();
    w.showFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == QSize(768, 1024); })) << testing::PrintToString(w.size());
    ASSERT_EQ(w.Page().OrientationCourante(), Orientation::Portrait);
    const Echelle e = w.EchelleCourante();
    EXPECT_EQ(e.Facteur(), 1.0);
    // Labels and the windows' smallest sizes follow their texts, which Qt's offscreen
    // platform cannot measure where it has no fonts (Windows).
    const bool textes_mesures = !QFontDatabase::families().isEmpty();

    for (const PlacePortrait& p : DispositionPortrait()) {
        SCOPED_TRACE(p.nom);
        auto* c = w.findChild<QWidget*>(QString::fromStdString(p.nom));
        ASSERT_NE(c, nullptr) << p.nom;
        if (qobject_cast<Etiquette*>(c)) {
            // A label's corner; those that are centred keep their row.
            EXPECT_EQ(c->y(), e.Point(p.geometrie.topLeft()).y()) << p.nom;
        } else if (c != Alphabet(w) && c != PanneauAttente(w)) {
            EXPECT_EQ(c->geometry(), e.Rect(p.geometrie)) << p.nom;
        }
        // Nothing shown reaches outside the page.
        if (c->isVisible() && (textes_mesures || !qobject_cast<Etiquette*>(c)))
            EXPECT_TRUE(w.rect().contains(c->geometry())) << p.nom << ' ' << testing::PrintToString(c->geometry());
    }
    EXPECT_EQ(Alphabet(w)->geometry(), e.Rect(GEOMETRIE_PANEL_ALPHABET_DEMARRAGE_PORTRAIT));
    EXPECT_EQ(PanneauAttente(w)->geometry(), e.Rect(GEOMETRIE_PANEL1_DEMARRAGE_PORTRAIT));
    // The captions at their own size, no longer at half of it.
    EXPECT_EQ(HistoriqueDesParties(w)->font().pixelSize(), 11);
    EXPECT_EQ(BoutonEffacer(w)->font().pixelSize(), 16);
    // The word and the counters centred across the page.
    EXPECT_LE(std::abs(Masque(w)->geometry().center().x() - w.rect().center().x()), 1);
    EXPECT_GE(Masque(w)->x(), MARGE_CENTRAGE);

    // A click lands on the letter under it, and the game goes on as everywhere.
    const QPoint alphabet = GEOMETRIE_PANEL_ALPHABET_DEMARRAGE_PORTRAIT.topLeft();
    for (char c : std::string("CHAT"))
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, e.Point(alphabet + GeometrieLettre(c - 'A').center()));
    ASSERT_EQ(Textes("fin").size(), 1u) << "the game ended";
    EXPECT_NE(Textes("fin")[0].find("gagn"), std::string::npos);

    // The windows over the game, drawn at its full size, stay whole on the tablet.
    w.AfficherResultats(nullptr);
    w.AfficherAtelier(nullptr);
    w.AfficherAide(nullptr);
    w.AfficherAPropos(nullptr);
    for (QWidget* f : std::vector<QWidget*>{w.Resultats(), w.Atelier(), w.Aide(), w.APropos()}) {
        ASSERT_NE(f, nullptr);
        if (textes_mesures)
            EXPECT_TRUE(tablette->availableGeometry().contains(f->frameGeometry()))
                << f->objectName().toStdString() << ' ' << testing::PrintToString(f->frameGeometry());
        f->close();
    }

    // Turned sideways: the first design, at its own scale.
    w.showNormal();
    w.resize(1024, 768);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == QSize(1024, 768); })) << testing::PrintToString(w.size());
    EXPECT_EQ(w.Page().OrientationCourante(), Orientation::Paysage);
    VerifierDisposition("sideways");
}

TEST_F(Ecrans, DeboutLesLignesLonguesRestentDansLaPage)
{
    // The upright page is narrower than the first design: 19 wrong letters of a game
    // without limit, and the banner of a long word, shrink to fit; the banner keeps clear
    // of the title and the menu button.
    EcrireListeDefaut({"pomme de terre;un légume"_w, "pomme de terre;un légume"_w});
    QScreen* ecran = Ecran("1920x1080");
    FenetreJeu& w = Demarrer([ecran](FenetreJeu& f) { f.setScreen(ecran); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Page().PermettrePortrait();
    w.resize(768, 1024);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.size() == QSize(768, 1024); })) << testing::PrintToString(w.size());
    ChoisirOption(GroupeEssais(w), INDICE_ESSAIS_SANS_LIMITE);
    ASSERT_EQ(w.Etat().mot, "pomme de terre");
    const Echelle e = w.EchelleCourante();
    const auto cliquer = [&](char lettre) {
        QTest::mouseClick(
            w.windowHandle(),
            Qt::LeftButton,
            {},
            e.Point(GEOMETRIE_PANEL_ALPHABET_DEMARRAGE_PORTRAIT.topLeft() + GeometrieLettre(lettre - 'A').center()));
    };
    const auto dans_la_page = [&](const QWidget* c) { return c->x() >= 0 && c->geometry().right() < w.width(); };

    for (char c : std::string("ABCFGHIJKLNQSUVWXYZ")) cliquer(c);
    ASSERT_EQ(w.Etat().nb_rates, 19);
    EXPECT_TRUE(dans_la_page(LettresIncorrectes(w))) << testing::PrintToString(LettresIncorrectes(w)->geometry());
    EXPECT_LT(LettresIncorrectes(w)->font().pixelSize(), 27) << "shrunk";

    QRect bandeau;
    plateforme.pendant_fin_de_partie = [&](const QString&) { bandeau = Bandeau(w)->geometry(); };
    for (char c : std::string("POMEDTR")) cliquer(c);
    ASSERT_EQ(Textes("fin").size(), 1u) << "the game ended";
    EXPECT_TRUE(w.rect().contains(bandeau)) << testing::PrintToString(bandeau);
    EXPECT_FALSE(bandeau.intersects(Titre(w)->geometry()))
        << testing::PrintToString(bandeau) << " over the title " << testing::PrintToString(Titre(w)->geometry());
    EXPECT_FALSE(bandeau.intersects(w.findChild<QWidget*>(QStringLiteral("bouton_menu"))->geometry()))
        << testing::PrintToString(bandeau);
}

TEST_F(Ecrans, TexteNetAuxTaillesDeLEchelle)
{
    // Text is laid out again at the scaled font size, not drawn as a stretched picture: a
    // label's width is that of its text in the scaled font.
    FenetreJeu& w = DemarrerSur(Ecran("1920x1080"));
    w.resize(2756, 1452);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.EchelleCourante().Facteur() == 2.0; }));
    for (Etiquette* l : {Titre(w), LegendeEssais(w), Masque(w), NombreMots(w)}) {
        SCOPED_TRACE(qPrintable(l->objectName()));
        EXPECT_EQ(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text())) << qPrintable(l->objectName());
        EXPECT_EQ(l->height(), QFontMetrics(l->font()).height());
    }
    EXPECT_EQ(Titre(w)->font().pixelSize(), 54);
    EXPECT_EQ(Lettre(w, 0)->font().pixelSize(), 67);
}

TEST(FenetreDesDialogues, LaFenetreSeDonneALaPlateforme)
{
    // The boxes and dialogs belong to the window that asks for them.
    struct Plateforme : PlateformeScriptee {
        QWidget* fenetre = nullptr;
        void DefinirFenetre(QWidget* f) override { fenetre = f; }
    } plateforme;
    FenetreJeu fenetre(plateforme, SessionFichiers("/nulle-part/trivelle", SystemeFichiers::Systeme()));
    EXPECT_EQ(plateforme.fenetre, &fenetre);
}

}   // namespace
