// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The small widgets: the radio group's item index, the history pane's lines, the panel's
// click and its legibility when played, the label's size and plain text.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>
#include <stdexcept>

#include "tests/ui/impression_qt.h"

#include "rules/cp1252.h"
#include "ui/commun/controles.h"
#include "ui/commun/texte_qt.h"

namespace {

// ---- GroupeRadio ------------------------------------------------------------------------

struct GroupeEssai {
    // The group has no parent, the caption " g " and four items, so the valid indices are 0 to 3.
    GroupeRadio groupe{nullptr, " g ", {"a", "b", "c", "d"}};
    int notifications = 0;
    std::vector<int> index_vus;
    GroupeEssai()
    {
        // The handler reads ItemIndex from inside the callback, which lets the tests check that
        // the new index is already stored when the handler is notified.
        groupe.surChangement = [this] {
            ++notifications;
            index_vus.push_back(groupe.ItemIndex());
        };
    }
    // Counts the checked buttons; the tests expect 0 with no selection and 1 otherwise.
    int Coches() const
    {
        int n = 0;
        // isChecked adds 0 or 1 per button.
        for (int i = 0; i < groupe.NbItems(); ++i) n += groupe.Bouton(i)->isChecked();
        return n;
    }
};

TEST(GroupeRadio, IndexFixeParLeCode)
{
    // Each row holds a starting index, a request, the index expected and whether a notification
    // follows. From 0, asking for 4 or 99 clamps to 3 and notifies. From 3, asking for 7 clamps to
    // 3 again: no change, so no notification. Any negative request gives -1, and it notifies only
    // if something was selected.
    struct {
        int depart;
        int demande;
        int attendu;
        bool notifie;
    } const cas[] = {
        {-1, 2, 2, true},
        {2, 2, 2, false},
        {2, 0, 0, true},
        {0, 3, 3, true},
        {0, 4, 3, true},
        {0, 99, 3, true},
        {3, 7, 3, false},
        {2, -1, -1, true},
        {2, -5, -1, true},
        {-1, -1, -1, false},
        {-1, -9, -1, false},
    };
    for (const auto& c : cas) {
        // &c - cas + 1 is the 1-based row number.
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        GroupeEssai e;
        // The starting index is set first and its notification discarded, so only the second call
        // is counted.
        e.groupe.DefinirItemIndex(c.depart);
        e.notifications = 0;
        e.index_vus.clear();
        e.groupe.DefinirItemIndex(c.demande);
        EXPECT_EQ(e.groupe.ItemIndex(), c.attendu) << c.depart << " -> " << c.demande;
        EXPECT_EQ(e.notifications, c.notifie ? 1 : 0) << c.depart << " -> " << c.demande;
        if (c.notifie) {
            EXPECT_EQ(e.index_vus, std::vector<int>{c.attendu}) << "the new index is in place when notified";
        }
        // With -1 no button is checked; otherwise exactly one is, the expected one.
        EXPECT_EQ(e.Coches(), c.attendu < 0 ? 0 : 1);
        if (c.attendu >= 0) {
            EXPECT_TRUE(e.groupe.Bouton(c.attendu)->isChecked());
        }
    }
}

TEST(GroupeRadio, ClicsDuJoueur)
{
    GroupeEssai e;
    e.groupe.DefinirItemIndex(-1);
    // The group is shown so that the mouse clicks reach its buttons.
    e.groupe.show();
    e.notifications = 0;
    QTest::mouseClick(e.groupe.Bouton(1), Qt::LeftButton);
    EXPECT_EQ(e.groupe.ItemIndex(), 1);
    EXPECT_EQ(e.notifications, 1);
    // Clicking the already selected item again adds no notification.
    QTest::mouseClick(e.groupe.Bouton(1), Qt::LeftButton);   // the selected item again
    EXPECT_EQ(e.notifications, 1);
    QTest::mouseClick(e.groupe.Bouton(3), Qt::LeftButton);
    EXPECT_EQ(e.groupe.ItemIndex(), 3);
    EXPECT_EQ(e.notifications, 2);
    EXPECT_EQ(e.Coches(), 1);
    // After code cleared the selection a click still selects, exclusively.
    e.groupe.DefinirItemIndex(-1);
    QTest::mouseClick(e.groupe.Bouton(0), Qt::LeftButton);
    QTest::mouseClick(e.groupe.Bouton(2), Qt::LeftButton);
    EXPECT_EQ(e.groupe.ItemIndex(), 2);
    EXPECT_EQ(e.Coches(), 1);
}

TEST(GroupeRadio, UneErreurDuGestionnaireRevientALAppelant)
{
    GroupeRadio groupe(nullptr, "g", {"a", "b"});
    // The handler throws after the index is stored. The exception reaches DefinirItemIndex's
    // caller, and the index stays at 1.
    groupe.surChangement = [] { throw std::runtime_error("arrêt"); };
    EXPECT_THROW(groupe.DefinirItemIndex(1), std::runtime_error);
    EXPECT_EQ(groupe.ItemIndex(), 1);
}

// ---- Memo ----------------------------------------------------------------------------

TEST(Memo, AjouterLigne)
{
    // Empty text, or text ending in CRLF, gets the line followed by CRLF. Text without a final
    // break gets a CRLF before the line and none after it: "a" plus "b" gives "a\r\nb". An empty
    // line still adds its break.
    struct {
        const char* avant;
        const char* ligne;
        const char* apres;
    } const cas[] = {
        {"", "<chat>=4", "<chat>=4\r\n"},
        {"a\r\n", "b", "a\r\nb\r\n"},
        {"a", "b", "a\r\nb"},
        {"a\r\n\r\n", "b", "a\r\n\r\nb\r\n"},
        {"a\r\nb", "", "a\r\nb\r\n"},
        {"", "", "\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        Memo m(nullptr);
        m.DefinirTexte(c.avant);
        m.AjouterLigne(c.ligne);
        EXPECT_EQ(m.Texte(), c.apres) << "[" << c.avant << "] + [" << c.ligne << "]";
    }
}

TEST(Memo, LignesEtSautsDeLigne)
{
    // A trailing break does not start a line: "a\r\n" is one line, "a\r\n\r\n" two, "\r\n" one,
    // and "" zero. Lone \n and \r are read back as \r\n.
    struct {
        std::string texte;
        int nb_lignes;
        std::string texte_relu;
    } const cas[] = {
        {"", 0, ""},
        {"a", 1, "a"},
        {"a\r\n", 1, "a\r\n"},
        {"a\r\n\r\n", 2, "a\r\n\r\n"},
        {"a\r\nb", 2, "a\r\nb"},
        {"a\nb\rc", 3, "a\r\nb\r\nc"},
        {"\r\n", 1, "\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        Memo m(nullptr);
        m.DefinirTexte(c.texte);
        EXPECT_EQ(m.NbLignes(), c.nb_lignes) << c.texte;
        EXPECT_EQ(m.Texte(), c.texte_relu) << c.texte;
    }
}

TEST(Memo, OctetsWindows1252Intacts)
{
    // Accents, the euro sign, the no-break space and "<b>" all come back byte for byte.
    const std::string texte = "<été>=4 \u00A0 € <b>x</b> œ"_w + "\r\n" + "ÿ\t&amp;"_w;
    Memo m(nullptr);
    m.DefinirTexte(texte);
    EXPECT_EQ(m.Texte(), texte);
    EXPECT_EQ(m.Ligne(0), "<été>=4 \u00A0 € <b>x</b> œ"_w);
    EXPECT_EQ(m.Ligne(1), "ÿ\t&amp;"_w);
    // Asking for a line past the last one gives an empty string.
    EXPECT_EQ(m.Ligne(2), "");
    EXPECT_EQ(m.document()->lineCount(), m.document()->blockCount()) << "nothing shown as rich text";
}

TEST(Memo, CollerDuTexteRicheDonneDuTexteBrut)
{
    // The data offers bold HTML and plain text together; the Memo must take the plain text.
    QMimeData donnees;
    donnees.setHtml(QStringLiteral("<b>gras</b> <i>x</i>"));
    donnees.setText(QStringLiteral("gras x"));
    // insertFromMimeData is what a paste or a drop runs.
    struct Coller : Memo {
        using Memo::Memo;
        using Memo::insertFromMimeData;
    };
    Coller m(nullptr);
    m.insertFromMimeData(&donnees);
    EXPECT_EQ(m.Texte(), "gras x");
    // The first fragment of the first block must not carry the bold weight from the HTML.
    EXPECT_NE(m.document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(Memo, ReglagesDuVolet)
{
    Memo m(nullptr);
    EXPECT_EQ(m.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(m.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(m.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(m.tabChangesFocus());
    EXPECT_FALSE(m.isReadOnly());
}

TEST(Memo, LigneLogiqueDuCurseur)
{
    Memo m(nullptr);
    // At 80 pixels wide, the 200 x's wrap onto many visual rows.
    m.resize(80, 200);
    // A long first line wraps onto several screen lines but stays logical line 0.
    m.DefinirTexte(std::string(200, 'x') + "\r\nsecond\r\ntroisieme");
    struct {
        int bloc;
        int attendu;
    } const cas[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "block " << c.bloc);
        // The cursor goes to the end of each block, the point furthest into a wrapped block, where
        // counting visual rows would give the largest error.
        QTextCursor curseur(m.document()->findBlockByNumber(c.bloc));
        curseur.movePosition(QTextCursor::EndOfBlock);
        m.setTextCursor(curseur);
        EXPECT_EQ(m.LigneDuCurseur(), c.attendu);
    }
}

TEST(Memo, DoubleClicSelectionneLeMotPuisPrevient)
{
    Memo m(nullptr);
    m.resize(300, 200);
    m.DefinirTexte("<chat>=4\r\n<souris>=7");
    m.show();
    // The widget is shown and exposed so that cursorRect and the mouse event use a laid-out
    // viewport.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    QString selection;
    int ligne = -1;
    // The callback reads the selection, so it must run after the double click has selected the
    // word.
    m.surDoubleClic = [&] {
        selection = m.textCursor().selectedText();
        ligne = m.LigneDuCurseur();
    };
    const QTextBlock bloc = m.document()->findBlockByNumber(1);
    QTextCursor curseur(bloc);
    // Offset 3 in "<souris>=7" lies inside "souris"; the expected selection leaves out the angle
    // brackets.
    curseur.setPosition(bloc.position() + 3);
    const QPoint point = m.cursorRect(curseur).center();
    QTest::mouseDClick(m.viewport(), Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(ligne, 1);
    EXPECT_EQ(selection, QStringLiteral("souris"));
}

// ---- Panneau ----------------------------------------------------------------------------

int PixelsSombres(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110 && c.blue() < 110) ++n;
        }
    return n;
}

TEST(Panneau, LettreJoueeLisible)
{
    // The played letter is drawn exactly as the available one, on its orange background.
    QWidget fond;
    Panneau p(&fond);
    p.setGeometry(0, 0, 60, 60);
    // A fixed face and pixel size keep the dark-pixel count tied to the glyph alone.
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(33);
    p.setFont(police);
    p.DefinirTexte("W");
    p.DefinirCouleurTexte(QColor(50, 50, 50));
    p.DefinirCouleur(QColor(253, 137, 88));
    const QImage active = p.grab().toImage();
    // Disabling is how a panel shows as played.
    p.setEnabled(false);
    const QImage jouee = p.grab().toImage();
    // More than 60 dark pixels proves the W was drawn at all. The equal images then show that
    // disabling changes neither the letter nor the background.
    EXPECT_GT(PixelsSombres(active), 60);
    EXPECT_EQ(PixelsSombres(jouee), PixelsSombres(active));
    EXPECT_EQ(jouee, active);
    // The background really is the played colour, away from the bevel and the letter.
    EXPECT_EQ(jouee.pixelColor(4, 4), QColor(253, 137, 88));
}

TEST(Panneau, BiseauEnRelief)
{
    Panneau p(nullptr);
    p.resize(40, 30);
    p.DefinirCouleur(QColor(200, 200, 200));
    const QImage image = p.grab().toImage();
    // This is HSL lightness. Row 0 and column 0 must be lighter than the inside point (10,10); row
    // 29 and column 39, the last of 40 x 30, must be darker.
    const auto luminosite = [&](int x, int y) { return image.pixelColor(x, y).lightness(); };
    EXPECT_GT(luminosite(10, 0), luminosite(10, 10)) << "light top edge";
    EXPECT_GT(luminosite(0, 10), luminosite(10, 10)) << "light left edge";
    EXPECT_LT(luminosite(10, 29), luminosite(10, 10)) << "dark bottom edge";
    EXPECT_LT(luminosite(39, 10), luminosite(10, 10)) << "dark right edge";
}

TEST(Panneau, Clic)
{
    struct {
        bool actif;
        QPoint relache;
        int clics;
    } const cas[] = {
        {true, {10, 10}, 1},
        {true, {200, 10}, 0},   // released outside: no click
        {false, {10, 10}, 0},   // a played panel takes no click
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << (c.actif ? "available" : "played") << ", released at " << c.relache.x()
                                        << "," << c.relache.y());
        // The parent is 300 wide, so the release at x = 200 is inside the window but outside the
        // 60-wide panel.
        QWidget parent;
        Panneau p(&parent);
        p.setGeometry(0, 0, 60, 60);
        parent.resize(300, 100);
        parent.show();
        int clics = 0;
        Panneau* emetteur = nullptr;
        // surClic receives the panel that was clicked, checked against &p below.
        p.surClic = [&](Panneau* s) {
            ++clics;
            emetteur = s;
        };
        p.setEnabled(c.actif);
        // The press is always at (10,10); only the release point and the enabled state vary.
        QTest::mousePress(&p, Qt::LeftButton, Qt::NoModifier, {10, 10});
        QTest::mouseRelease(&p, Qt::LeftButton, Qt::NoModifier, c.relache);
        EXPECT_EQ(clics, c.clics);
        if (c.clics) {
            EXPECT_EQ(emetteur, &p);
        }
    }
}

// ---- Etiquette ----------------------------------------------------------------------------

TEST(Etiquette, TailleDuTexte)
{
    // The text's width and the line's height in Liberation Sans at 27 pixels, whose hinted
    // advances are Arial's rounded: "x" 14, the space 8. An empty label keeps a space's width.
    struct {
        std::string texte;
        QSize taille;
    } const cas[] = {
        {"", {8, 30}},
        {"x", {14, 30}},
        {"--------mot à deviner------------"_w, {343, 30}},
        {"<b>x</b>", {114, 30}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        Etiquette e(nullptr);
        QFont police(QStringLiteral("Liberation Sans"));
        police.setPixelSize(27);
        // GTEST_SKIP ends the whole test when another face is substituted, since every expected
        // width belongs to this face.
        if (QFontInfo(police).family() != QStringLiteral("Liberation Sans"))
            GTEST_SKIP() << "the widths are Liberation Sans', which is not installed here";
        e.setFont(police);
        e.DefinirTexte(c.texte);
        // All rows are 30 high. The markup row's 114 pixels show the tags measured as ordinary
        // characters.
        EXPECT_EQ(e.size(), c.taille) << c.texte;
    }
}

TEST(Etiquette, TexteBrut)
{
    // Markup in a word shows as the characters themselves, never as formatting.
    for (const std::string texte : {"<b>x</b>", "<img src=x>", "a&b", "&amp;"}) {
        SCOPED_TRACE(texte);
        Etiquette e(nullptr);
        e.DefinirTexte(texte);
        EXPECT_EQ(e.textFormat(), Qt::PlainText);
        EXPECT_EQ(e.text(), QString::fromStdString(texte));
        EXPECT_EQ(e.Texte(), texte);
        // The label's width is the advance of the literal text, tags included.
        EXPECT_EQ(e.width(), QFontMetrics(e.font()).horizontalAdvance(QString::fromStdString(texte)));
    }
}

TEST(Etiquette, PointsEnPixels)
{
    struct {
        int points;
        int pixels;
    } const cas[] = {{50, 67}, {45, 60}, {30, 40}, {25, 33}, {20, 27}, {6, 8}, {2, 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        Etiquette e(nullptr);
        e.DefinirTaillePoints(c.points);
        EXPECT_EQ(e.font().pixelSize(), c.pixels) << c.points;
        // TaillePoints returns the points that were asked for, not a value recomputed from the
        // rounded pixels.
        EXPECT_EQ(e.TaillePoints(), c.points);
        EXPECT_EQ(e.height(), QFontMetrics(e.font()).height()) << "the size follows the font";
    }
}

TEST(Etiquette, FondPropreOuTransparent)
{
    QWidget fenetre;
    QPalette p = fenetre.palette();
    p.setColor(QPalette::Window, QColor(10, 20, 30));
    fenetre.setPalette(p);
    fenetre.setAutoFillBackground(true);
    fenetre.resize(100, 100);
    Etiquette e(&fenetre);
    // The text is all spaces, so the centre pixel shows the background rather than a glyph.
    e.DefinirTexte("   ");
    e.move(10, 10);
    const QPoint dedans = e.geometry().center();
    // By default the label fills nothing, so the window's colour shows through.
    EXPECT_EQ(fenetre.grab().toImage().pixelColor(dedans), QColor(10, 20, 30));
    e.DefinirCouleurFond(QColor(0, 255, 0));
    EXPECT_EQ(fenetre.grab().toImage().pixelColor(dedans), QColor(0, 255, 0));
    // nullopt returns the label to transparent, so a later change of the window's palette shows
    // through it.
    e.DefinirCouleurFond(std::nullopt);
    p.setColor(QPalette::Window, QColor(200, 100, 0));
    fenetre.setPalette(p);
    EXPECT_EQ(fenetre.grab().toImage().pixelColor(dedans), QColor(200, 100, 0)) << "follows the window's new colour";
}

}   // namespace
