/*
 * Checks that the game history file is read and written byte for byte, and that a word is taken
 * from one of its lines. LireHistorique gives std::nullopt for a missing path or a folder;
 * otherwise it gives the text with every CR, LF or CR LF turned into CR LF, cut at the first NUL
 * byte. Text written with EcrireHistorique must read back unchanged. Failures come from a
 * FichiersEnPanne passed in place of SystemeFichiers::Systeme(). They must raise ErreurFichier
 * with the path in its message and leave the old file as it was.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/historique.h"
#include "rules/cp1252.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"

namespace {

// Each test gets its own FichiersEnPanne, so a failure armed in one test never reaches another.
class HistoriqueTest : public ::testing::Test {
protected:
    FichiersEnPanne en_panne;
    DossierTemporaire d;
};

TEST_F(HistoriqueTest, NoFileGivesNothing)
{
    // A real folder at a known path: reading it must give nullopt, like an absent file, and not
    // throw.
    std::filesystem::create_directory(d.Chemin("dossier"));
    // Nothing was ever written under this name.
    EXPECT_EQ(LireHistorique(d.Chemin("mem_1.txt"), SystemeFichiers::Systeme()), std::nullopt);
    EXPECT_EQ(LireHistorique(d.Chemin("dossier"), SystemeFichiers::Systeme()),
              std::nullopt);   // a folder is no history
}

TEST_F(HistoriqueTest, EveryLineBreakBecomesCrLfAndNulEndsTheText)
{
    using namespace std::string_literals;
    // Each row pairs the raw bytes of the file with the text read back. In "a\n\rb" an LF and then
    // a CR are two breaks, giving a CR LF CR LF b. "a\r\r\n\n" holds a lone CR, a CR LF and an LF,
    // so three breaks. The s literal keeps embedded NULs, so "\0a" reads as empty.
    const struct {
        std::string fichier, texte;
    } cas[] = {
        {"", ""},
        {"a", "a"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\n\rb", "a\r\n\r\nb"},
        {"a\r\r\n\n", "a\r\n\r\n\r\n"},
        {"a\r\nb\0c\r\n"s, "a\r\nb"},
        {"\0a"s, ""},
        {"\x1a\t<chat>=4 été\u00A0"_w, "\x1a\t<chat>=4 été\u00A0"_w},   // every other byte as it is
    };
    for (const auto& c : cas) {
        // The row number comes from the element's distance to the start of the array, so a failure
        // names its row.
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        const auto texte = LireHistorique(d.Ecrire("mem_1.txt", c.fichier), SystemeFichiers::Systeme());
        // A missing result skips the row, so the empty optional is never dereferenced.
        if (!texte) {
            ADD_FAILURE() << "not read";
            continue;
        }
        EXPECT_EQ(*texte, c.texte) << '"' << c.fichier << '"';
    }
}

TEST_F(HistoriqueTest, RoundTripIsByteForByte)
{
    // Takes every byte from 1 to 255 except CR and LF. NUL would end the text on reading, and a
    // lone break byte would come back as CR LF, so neither could round-trip.
    std::string tous;
    for (int i = 1; i < 256; ++i) {
        if (i != '\r' && i != '\n') tous += static_cast<char>(i);
    }
    // Each case uses CR LF breaks only, so the line-break rule of reading leaves it unchanged and
    // the round trip must be exact.
    const std::string cas[] = {
        "",
        "<chat>=4      gagné\r\n<pomme de terre>=14  perdu\r\n"_w,
        "ligne finie\r\nligne en cours",   // an unfinished last line stays so
        tous + "\r\n" + tous,
    };
    const std::string f = d.Chemin("mem_1.txt");
    for (const auto& texte : cas) {
        SCOPED_TRACE(testing::Message() << "row " << &texte - cas + 1);
        EcrireHistorique(f, texte, SystemeFichiers::Systeme());
        // The bytes on disk equal the text, so writing adds no break, marker or terminator.
        EXPECT_EQ(d.Lire("mem_1.txt"), texte);
        EXPECT_EQ(LireHistorique(f, SystemeFichiers::Systeme()), texte);
    }
    // After four writes only the history file's name may remain, so writing leaves no other file
    // beside it.
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"mem_1.txt"});
}

// The word of a history line, as the web lookup of a double-clicked line reads it.
TEST(MotDeLigneHistorique, LeTexteDuDeuxiemeCaractereAuPremierChevron)
{
    // In "< chat >=4" the text from the second character up to the first ">" is " chat ", and
    // trimming gives "chat". A line of fewer than two characters gives nothing, and 300 letters
    // are cut to 255.
    const struct {
        std::string ligne, mot;
    } cas[] = {
        {"<chat>=4        \tgagné\t4 ok\t0 faux"_w, "chat"},
        {"<pomme de terre>=14\tperdu\t3 ok\t6 faux", "pomme de terre"},
        {"<aujourd'hui>=11 \tperdu\t3 ok\t6 faux", "aujourd'hui"},
        {"< chat >=4", "chat"},   // without the spaces at its ends
        {"", ""},
        {"<", ""},
        {"x", ""},
        {"mes notes", "es notes"},                                        // any line: from its 2nd character
        {"<sans chevron", "sans chevron"},                                // to the end when there is no ">"
        {"<" + std::string(300, 'a') + ">=300", std::string(255, 'a')},   // at most 255 characters
    };
    for (const auto& c : cas) EXPECT_EQ(MotDeLigneHistorique(c.ligne), c.mot) << c.ligne;
}

TEST_F(HistoriqueTest, AFileThatCannotBeReadIsReported)
{
    // The file already holds known bytes, so the check after the catch shows that a failed read
    // alters nothing.
    const std::string f = d.Ecrire("mem_1.txt", "ancien\r\n");
    // From here on, reads through en_panne fail, so LireHistorique must throw instead of returning
    // nullopt as it does for an absent file.
    en_panne.EchouerLecture();
    try {
        LireHistorique(f, en_panne);
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(std::string(e.what()), "Impossible d'ouvrir le fichier " + f);
    }
    EXPECT_EQ(d.Lire("mem_1.txt"), "ancien\r\n");
}

TEST_F(HistoriqueTest, AWriteThatFailsIsReportedAndKeepsTheOldFile)
{
    // Old contents that a failed write must neither truncate nor replace.
    const std::string f = d.Ecrire("mem_1.txt", "ancien\r\n");
    en_panne.EchouerEcriture(2);
    try {
        EcrireHistorique(f, "nouveau texte\r\n", en_panne);
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier "_w + f);
    }
    EXPECT_EQ(d.Lire("mem_1.txt"), "ancien\r\n");
    // No partial or temporary file is left beside the old one after the failure.
    EXPECT_EQ(d.Noms(), std::vector<std::string>{"mem_1.txt"});

    // The parent folder does not exist, so even on the real file system the write must raise
    // ErreurFichier.
    const std::string dans_absent = d.Chemin("absent") + SEPARATEUR + "mem_1.txt";
    EXPECT_THROW(EcrireHistorique(dans_absent, "x", SystemeFichiers::Systeme()), ErreurFichier);
}

}   // namespace
