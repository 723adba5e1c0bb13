// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout on its own, over a bare window of two controls: what the game window's tests
// cannot show, since that window only ever starts at the design's size with every control
// of the design.
#include <QFontMetrics>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

#include "tests/ui/impression_qt.h"
#include "ui/commun/controles.h"
#include "ui/jeu/mise_en_page.h"

namespace {

// Places chosen with odd sizes, so that both edges' rounding shows.
constexpr QRect BOUTON{100, 50, 201, 41}, BOUTON_DEBOUT{10, 500, 301, 61};
constexpr QRect ETIQUETTE{40, 21, 0, 0}, ETIQUETTE_DEBOUT{20, 101, 0, 0};
constexpr int PIXELS_BOUTON = 20;

struct Cas {
    QSize client;
    bool portrait_permis;
    Orientation orientation;
    QRect bouton;
    QPoint etiquette;     // its corner
    int pixels_bouton;    // its own font
    int pixels_fenetre;   // the window's, which controls without a font follow
};

class MiseEnPageNue : public testing::Test {
protected:
    // The controls are given at a size none of the rows has, so that even the first row,
    // at the design's own scale, is a layout of its own.
    QWidget fenetre;
    QPushButton* bouton = new QPushButton(&fenetre);
    QPushButton* sans_police = new QPushButton(&fenetre);
    Etiquette* etiquette = new Etiquette(&fenetre);
    MiseEnPage page{fenetre};

    void SetUp() override
    {
        fenetre.resize(500, 500);
        etiquette->DefinirTexte("au milieu");
        page.Ajouter(bouton, BOUTON, BOUTON_DEBOUT, PIXELS_BOUTON, true);
        page.Ajouter(sans_police, BOUTON, BOUTON_DEBOUT, 0, false);
        page.Ajouter(etiquette, ETIQUETTE, ETIQUETTE_DEBOUT, 16, true);
    }
};

TEST_F(MiseEnPageNue, DeuxTaillesEtDeuxOrientations)
{
    // In order: the upright design once allowed stays allowed.
    const Cas cas[] = {
        {{1378, 726}, false, Orientation::Paysage, {100, 50, 201, 41}, {40, 21}, 20, 11},
        {{689, 363}, false, Orientation::Paysage, {50, 25, 101, 21}, {20, 11}, 10, 6},
        // Taller than the design: centred vertically.
        {{1378, 1452}, false, Orientation::Paysage, {100, 413, 201, 41}, {40, 384}, 20, 11},
        // Upright, but not allowed: the first design, small.
        {{768, 1000}, false, Orientation::Paysage, {56, 325, 112, 23}, {22, 309}, 11, 6},
        {{768, 1000}, true, Orientation::Portrait, {10, 500, 301, 61}, {20, 101}, 20, 11},
        {{384, 500}, true, Orientation::Portrait, {5, 250, 151, 31}, {10, 51}, 10, 6},
        // Allowed, but wider than high: the first design.
        {{1000, 700}, true, Orientation::Paysage, {73, 122, 145, 30}, {29, 101}, 15, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.client));
        fenetre.resize(c.client);
        if (c.portrait_permis) page.PermettrePortrait();
        page.MettreAEchelle();
        EXPECT_EQ(page.OrientationCourante(), c.orientation);
        EXPECT_EQ(bouton->geometry(), c.bouton);
        EXPECT_EQ(sans_police->geometry(), c.bouton);
        EXPECT_EQ(etiquette->pos(), c.etiquette) << "a label's corner only: its size is its text's";
        EXPECT_EQ(bouton->font().pixelSize(), c.pixels_bouton);
        EXPECT_EQ(fenetre.font().pixelSize(), c.pixels_fenetre);
        EXPECT_EQ(sans_police->font().pixelSize(), c.pixels_fenetre);
    }
}

TEST_F(MiseEnPageNue, CentreeResteAuCentreEtLeNouveauPlacementTient)
{
    // A label centred once is centred again at each new size, on its design row.
    fenetre.resize(1378, 726);
    page.MettreAEchelle();
    page.Centrer(etiquette);
    const auto centre = [&] {
        return (fenetre.width() - QFontMetrics(etiquette->font()).horizontalAdvance(etiquette->text())) / 2;
    };
    EXPECT_EQ(etiquette->x(), centre());
    fenetre.resize(689, 363);
    page.MettreAEchelle();
    EXPECT_EQ(etiquette->pos(), QPoint(centre(), 11));

    // New places hold at later scales; a control deleted is left out.
    page.Placer(bouton, {0, 0, 100, 100}, {0, 0, 100, 100});
    EXPECT_EQ(bouton->geometry(), QRect(0, 0, 50, 50));
    delete sans_police;
    fenetre.resize(1378, 726);
    page.MettreAEchelle();
    EXPECT_EQ(bouton->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(page.ConceptionDe(bouton), QRect(0, 0, 100, 100));
}

}   // namespace
