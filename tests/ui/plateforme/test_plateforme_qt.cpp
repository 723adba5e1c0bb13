// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What differs from one system to another in the real platform: the editor that opens a
// list on Windows, and the Program Files rule for the player's files.
#include <QDir>
#include <QFileInfo>
#include <set>

#include "data/fichiers.h"
#include "tests/ui/fenetre_fixture.h"
#include "ui/plateforme/plateforme_qt.h"
#include "ui/commun/texte_qt.h"

namespace {

#ifdef _WIN32
constexpr bool WINDOWS = true;
#else
constexpr bool WINDOWS = false;
#endif

TEST(EditeurListe, WindowsTakesNotepadPlusPlusFromTheFirstProgramFolderThatHoldsIt)
{
    const QString liste = QStringLiteral("C:\\Jeux d'été\\liste.txt");
    const QString pp64 = QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe");
    const QString pp32 = QStringLiteral("C:\\Program Files (x86)\\Notepad++\\notepad++.exe");
    const QStringList dossiers = {
        QStringLiteral("C:\\Program Files"), QString(), QStringLiteral("C:\\Program Files (x86)\\")};
    const struct {
        const char* nom;
        std::set<QString> installes;
        QString programme;
    } cas[] = {
        {"both", {pp64, pp32}, pp64},
        {"32-bit only", {pp32}, pp32},
        {"64-bit only", {pp64}, pp64},
        {"none", {}, QStringLiteral("notepad.exe")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const EditeurListe e =
            EditeurWindows(liste, dossiers, [&](const QString& f) { return c.installes.count(f) > 0; });
        EXPECT_EQ(e.programme, c.programme);
        EXPECT_EQ(e.arguments, QStringList{liste});   // one argument, never a command line
    }
}

TEST(EditeurListe, ElsewhereTheDesktopOpensTheList)
{
    if (WINDOWS) GTEST_SKIP() << "Windows names its editor";
    EXPECT_TRUE(EditeurDeListe(QStringLiteral("/jeux/liste.txt")).programme.isEmpty());
}

TEST(DossierDesProgrammes, AFolderInsideOneOfTheFoldersWhateverItsCaseAndSeparators)
{
    const QStringList dossiers = {
        QStringLiteral("C:\\Program Files"), QString(), QStringLiteral("C:\\Program Files (x86)\\")};
    const struct {
        const char* dossier;
        bool dedans;
    } cas[] = {
        {"C:\\Program Files\\Trivelle\\", true},
        {"c:/program files/trivelle", true},
        {"C:\\Program Files (x86)\\Trivelle", true},
        {"C:\\Program Files", true},
        {"C:\\Program Files Jeux\\Trivelle", false},   // a prefix of the name is not the folder
        {"C:\\Jeux\\Trivelle", false},
        {"", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.dossier);
        EXPECT_EQ(DansUnDesDossiers(QString::fromUtf8(c.dossier), dossiers), c.dedans);
    }
}

// Installed under Program Files, the game keeps the player's files in the player's own
// folder even though it could write beside itself (an administrator, Wine).
class ProgrammeInstalle : public FenetreFixture {
protected:
    void TearDown() override
    {
        for (const char* v : {"ProgramW6432", "ProgramFiles", "ProgramFiles(x86)"}) qunsetenv(v);
        FenetreFixture::TearDown();
    }
};

TEST_F(ProgrammeInstalle, UnJeuDansProgramFilesGardeLesFichiersDuJoueurChezLui)
{
    if (!WINDOWS) GTEST_SKIP() << "Program Files is Windows' folder";
    const QString programmes = CheminVersQString(Dossier());
    for (const char* v : {"ProgramW6432", "ProgramFiles", "ProgramFiles(x86)"}) qputenv(v, programmes.toLocal8Bit());
    EcrireListeDefaut({"chat"});
    ASSERT_TRUE(SystemeFichiers::Systeme().DossierInscriptible(Dossier()));

    FenetreJeu& w = Demarrer();
    JouerMot("chat");

    EXPECT_TRUE(QFileInfo::exists(CheminVersQString(DossierUtilisateur() + SEPARATEUR + "mem_1.txt")));
    EXPECT_TRUE(QFileInfo::exists(CheminVersQString(DossierUtilisateur() + SEPARATEUR + "trivelle.ini")));
    EXPECT_FALSE(QFileInfo::exists(CheminVersQString(FichierHistorique())));
    EXPECT_FALSE(QFileInfo::exists(CheminVersQString(FichierParametres())));
    EXPECT_EQ(w.Liste().mots, std::vector<std::string>{"chat"});   // the list is still the program's
}

}   // namespace
