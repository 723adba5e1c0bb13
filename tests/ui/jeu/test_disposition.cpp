// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built, read back control by control against the design's own numbers
// (written out here again, so that a wrong number in the window's table fails).
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "tests/ui/impression_qt.h"

#include "rules/cp1252.h"
#include "tests/ui/plateforme_fixture.h"
#include "ui/jeu/disposition.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/commun/texte_qt.h"

namespace {

// The family still steers the test below: only Arial rows get their label size compared with the
// design's, since FamilleAttendue ignores its argument and expects Liberation Sans for both.
enum class F { Sans, Arial };   // MS Sans Serif or Arial, both drawn in Liberation Sans
// The test resolves this invalid colour through TexteSystemeDe, to ButtonText for a push button
// and to Text for any other control.
const QColor TEXTE_SYSTEME;     // invalid: the palette's own text colour

// One expected row per control. The row is found by object name among the window's direct
// children, and each field is compared with what the built window reports.
struct Attendu {
    const char* nom;
    QRect geometrie;
    // A null text skips the text comparison; the credit row uses that.
    const char* texte;   // UTF-8
    F famille;
    // Compared with the font's pixel size, not its point size.
    int pixels;
    bool gras;
    QColor couleur;
    // Checked with isVisibleTo(&fenetre), so it holds even though the window itself is never shown
    // in that test.
    bool visible;
    // Compared exactly, trailing spaces included; an empty string means no tooltip at all.
    const char* infobulle;
};

// Plain RGB values that the layout table's colours must match.
const QColor bleu(0, 0, 255), vert(0, 128, 0), rouge(255, 0, 0), bordeaux(128, 0, 0), sarcelle(0, 128, 128);

// One row per control, as the layout table has it.
// clang-format off
const Attendu CONTROLES[] = {
    {"titre", {14, 12, 175, 32}, "Trivelle", F::Sans, 27, true, bleu, true, ""},
    {"masque", {320, 112, 846, 75}, "--------mot à deviner------------", F::Arial, 67, false, bleu, true, ""},
    {"mot_secret", {32, 225, 102, 13}, "Label_mot_a_deviner", F::Sans, 11, false, TEXTE_SYSTEME, false, ""},
    {"mot_sans_accents", {32, 209, 32, 13}, "Label2", F::Sans, 11, false, TEXTE_SYSTEME, false, ""},
    {"essais_restants", {628, 262, 30, 32}, "n0", F::Arial, 27, false, bleu, true, ""},
    {"lettres_incorrectes", {400, 216, 250, 32}, "Lettres incorrectes : ", F::Arial, 27, false, bleu, true, ""},
    {"bandeau", {568, 15, 66, 45}, "......", F::Arial, 40, false, bleu, true, ""},
    {"nombre_reussis", {628, 292, 30, 32}, "n1", F::Arial, 27, false, vert, true, ""},
    {"nombre_rates", {629, 321, 30, 32}, "n2", F::Arial, 27, false, rouge, true, ""},
    {"legende_reussis", {513, 293, 111, 32}, "réussis : ", F::Arial, 27, false, vert, true, ""},
    {"legende_rates", {538, 322, 85, 32}, "ratés : ", F::Arial, 27, false, rouge, true, ""},
    {"legende_essais", {416, 264, 208, 32}, "essais restants : ", F::Arial, 27, false, bleu, true, ""},
    {"bouton_liste", {40, 655, 239, 30}, "Sélectionner une liste de mots", F::Sans, 16, false, TEXTE_SYSTEME, true,
     " pour changer de liste de mots contenus dans un fichier source  "},
    {"credit", {1258, 704, 104, 13}, nullptr, F::Sans, 11, false, sarcelle, true, ""},
    {"nombre_mots", {285, 695, 47, 20}, ".. mots", F::Sans, 16, false, TEXTE_SYSTEME, true, ""},
    {"nombre_lettres", {568, 191, 61, 18}, "--- lettres", F::Arial, 16, false, bleu, true, ""},
    {"liste_courante", {179, 624, 124, 23}, "Liste courante", F::Arial, 20, false, vert, true, ""},
    {"texte_definition", {580, 79, 128, 38}, "definition", F::Arial, 33, false, bleu, false, ""},
    {"legende_liste", {23, 624, 142, 23}, "liste de mots =>", F::Arial, 20, false, bordeaux, true, ""},
    {"aide_historique", {1047, 668, 253, 13}, "un double click sur le mot => recherche Web du mot  ", F::Sans, 11, false, TEXTE_SYSTEME, true, ""},
    {"aide_couleur", {816, 704, 226, 13}, "un double click pour changer la couleur du fond", F::Sans, 11, false, bordeaux, true, ""},
    {"bouton_changer_mot", {40, 320, 170, 41}, "changer de mot", F::Sans, 16, false, TEXTE_SYSTEME, true, ""},
    {"alphabet", {328, 376, 641, 225}, "", F::Arial, 11, false, TEXTE_SYSTEME, true, ""},
    {"historique", {1008, 320, 345, 345}, "Memo1", F::Sans, 11, false, TEXTE_SYSTEME, true, "un double click => recherche Web du mot  "},
    {"groupe_longueur", {40, 371, 170, 105}, " longueur des mots ", F::Sans, 11, false, TEXTE_SYSTEME, true, ""},
    {"groupe_essais", {40, 488, 170, 116}, " nombre de tentatives ", F::Sans, 11, false, TEXTE_SYSTEME, true, ""},
    {"bouton_effacer", {1008, 289, 345, 33}, "effacer les résultats", F::Sans, 16, false, TEXTE_SYSTEME, true, ""},
    {"bouton_afficher_liste", {40, 690, 239, 30}, "Afficher les mots de la liste", F::Sans, 16, false, TEXTE_SYSTEME, true,
     " pour visualiser tous les mots de la liste  "},
    {"bouton_quitter", {544, 690, 113, 30}, "Quitter", F::Sans, 16, false, TEXTE_SYSTEME, true, ""},
    {"bouton_web", {1008, 248, 345, 33}, "recherche web : définition ", F::Sans, 13, false, TEXTE_SYSTEME, false, ""},
    {"bouton_indice", {40, 268, 170, 41}, "Indice", F::Sans, 16, false, TEXTE_SYSTEME, false, ""},
    {"groupe_definition", {628, 604, 340, 44}, " définition ", F::Sans, 11, false, TEXTE_SYSTEME, true, ""},
    {"panneau_attente", {232, 64, 65, 49}, "patienter, lecture de la liste ...", F::Arial, 27, false, TEXTE_SYSTEME, false, ""},
};
// clang-format on

QString FamilleAttendue(F) { return QStringLiteral("Liberation Sans"); }

// Reads the shown text according to the kind of control, taking the first kind that matches:
// labels and panels through their Texte() converted to QString, buttons, memos and radio groups
// through Qt. Any other kind gives an empty string, so its row must expect "".
QString TexteDe(QWidget* w)
{
    if (auto* e = qobject_cast<Etiquette*>(w)) return VersQString(e->Texte());
    if (auto* p = qobject_cast<Panneau*>(w)) return VersQString(p->Texte());
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
    if (auto* m = qobject_cast<Memo*>(w)) return m->toPlainText();
    if (auto* g = qobject_cast<GroupeRadio*>(w)) return g->title();
    return {};
}

// Picks the palette role that paints text for each kind: ButtonText for buttons, Text for memos,
// WindowText for the rest. Labels and panels report their own colour instead.
QColor CouleurTexteDe(QWidget* w)
{
    if (auto* e = qobject_cast<Etiquette*>(w)) return e->CouleurTexte();
    if (auto* p = qobject_cast<Panneau*>(w)) return p->CouleurTexte();
    if (qobject_cast<QPushButton*>(w)) return w->palette().color(QPalette::ButtonText);
    if (qobject_cast<Memo*>(w)) return w->palette().color(QPalette::Text);
    return w->palette().color(QPalette::WindowText);
}

// Reads the application palette, not the control's, so a control whose palette was changed away
// from the system colour fails its row.
QColor TexteSystemeDe(QWidget* w)
{
    if (qobject_cast<QPushButton*>(w)) return QApplication::palette().color(QPalette::ButtonText);
    return QApplication::palette().color(QPalette::Text);
}

// Builds the window without running the start-up, from the fixture's platform and a session on the
// real file system. Tests that need a start-up step call it themselves.
class Fenetre : public PlateformeFixture {
protected:
    FenetreJeu fenetre{plateforme, SessionFichiers("/nulle-part/trivelle", SystemeFichiers::Systeme())};
};

// Instantiated below with one test per row of CONTROLES.
class Controle : public Fenetre, public testing::WithParamInterface<Attendu> {};

TEST_P(Controle, LuDansLaFenetre)
{
    const Attendu& a = GetParam();
    // Without any font, the text widths the label sizes depend on cannot be measured.
    if (QFontDatabase::families().isEmpty())
        GTEST_SKIP() << "Qt's offscreen platform has no fonts here (Windows): no text to measure";
    auto* w = fenetre.findChild<QWidget*>(QString::fromLatin1(a.nom));
    ASSERT_NE(w, nullptr);
    // The layout table places every control directly on the window, never inside another control.
    EXPECT_EQ(w->parentWidget(), &fenetre);
    if (a.texte) {
        EXPECT_EQ(TexteDe(w), QString::fromUtf8(a.texte));
    }
    EXPECT_EQ(w->font().family(), FamilleAttendue(a.famille));
    EXPECT_EQ(w->font().pixelSize(), a.pixels);
    EXPECT_EQ(w->font().bold(), a.gras);
    // An invalid expected colour stands for the system text colour of that kind of control.
    EXPECT_EQ(CouleurTexteDe(w), a.couleur.isValid() ? a.couleur : TexteSystemeDe(w));
    EXPECT_EQ(w->isVisibleTo(&fenetre), a.visible);
    EXPECT_EQ(w->toolTip(), QString::fromUtf8(a.infobulle));

    // The position is always the design's; only the size depends on the kind of control.
    EXPECT_EQ(w->pos(), a.geometrie.topLeft());
    if (auto* e = qobject_cast<Etiquette*>(w)) {
        // A label takes the size of its text on one line.
        const QFontMetrics mesure(e->font());
        // A label's size comes from its text rather than from the table: the width is the text's
        // horizontal advance and the height is one line of the font.
        EXPECT_EQ(e->size(), QSize(mesure.horizontalAdvance(TexteDe(e)), mesure.height()));
        if (a.famille == F::Arial) {   // same metrics as the design's font: the design size within a few pixels
            // The tolerance grows with the width. For legende_essais it is 4 + 208 / 50 = 8
            // pixels; for masque it is 4 + 846 / 50 = 20.
            EXPECT_NEAR(e->width(), a.geometrie.width(), 4 + a.geometrie.width() / 50);
            EXPECT_NEAR(e->height(), a.geometrie.height(), 2);
        }
    } else {
        // Every other control keeps the table's size exactly.
        EXPECT_EQ(w->size(), a.geometrie.size());
    }
}

// Each test is named after its row with the underscores dropped, so "mot_secret" gives
// "motsecret". These names must stay unique across the table.
INSTANTIATE_TEST_SUITE_P(Conception, Controle, testing::ValuesIn(CONTROLES),
                         [](const testing::TestParamInfo<Attendu>& i) {
                             std::string n;
                             for (const char* c = i.param.nom; *c; ++c)
                                 if (*c != '_') n += *c;
                             return n;
                         });

TEST_F(Fenetre, ReglagesDeLaFenetre)
{
    // Checks the title character for character, including the two spaces before the version.
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Trivelle  v1.3"));
    // This is the client size; the outer size with its frame is checked in PremiersAspects.
    EXPECT_EQ(fenetre.size(), QSize(1378, 726));
    EXPECT_EQ(fenetre.font().pixelSize(), 11);
    EXPECT_EQ(fenetre.font().family(), FamilleAttendue(F::Sans));
    EXPECT_FALSE(fenetre.windowIcon().isNull());
    // Before any start-up step, the window background is the system button face.
    EXPECT_EQ(fenetre.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_LT(fenetre.CouleurFond(), 0) << "clBtnFace, a system colour";
    // Every control of the table, and nothing else besides the radio buttons' insides.
    EXPECT_EQ(fenetre.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), std::size(CONTROLES));
    // Not built before the start-up.
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_EQ(fenetre.findChild<Panneau*>(QStringLiteral("lettre_") + QLatin1Char(c)), nullptr);
}

// QFontInfo reports the font actually resolved, so this checks that the requested Arial is
// substituted, not just asked for.
TEST_F(Fenetre, PolicesArialEnLiberationSans)
{
    if (QFontDatabase::families().isEmpty()) GTEST_SKIP() << "Qt's offscreen platform has no fonts here (Windows)";
    EXPECT_EQ(QFontInfo(Masque(fenetre)->font()).family(), QStringLiteral("Liberation Sans"))
        << "fonts-liberation must be installed";
}

// Each group has its item labels, its default index and whether its buttons run in a row. Only the
// definition group runs in a row.
TEST_F(Fenetre, GroupesRadio)
{
    struct {
        GroupeRadio* groupe;
        std::vector<const char*> items;
        int index;
        bool en_ligne = false;
    } const groupes[] = {
        {GroupeLongueur(fenetre), {"tous", ">= 5 lettres", ">= 7 lettres", ">= 9 lettres"}, 0},
        {GroupeEssais(fenetre),
         {"5 vies", "7 vies", "nombres de lettres", "nombres de lettres x 1,5", "sans limite"},
         3},
        {GroupeDefinition(fenetre), {"à la fin", "indice", "dès le début"}, 0, true},
    };
    for (const auto& g : groupes) {
        SCOPED_TRACE(qPrintable(g.groupe->objectName()));
        EXPECT_EQ(g.groupe->NbItems(), static_cast<int>(g.items.size()));
        // On a count mismatch the rest of the checks are skipped, so that items is never indexed
        // past its end.
        if (g.groupe->NbItems() != static_cast<int>(g.items.size())) continue;
        EXPECT_EQ(g.groupe->ItemIndex(), g.index);
        for (int i = 0; i < g.groupe->NbItems(); ++i) {
            EXPECT_EQ(g.groupe->Bouton(i)->text(), QString::fromUtf8(g.items[static_cast<std::size_t>(i)]));
            // Exactly the default item is checked; every other item is unchecked.
            EXPECT_EQ(g.groupe->Bouton(i)->isChecked(), i == g.index);
            // One column, top to bottom (or one row, left to right), inside the frame.
            const QRect r = g.groupe->Bouton(i)->geometry();
            // The button geometry is in the group's coordinates, so it is compared with the
            // group's own rect().
            EXPECT_TRUE(g.groupe->rect().contains(r)) << i;
            // In a column each button sits lower than the previous one, with the same left edge.
            if (i > 0 && !g.en_ligne) {
                EXPECT_GT(r.top(), g.groupe->Bouton(i - 1)->geometry().top());
                EXPECT_EQ(r.left(), g.groupe->Bouton(i - 1)->geometry().left());
            }
            // In a row each button starts right of the previous one's right edge, with the same
            // top.
            if (i > 0 && g.en_ligne) {
                EXPECT_GT(r.left(), g.groupe->Bouton(i - 1)->geometry().right());
                EXPECT_EQ(r.top(), g.groupe->Bouton(i - 1)->geometry().top());
            }
        }
    }
}

// Children paint in children() order, so a label placed after another control would be painted
// over it.
TEST_F(Fenetre, EtiquettesSousLesAutresControles)
{
    // Children paint in list order: every label comes before every other control.
    const auto enfants = fenetre.children();
    // With these starting values, a window with no labels, or with only labels, passes.
    qsizetype derniere_etiquette = -1, premier_autre = enfants.size();
    for (qsizetype i = 0; i < enfants.size(); ++i) {
        // Non-widget children, such as layouts or timers, do not paint and are ignored.
        if (!enfants[i]->isWidgetType()) continue;
        if (qobject_cast<Etiquette*>(enfants[i])) derniere_etiquette = i;
        else premier_autre = std::min(premier_autre, i);
    }
    EXPECT_LT(derniere_etiquette, premier_autre);
}

TEST_F(Fenetre, OrdreDuClavier)
{
    // Focus and Tab handling only work on a shown, active window.
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    // The alphabet first and with the keyboard from the start; then the design's order,
    // with the list's speed button before the list's other button.
    const std::vector<QWidget*> cycle = {Alphabet(fenetre),
                                         BoutonChangerMot(fenetre),
                                         HistoriqueDesParties(fenetre),
                                         GroupeLongueur(fenetre),
                                         GroupeEssais(fenetre),
                                         GroupeDefinition(fenetre),
                                         BoutonEffacer(fenetre),
                                         BoutonListe(fenetre),
                                         BoutonAfficherListe(fenetre),
                                         BoutonQuitter(fenetre),
                                         Alphabet(fenetre)};
    // Maps the focus widget to its ancestor that is a direct child of the window, so a focused
    // radio button counts as its group.
    const auto controle = [&](QWidget* w) {
        while (w && w->parentWidget() != &fenetre) w = w->parentWidget();
        return w;
    };
    // The cycle ends on the alphabet again, which checks that Tab wraps around after the last
    // control.
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        EXPECT_EQ(controle(QApplication::focusWidget()), cycle[i])
            << "step " << i << ": "
            << qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A click gives the focus to the alphabet only; the wait panel never takes it.
    struct {
        QWidget* w;
        Qt::FocusPolicy politique;
    } const politiques[] = {
        {Alphabet(fenetre), Qt::StrongFocus},
        {BoutonChangerMot(fenetre), Qt::TabFocus},
        {BoutonListe(fenetre), Qt::TabFocus},
        {PanneauAttente(fenetre), Qt::NoFocus},
    };
    // StrongFocus lets a click give focus; TabFocus buttons take it only from the keyboard.
    for (const auto& p : politiques) EXPECT_EQ(p.w->focusPolicy(), p.politique) << qPrintable(p.w->objectName());
}

TEST_F(Fenetre, CreditGardeSaPlaceDansLeDessin)
{
    // A resized window shows the whole design at its new scale: credit stays in its place
    // beside aide_couleur instead of following the right edge.
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    // Wider, then narrower, then back to the design width, with the height always 50 pixels
    // taller.
    for (int delta : {120, -200, 0}) {
        SCOPED_TRACE(testing::Message() << "delta " << delta);
        fenetre.resize(1378 + delta, 726 + 50);
        // The resize reaches the window asynchronously, so the checks wait until the width has
        // changed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.width() == 1378 + delta; }));
        // The scale in use maps design coordinates to window coordinates. Credit is expected at
        // the scaled design point, not anchored to the right edge.
        const Echelle e = fenetre.EchelleCourante();
        EXPECT_EQ(Credit(fenetre)->pos(), e.Point({1258, 704})) << delta;
        EXPECT_EQ(AideCouleur(fenetre)->pos(), e.Point({816, 704})) << delta;
        EXPECT_EQ(HistoriqueDesParties(fenetre)->geometry(), e.Rect({1008, 320, 345, 345})) << delta;
    }
}

// ---- The looks of the start-up -----------------------------------------------------------

TEST_F(Fenetre, PremiersAspects)
{
    fenetre.PremiersAspects();
    // The alphabet is 640 x 220 after this step, against 641 x 225 in the table.
    EXPECT_EQ(Alphabet(fenetre)->geometry(), QRect(328, 376, 640, 220));
    EXPECT_EQ(Masque(fenetre)->CouleurTexte(), QColor(254, 0, 91));
    EXPECT_EQ(NombreLettres(fenetre)->CouleurTexte(), QColor(254, 0, 91));
    EXPECT_EQ(Bandeau(fenetre)->CouleurTexte(), QColor(254, 0, 91));
    EXPECT_EQ(LettresIncorrectes(fenetre)->CouleurTexte(), QColor(253, 102, 102));
    // As the test's own pairs show, this integer holds blue in its high byte and red in its low
    // byte. 11597567 is 0xB0F6FF, which gives (255, 246, 176), the window's background colour
    // checked next.
    EXPECT_EQ(fenetre.CouleurFond(), 11597567);
    EXPECT_EQ(fenetre.palette().color(QPalette::Window), QColor(255, 246, 176));
    EXPECT_EQ(Credit(fenetre)->CouleurFond(), QColor(255, 246, 176));
    EXPECT_EQ(HistoriqueDesParties(fenetre)->Texte(), "");
    // The 26 letter panels stand in the alphabet panel (a missing one throws with its name).
    for (Panneau* p : Lettres(fenetre)) EXPECT_EQ(p->parentWidget(), Alphabet(fenetre)) << qPrintable(p->objectName());

    // Centred on the primary screen, 100 pixels up, with truncation toward zero, by its
    // outer size: the design's (1394 x 765) where the platform tells its frame only once
    // the window shows (X11), else the platform's own frame, as here.
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    // Division truncates toward zero, which matters when the window is larger than the screen: -3
    // / 2 gives -1.
    const auto div = [](int a, int b) { return a / b; };
    ASSERT_TRUE(fenetre.windowHandle());
    const QMargins cadre = fenetre.windowHandle()->frameMargins();
    // The design frame adds 16 pixels of width and 39 of height to the 1378 x 726 client size.
    const QSize exterieur = fenetre.size().grownBy(cadre.isNull() ? CadreConception() : cadre);
    if (cadre.isNull()) EXPECT_EQ(exterieur, QSize(1394, 765));
    EXPECT_EQ(fenetre.pos(),
              QPoint(div(ecran.width() - exterieur.width(), 2), div(ecran.height() - exterieur.height(), 2) - 100));
}

// DeuxiemesAspects is called after PremiersAspects, the order the start-up uses.
TEST_F(Fenetre, DeuxiemesAspects)
{
    fenetre.PremiersAspects();
    fenetre.DeuxiemesAspects();
    // The wait panel grows from the table's 232, 64, 65, 49 to cover the playing area, and stays
    // hidden.
    EXPECT_EQ(PanneauAttente(fenetre)->geometry(), QRect(230, 64, 1130, 600));
    EXPECT_FALSE(PanneauAttente(fenetre)->isVisibleTo(&fenetre));
    const std::vector<QColor> attendues = {{232, 232, 208},
                                           {215, 255, 215},
                                           {0, 0, 255},
                                           {0, 255, 0},
                                           {255, 246, 176},
                                           {232, 208, 232},
                                           {208, 232, 232},
                                           {215, 215, 255},
                                           {255, 215, 215}};
    EXPECT_EQ(fenetre.CouleursPersonnalisees(), attendues);
}

// The six hex digits are read as blue, green, red: "FF0000" gives pure blue. Fewer than six
// digits, no '=' or a non-hex digit gives an invalid colour.
TEST(CouleurDepuisTexte, BleuVertRouge)
{
    struct {
        const char* texte;
        QColor attendue;
    } const cas[] = {
        {"ColorA=D0E8E8", {232, 232, 208}},
        {"ColorC=FF0000", {0, 0, 255}},
        {"ColorI=D7D7FF", {255, 215, 215}},
        {"ColorA=D0E8", QColor()},
        {"ColorA", QColor()},
        {"ColorA=GGGGGG", QColor()},
    };
    for (const auto& c : cas) EXPECT_EQ(CouleurDepuisTexte(c.texte), c.attendue) << c.texte;
}

// ---- The letter panels ----------------------------------------------------------------------

TEST_F(Fenetre, GrilleDesLettres)
{
    // CreerAlphabet alone builds the panels; PremiersAspects is not needed first.
    fenetre.CreerAlphabet();
    // Nine columns 70 pixels apart and three rows. Letter i takes column i % 9 and row i / 9, so J
    // (9) sits at 10, 80 and Z (25) at 500, 150.
    const int gauches[] = {10, 80, 150, 220, 290, 360, 430, 500, 570};
    const int hauts[] = {10, 80, 150};
    const auto enfants = Alphabet(fenetre)->findChildren<Panneau*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(enfants.size(), 26);
    for (int i = 0; i < 26; ++i) {
        SCOPED_TRACE(testing::Message() << "letter " << char('A' + i));
        Panneau* p = Lettre(fenetre, i);   // throws, with its name, when it is missing
        // Direct children come back in creation order, which must run from A to Z.
        EXPECT_EQ(enfants[i], p) << "A to Z, in order";
        EXPECT_EQ(p->geometry(), QRect(gauches[i % 9], hauts[i / 9], 60, 60)) << char('A' + i);
        EXPECT_EQ(p->Texte(), std::string(1, char('A' + i)));
        EXPECT_EQ(p->font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(p->font().pixelSize(), 33);
        EXPECT_EQ(p->CouleurTexte(), QColor(50, 50, 50));
        // A new letter panel shows the system button colour.
        EXPECT_EQ(p->Couleur(), QApplication::palette().color(QPalette::Button));
        EXPECT_TRUE(p->isEnabled());
        EXPECT_TRUE(p->isVisibleTo(&fenetre));
        EXPECT_EQ(p->focusPolicy(), Qt::NoFocus);
    }
    // Creating the letters also leaves the alphabet at 640 x 220.
    EXPECT_EQ(Alphabet(fenetre)->size(), QSize(640, 220));
    // The last row holds S to Z; its ninth place stays empty.
    EXPECT_EQ(Alphabet(fenetre)->childAt(570 + 30, 150 + 30), nullptr);
}

}   // namespace
