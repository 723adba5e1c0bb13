// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "À propos de Trivelle" and "Aide" through the real main window: F1 and the handlers
// open them, over the main window and not modal; what they say, as a screen reader reads
// it through the accessibility interfaces; the licence a click away; the notices of a
// LICENCES folder beside the program, and the system's Qt without one; Esc closes.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "data/fichiers.h"
#include "rules/cp1252.h"
#include "tests/ui/fenetre_fixture.h"
#include "ui/aide/a_propos.h"
#include "ui/aide/aide.h"
#include "ui/commun/texte_qt.h"

using namespace std::string_literals;

namespace {

QAccessibleInterface* Interface(QObject* objet)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(objet);
    EXPECT_NE(i, nullptr);
    return i;
}

// The whole text of a control, as a screen reader reads it.
QString TexteLu(QObject* objet)
{
    QAccessibleTextInterface* t = Interface(objet)->textInterface();
    if (!t) return {};
    return t->text(0, t->characterCount());
}

// Fixture for the help and about windows: it starts the main window and makes it active, and it
// can put a LICENCES folder in the test directory.
class APropos : public FenetreFixture {
protected:
    FenetreJeu& DemarrerActive()
    {
        // A one-line list in the word;definition form, so the game has a word to start on.
        EcrireListeDefaut({"chat;petit félin"_w});
        FenetreJeu& w = Demarrer();
        // The main window is made active before the test goes on, so key presses and later
        // activeWindow checks start from a known place.
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    // The index is written to composants.txt exactly as given, so a test can include a byte-order
    // mark, mixed line ends or malformed lines; each pair is a file name and its contents.
    void EcrireAvis(const std::string& index, const std::vector<std::pair<std::string, std::string>>& fichiers)
    {
        const std::string dossier = Dossier() + "/LICENCES";
        std::filesystem::create_directories(dossier);
        Ecrire(dossier + "/composants.txt", index);
        for (const auto& [nom, texte] : fichiers) Ecrire(dossier + "/" + nom, texte);
    }
};

TEST_F(APropos, F1OuvreLAideQuiDitCommentJouerEtOuSontLesFichiers)
{
    FenetreJeu& w = DemarrerActive();
    // No help window exists until one is asked for.
    EXPECT_EQ(w.Aide(), nullptr);
    // F1 goes to the focused widget if there is one, otherwise to the window, as a real key press
    // would.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_F1);
    ASSERT_NE(w.Aide(), nullptr);
    FenetreAide& aide = *w.Aide();
    EXPECT_TRUE(aide.isVisible());
    EXPECT_TRUE(aide.isWindow());
    EXPECT_FALSE(aide.isModal());
    EXPECT_EQ(aide.parentWidget(), &w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &aide; }));
    EXPECT_EQ(QApplication::focusWidget(), aide.Texte) << "the keyboard starts in the text";

    QAccessibleInterface* fenetre = Interface(&aide);
    EXPECT_EQ(fenetre->role(), QAccessible::Dialog);
    EXPECT_EQ(DepuisQString(fenetre->text(QAccessible::Name)), "Aide");
    const std::string lu = DepuisQString(TexteLu(aide.Texte));
    // Each fragment must appear in the text a screen reader gets: the shortcuts, the accent rule
    // and the three file paths, converted just as the help converts them.
    for (const std::string& attendu : {"Comment jouer"s,
                                       "Ctrl+N"s,
                                       "Ctrl+R"s,
                                       "F1"s,
                                       "E découvre é, è, ê et ë"_w,
                                       DepuisQString(CheminVersQString(FichierParametres())),
                                       DepuisQString(CheminVersQString(FichierHistorique())),
                                       DepuisQString(CheminVersQString(CheminListeDefaut()))})
        EXPECT_NE(lu.find(attendu), std::string::npos) << attendu;

    // Esc closes it; F1 again gives the same window back, and the keyboard to its text.
    QTest::keyClick(aide.Texte, Qt::Key_Escape);
    EXPECT_FALSE(aide.isVisible());
    // The help window took activation, so the main window is made active again before the second
    // F1.
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_F1);
    // The same pointer and a single FenetreAide child show that the hidden window is shown again,
    // not built a second time.
    EXPECT_EQ(w.Aide(), &aide);
    EXPECT_TRUE(aide.isVisible());
    EXPECT_EQ(w.findChildren<FenetreAide*>().size(), 1);
}

