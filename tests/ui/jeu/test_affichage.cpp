// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The display operations: centring with shrinking, title and letter case, the letter
// panels' reset, the background colour and who follows it.
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/ui/impression_qt.h"

#include "rules/cp1252.h"
#include "tests/ui/plateforme_fixture.h"
#include "ui/jeu/disposition.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/commun/texte_qt.h"

namespace {

class Affichage : public PlateformeFixture {
protected:
    FenetreJeu fenetre{plateforme, SessionFichiers("/nulle-part/trivelle", SystemeFichiers::Systeme())};

    // Width of a text in a label's font at a size in points.
    static int Largeur(Etiquette* label, const std::string& texte, int points)
    {
        QFont police = label->font();
        police.setPixelSize(PixelsDepuisPoints(points));
        return QFontMetrics(police).horizontalAdvance(VersQString(texte));
    }
    // The window at the design's height and at least its width keeps the design's scale:
    // its width is only the room that the label is centred in.
    void Centrer(Etiquette* label, const std::string& texte, int largeur_fenetre)
    {
        ASSERT_GE(largeur_fenetre, LARGEUR_CLIENT);
        fenetre.resize(largeur_fenetre, HAUTEUR_CLIENT);
        ASSERT_EQ(fenetre.width(), largeur_fenetre);
        label->DefinirTexte(texte);
        fenetre.CentrerEtiquette(label);
    }
};

// Wider than the design's window even at 40 pt.
const std::string MOT_LONG = "--anticonstitutionnellement-et-encore-et-toujours-plus-loin--"_w;

TEST_F(Affichage, MargeDeQuaranteEtRetrecissement)
{
    // The first margin may be exactly 40; once shrinking has begun it must reach 41.
    Etiquette* l = Masque(fenetre);
    const int l50 = Largeur(l, MOT_LONG, 50), l45 = Largeur(l, MOT_LONG, 45), l40 = Largeur(l, MOT_LONG, 40);
    ASSERT_GT(l50 - l45, 6);
    ASSERT_GE(l40, LARGEUR_CLIENT);
    struct {
        int largeur_fenetre;
        int points;
    } const cas[] = {
        {l50 + 81, 50},   // margin 40 (truncated)
        {l50 + 80, 50},   // margin exactly 40
        {l50 + 79, 45},   // margin 39: shrinks once
        {l45 + 82, 45},   // at 45 pt the margin is 41
        {l45 + 81, 40},   // at 45 pt the margin is 40: shrinks again
        {l45 + 80, 40},
        {l40 + 82, 40},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        Centrer(l, MOT_LONG, c.largeur_fenetre);
        EXPECT_EQ(l->TaillePoints(), c.points) << "window " << c.largeur_fenetre;
        // Centred: the margins differ by the odd pixel at most, which goes to the right.
        const int gauche = l->x(), droite = c.largeur_fenetre - l->x() - l->width();
        EXPECT_TRUE(droite == gauche || droite == gauche + 1) << gauche << " left, " << droite << " right";
        EXPECT_EQ(l->y(), 112) << "the top never moves";
    }
}

TEST_F(Affichage, TailleDeDepartAChaqueAppel)
{
    struct {
        Etiquette* label;
        int depart;
        int pas;
    } const cas[] = {{Masque(fenetre), 50, 5}, {Bandeau(fenetre), 30, 5}, {TexteDefinition(fenetre), 20, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        // Just too wide at the start size, so that a few steps make it fit.
        const std::string long_texte(static_cast<std::size_t>(1300 / Largeur(c.label, "W", c.depart) + 2), 'W');
        Centrer(c.label, long_texte, 1378);
        const int reduit = c.label->TaillePoints();
        EXPECT_LT(reduit, c.depart);
        EXPECT_EQ((c.depart - reduit) % c.pas, 0) << "sizes go down by the step";
        EXPECT_GT(c.label->x(), 40);
        Centrer(c.label, "court", 1378);
        EXPECT_EQ(c.label->TaillePoints(), c.depart) << "a short text after a long one is large again";
        EXPECT_EQ(c.label->font().pixelSize(), PixelsDepuisPoints(c.depart));
    }
}

// Where the shrinking stops, from the font's own widths: Liberation Sans (Arial's metrics)
// gives a "W" of 57, 50, 31, 25, 23 and 20 pixels at 60, 53, 33, 27, 24 and 21 pixels (45,
// 40, 25, 20, 18 and 16 points). The texts are chosen so that the last size that does not
// fit and the first that does lie far from the 40-pixel margin in a window of 1378.
TEST_F(Affichage, LeRetrecissementSArreteALaPremiereTailleQuiTient)
{
    struct {
        Etiquette* label;
        std::size_t nb_w;
        int points;
    } const cas[] = {
        {Masque(fenetre), 25, 40},            // 45 pt: 1425 px; 40 pt: 1250 px, margin 64
        {Bandeau(fenetre), 45, 20},           // 25 pt: 1395 px; 20 pt: 1125 px, margin 126
        {TexteDefinition(fenetre), 60, 16},   // 18 pt: 1380 px; 16 pt: 1200 px, margin 89
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(qPrintable(c.label->objectName()));
        if (QFontInfo(c.label->font()).family() != QStringLiteral("Liberation Sans"))
            GTEST_SKIP() << "the widths are Liberation Sans', which is not installed here";
        Centrer(c.label, std::string(c.nb_w, 'W'), 1378);
        EXPECT_EQ(c.label->TaillePoints(), c.points);
    }
}

TEST_F(Affichage, PlancherDuRetrecissement)
{
    // A text that cannot fit at any size stops at the floor instead of reaching zero (the
    // definition wraps instead: below).
    for (Etiquette* l : {Masque(fenetre), Bandeau(fenetre)}) {
        SCOPED_TRACE(qPrintable(l->objectName()));
        Centrer(l, std::string(3000, 'W'), 1378);
        EXPECT_EQ(l->TaillePoints(), 6);
        EXPECT_EQ(l->font().pixelSize(), 8);
        EXPECT_LT(l->x(), 0);
    }
}

TEST_F(Affichage, LaDefinitionRetourneALaLignePlutotQueDevenirIlisible)
{
    // The sizes follow Liberation Sans' widths (Arial's metrics); another font wraps elsewhere.
    if (QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "Liberation Sans is not installed here";
    Etiquette* l = TexteDefinition(fenetre);
    const std::string mot = "anticonstitutionnellement ";
    struct {
        std::size_t mots;
        bool retournee;
        int points;
    } const cas[] = {
        {3, false, 20},   // one line at the start size
        {5, false, 16},   // one line, smaller
        {12, true, 12},   // two lines at the readable size
        {60, true, 6},    // the room between the banner and the word, at the floor
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.mots << " words");
        std::string texte;
        for (std::size_t i = 0; i < c.mots; ++i) texte += mot;
        Centrer(l, texte, 1378);
        EXPECT_EQ(l->Retourne(), c.retournee);
        EXPECT_EQ(l->TaillePoints(), c.points);
        if (!c.retournee) {
            EXPECT_EQ(l->y(), 79);
            continue;
        }
        EXPECT_EQ(l->geometry().left(), ZONE_DEFINITION.left());
        EXPECT_EQ(l->width(), ZONE_DEFINITION.width());
        EXPECT_EQ(l->y(), ZONE_DEFINITION.top());
        EXPECT_EQ(l->height(), l->heightForWidth(l->width()));
        if (c.points > POINTS_MINIMUM) EXPECT_LE(l->height(), ZONE_DEFINITION.height());
    }
    Centrer(l, "court", 1378);
    EXPECT_FALSE(l->Retourne()) << "a short text after a long one is one line again";
    EXPECT_EQ(l->y(), 79);
}

TEST_F(Affichage, CentrageSansRetrecissement)
{
    // lettres_incorrectes and nombre_lettres keep their font; a text wider than the window gets a negative
    // left, truncated toward zero.
    for (Etiquette* l : {LettresIncorrectes(fenetre), NombreLettres(fenetre)}) {
        SCOPED_TRACE(qPrintable(l->objectName()));
        const int pixels = l->font().pixelSize();
        std::string texte = "Lettres incorrectes :";
        while (QFontMetrics(l->font()).horizontalAdvance(VersQString(texte)) < LARGEUR_CLIENT + 10)
            texte += " W X Y Z K Q";
        const int largeur = QFontMetrics(l->font()).horizontalAdvance(VersQString(texte));
        struct {
            int largeur_fenetre;
            int gauche;
        } const cas[] = {{largeur + 9, 4}, {largeur - 7, -3}, {largeur - 8, -4}, {largeur + 400, 200}};
        for (const auto& c : cas) {
            SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
            Centrer(l, texte, c.largeur_fenetre);
            EXPECT_EQ(l->x(), c.gauche) << qPrintable(l->objectName()) << " window " << c.largeur_fenetre;
            EXPECT_EQ(l->font().pixelSize(), pixels);
        }
    }
}

TEST_F(Affichage, DefinitionVide)
{
    Centrer(TexteDefinition(fenetre), "", 1378);
    EXPECT_EQ(TexteDefinition(fenetre)->x(), 689);
    EXPECT_EQ(TexteDefinition(fenetre)->y(), 79);
    EXPECT_EQ(TexteDefinition(fenetre)->font().pixelSize(), 27);
    EXPECT_GT(TexteDefinition(fenetre)->width(), 0) << "an empty label keeps the width of a space";
}

TEST_F(Affichage, TitreEtCasseDesLettres)
{
    fenetre.CreerAlphabet();
    // Played panels keep their state through a change of case.
    Panneau* joue = Lettre(fenetre, 4);
    joue->setEnabled(false);
    joue->DefinirCouleur(CouleurQt(COULEUR_LETTRE_JOUEE));
    struct {
        bool minuscule;
        const char* titre;
        char premiere;
    } const cas[] = {{true, "trivelle", 'a'}, {false, "TRIVELLE", 'A'}, {true, "trivelle", 'a'}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        ModifierEtat(fenetre, [&](EtatPartie& e) { e.liste_minuscule = c.minuscule; });
        Lettre(fenetre, 0)->setFont(QFont(QStringLiteral("Liberation Sans"), 5));
        fenetre.AfficherTitre();
        fenetre.CasseAlphabet();
        EXPECT_EQ(Titre(fenetre)->Texte(), c.titre);
        for (int i = 0; i < 26; ++i) {
            Panneau* p = Lettre(fenetre, i);
            EXPECT_EQ(p->Texte(), std::string(1, static_cast<char>(c.premiere + i)));
            EXPECT_EQ(p->font().pixelSize(), 33) << "25 pt again";
        }
        EXPECT_FALSE(joue->isEnabled());
        EXPECT_EQ(joue->Couleur(), QColor(253, 137, 88));
    }
}

TEST_F(Affichage, ReinitialiserLettres)
{
    fenetre.CreerAlphabet();
    for (std::size_t i : {0u, 7u, 25u}) {
        SCOPED_TRACE(testing::Message() << "letter " << i);
        Lettre(fenetre, i)->setEnabled(false);
        Lettre(fenetre, i)->DefinirCouleur(CouleurQt(COULEUR_LETTRE_JOUEE));
    }
    fenetre.ReinitialiserLettres();
    for (Panneau* p : Lettres(fenetre)) {
        EXPECT_TRUE(p->isEnabled());
        EXPECT_EQ(p->Couleur(), CouleurQt(clBtnFace));
    }
}

TEST_F(Affichage, CouleurDuFond)
{
    struct {
        int32_t couleur;
        QColor attendue;
        bool bandeau_suit;
    } const cas[] = {
        {11597567, {255, 246, 176}, true},
        {CouleurRGB(10, 20, 30), {10, 20, 30}, true},
        {clBtnFace, QApplication::palette().color(QPalette::Button), true},
        {CouleurRGB(200, 0, 0), {200, 0, 0}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "colour " << c.couleur);
        Bandeau(fenetre)->DefinirCouleurFond(QColor(0, 255, 0));
        fenetre.DefinirBandeauSuitFond(c.bandeau_suit);
        fenetre.DefinirCouleurFond(c.couleur);
        EXPECT_EQ(fenetre.CouleurFond(), c.couleur);
        EXPECT_EQ(fenetre.palette().color(QPalette::Window), c.attendue);
        EXPECT_EQ(Credit(fenetre)->CouleurFond(), c.attendue);
        EXPECT_EQ(Bandeau(fenetre)->CouleurFond(), c.bandeau_suit ? c.attendue : QColor(0, 255, 0));
        // The other labels and the radio groups show the window through.
        EXPECT_EQ(LettresIncorrectes(fenetre)->CouleurFond(), std::nullopt);
        EXPECT_EQ(GroupeEssais(fenetre)->palette().color(QPalette::Window), c.attendue);
    }
}

TEST(CouleurQt, ValeursDeLaPlateforme)
{
    struct {
        int32_t valeur;
        QColor couleur;
    } const cas[] = {
        {11597567, {255, 246, 176}},
        {clBlue, {0, 0, 255}},
        {clMaroon, {128, 0, 0}},
        {clAqua, {0, 255, 255}},
        {0, {0, 0, 0}},
        {0x00FFFFFF, {255, 255, 255}},
        {0x02123456, {0x56, 0x34, 0x12}},
        {clWindow, QApplication::palette().color(QPalette::Base)},
        {clWindowText, QApplication::palette().color(QPalette::Text)},
        {CouleurSysteme(200), QApplication::palette().color(QPalette::Window)},
    };
    for (const auto& c : cas) EXPECT_EQ(CouleurQt(c.valeur), c.couleur) << c.valeur;
    for (int32_t v : {11597567, 0, 0xFFFFFF, CouleurRGB(1, 2, 3)}) EXPECT_EQ(CouleurPlateforme(CouleurQt(v)), v);
}

TEST_F(Affichage, UnClicSurUneEtiquetteNAtteintPasLaFenetre)
{
    // A double click on the bare background opens the colour dialog; on a label it does nothing.
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QTest::mouseDClick(AideCouleur(fenetre), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseDClick(Masque(fenetre), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(plateforme.couleurs_initiales.empty());
    QTest::mouseDClick(&fenetre, Qt::LeftButton, Qt::NoModifier, QPoint(700, 670));   // under the definition option
    EXPECT_EQ(plateforme.couleurs_initiales.size(), 1u);
}

}   // namespace