TEST_F(APropos, LesCheminsDeLAideSontEchappes)
{
    // The first path holds <, > and &; in the HTML, "<b>a&b" must become "&lt;b&gt;a&amp;b" so it
    // shows as text and not as bold markup.
    const QString html = TexteAide({"/tmp/<b>a&b/trivelle.ini", "h", "l", "p"});
    EXPECT_TRUE(html.contains(QStringLiteral("/tmp/&lt;b&gt;a&amp;b/trivelle.ini")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>a&b")));
}

TEST_F(APropos, LaFenetreDitLaVersionLaLicenceEtLesCredits)
{
    FenetreJeu& w = DemarrerActive();
    // Called directly, as a menu handler would call it, with the main window as parent.
    w.AfficherAPropos(&w);
    ASSERT_NE(w.APropos(), nullptr);
    FenetreAPropos& a = *w.APropos();
    EXPECT_TRUE(a.isVisible());
    EXPECT_FALSE(a.isModal());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &a; }));
    EXPECT_EQ(DepuisQString(Interface(&a)->text(QAccessible::Name)), "À propos de Trivelle"_w);
    EXPECT_EQ(Interface(&a)->role(), QAccessible::Dialog);
    // rfind with position 0 tests for a prefix, so any version that starts with "Trivelle 1."
    // passes.
    EXPECT_EQ(DepuisQString(Interface(a.Titre)->text(QAccessible::Name)).rfind("Trivelle 1.", 0), 0u);
    EXPECT_EQ(DepuisQString(Interface(a.Licence)->text(QAccessible::Name)), PHRASE_LICENCE);
    EXPECT_NE(DepuisQString(Interface(a.Credits)->text(QAccessible::Name)).find("Qt 6"), std::string::npos);
    // The button gets focus first, so the licence is one key press away.
    EXPECT_EQ(QApplication::focusWidget(), a.BoutonLicence);

    // The licence, a key away: its whole text, read from the top.
    QTest::keyClick(a.BoutonLicence, Qt::Key_Space);
    const QString licence = TexteLu(a.Texte);
    EXPECT_TRUE(licence.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    EXPECT_TRUE(licence.contains(QStringLiteral("Version 3, 29 June 2007")));
    EXPECT_TRUE(licence.contains(QStringLiteral("END OF TERMS AND CONDITIONS")));
    EXPECT_EQ(QApplication::focusWidget(), a.Texte);
    // The cursor at 0 means a screen reader starts reading at the top of the licence.
    EXPECT_EQ(a.Texte->textCursor().position(), 0);

    // Without a LICENCES folder, the program uses the system's Qt, and says so.
    ASSERT_EQ(a.Composants->count(), 1);
    EXPECT_EQ(DepuisQString(a.Composants->item(0)->text()).rfind("Qt 6 — "_w, 0), 0u);
    // Shift+Tab from the text lands on the list, so the list comes before the text in tab order.
    QTest::keyClick(a.Texte, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), a.Composants);
    // Down selects the Qt entry, and its notice, which mentions the LGPL, replaces the licence in
    // the text.
    QTest::keyClick(a.Composants, Qt::Key_Down);
    EXPECT_TRUE(TexteLu(a.Texte).contains(QStringLiteral("LGPL")));

    QTest::keyClick(a.Composants, Qt::Key_Escape);
    EXPECT_FALSE(a.isVisible());
}

TEST_F(APropos, LesAvisDuDossierLicencesACoteDuProgramme)
{
    // Only four lines are listed: the zlib and FreeType lines, the one for a missing file, and the
    // last line without a line feed; the path outside the folder, the line with no fields and the
    // blank line are dropped.
    EcrireAvis("\xEF\xBB\xBF"
               "zlib.txt;zlib;Zlib\r\n"
               "freetype.txt;FreeType;FTL\n"
               "../../etc/passwd;Dehors;MIT\n"   // a path: not a file of the folder
               "ligne sans champs\n"
               "absent.txt;Absent;MIT\n"
               "\n"
               "pcre2.txt;PCRE2;BSD-3-Clause",   // no final line feed
               {{"zlib.txt", "zlib notice"}, {"freetype.txt", "FreeType notice"}, {"pcre2.txt", "PCRE2 notice"}});
    FenetreJeu& w = DemarrerActive();
    w.AfficherAPropos(&w);
    FenetreAPropos& a = *w.APropos();
    std::vector<std::string> lignes;
    for (int i = 0; i < a.Composants->count(); ++i) lignes.push_back(DepuisQString(a.Composants->item(i)->text()));
    // Each entry reads "name — licence", in the index's order.
    EXPECT_EQ(
        lignes,
        (std::vector<std::string>{"zlib — Zlib"_w, "FreeType — FTL"_w, "Absent — MIT"_w, "PCRE2 — BSD-3-Clause"_w}));
    a.Composants->setCurrentRow(1);
    EXPECT_EQ(TexteLu(a.Texte), QStringLiteral("FreeType notice"));
    // The text control takes the component's name, so a screen reader says whose notice it is.
    EXPECT_EQ(DepuisQString(Interface(a.Texte)->text(QAccessible::Name)), "Avis de FreeType");
    a.Composants->setCurrentRow(2);
    // Row 2 is absent.txt, which is listed but has no file.
    EXPECT_EQ(TexteLu(a.Texte), QString()) << "a notice that cannot be read is shown empty";
    a.Composants->setCurrentRow(3);
    EXPECT_EQ(TexteLu(a.Texte), QStringLiteral("PCRE2 notice"));
}

TEST_F(APropos, UnIndexIllisibleNeDonneAucunAvis)
{
    // Before any LICENCES folder exists, the result is empty.
    EXPECT_TRUE(LireAvisTiers(SystemeFichiers::Systeme(), Dossier() + "/LICENCES").empty());
    EcrireAvis("a.txt;A;MIT\n", {{"a.txt", "A"}});
    // The folder now exists, but the fixture's file system fails every read, so the index itself
    // cannot be read and no notice is returned.
    fichiers.EchouerLecture();
    EXPECT_TRUE(LireAvisTiers(fichiers, Dossier() + "/LICENCES").empty());
}

}   // namespace
