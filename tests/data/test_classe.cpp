// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/atelier_liste.h"
#include "data/classe.h"
#include "data/fichiers.h"
#include "data/historique.h"
#include "data/parametres.h"
#include "data/revision.h"
#include "rules/cp1252.h"
#include "tests/data/dossier_temporaire.h"
#include "tests/data/fichiers_en_panne.h"
#include "tests/data/ligne_partie.h"

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;

// The message of the ErreurClasse that f throws, in UTF-8; "" when it throws none.
template <typename F>
std::string MessageDe(F&& f)
{
    // Only ErreurClasse is caught; any other exception escapes and fails the test. The message is
    // held in Windows-1252, so it is converted to UTF-8 to compare with the expected sentences
    // written in this file.
    try {
        f();
    } catch (const ErreurClasse& e) {
        return Cp1252VersUtf8(e.what());
    }
    return "";
}

// A history of these games, one line each as the game writes them.
std::string Parties(const std::vector<std::pair<std::string, bool>>& parties)
{
    std::string texte;
    // Games are written in the order given, each line ending with CR LF.
    for (const auto& [mot, gagnee] : parties) texte += LigneDePartie(mot, gagnee) + "\r\n";
    return texte;
}

// Builds a class that holds only these players. Every other field keeps its default, which
// EcrireClasse writes as attente 5, with no code, export or first player.
Classe ClasseDe(const std::vector<Joueur>& joueurs)
{
    Classe c;
    c.joueurs = joueurs;
    return c;
}

// ---- The class file ----------------------------------------------------------------------------

TEST(ClasseFichierTest, EveryClassReadsBackAsItWasWritten)
{
    Classe complete;
    // Each player is an id, a name and a picture. Picture 15 is the highest the reader accepts:
    // the damaged-file cases refuse 16.
    complete.joueurs = {{"a1", "Łukasz", 0}, {"b2", "Nguyễn Thị Minh", 15}, {"c3", "Zoé", 7}, {"d4", "Léa M.", 3}};
    complete.premier = "c3";
    complete.code = "0427";
    // ATTENTE_JAMAIS is written as attente 0.
    complete.attente_minutes = ATTENTE_JAMAIS;
    complete.dernier_export = "2026-02-28";
    // Last days are keyed by player id. A player without one is written with '-'.
    complete.derniers_jours = {{"a1", "2026-03-02"}, {"c3", "2024-02-29"}};
    Classe vide;   // a class whose every player was deleted
    Classe une_ligne = ClasseDe({{"z", "محمد", 2}});
    une_ligne.attente_minutes = ATTENTE_MAX;

    // Each class must read back equal to itself. The trace shows the written text when it does
    // not.
    for (const Classe& c : {complete, vide, une_ligne}) {
        SCOPED_TRACE(EcrireClasse(c));
        EXPECT_EQ(LireClasse(EcrireClasse(c)), c);
    }
    // The layout is fixed: a header line, then the settings in the order code, attente, export,
    // premier. Next comes one tab-separated line per player, in class order, holding the id, the
    // picture, the last day, and the name last. A closing line holds the player count.
    EXPECT_EQ(EcrireClasse(complete),
              "Trivelle classe 1\r\n"
              "code\t0427\r\n"
              "attente\t0\r\n"
              "export\t2026-02-28\r\n"
              "premier\tc3\r\n"
              "joueur\ta1\t0\t2026-03-02\tŁukasz\r\n"
              "joueur\tb2\t15\t-\tNguyễn Thị Minh\r\n"
              "joueur\tc3\t7\t2024-02-29\tZoé\r\n"
              "joueur\td4\t3\t-\tLéa M.\r\n"
              "fin\t4\r\n");
    // Empty settings are left out, but attente is always written, and fin holds 0 when there are
    // no players.
    EXPECT_EQ(EcrireClasse(vide), "Trivelle classe 1\r\nattente\t5\r\nfin\t0\r\n");
}

// This input also has no break after its last line. Neither that nor the byte-order mark nor the
// lone LF may change what is read.
TEST(ClasseFichierTest, AFileEditedElsewhereStillReads)
{
    // A mark and lone LF, as a text editor may leave them.
    EXPECT_EQ(LireClasse("\xEF\xBB\xBFTrivelle classe 1\nattente\t5\njoueur\tx\t1\t-\tZoé\nfin\t1"),
              ClasseDe({{"x", "Zoé", 1}}));
}

TEST(ClasseFichierTest, ADamagedFileIsRefusedWithASentence)
{
    const std::string debut = "Trivelle classe 1\r\nattente\t5\r\n";
    // The cases show the checks. The closing count must match the players read: fin 2 after one
    // player counts as cut short. Ids must be lowercase, and pictures must be below 16. Days must
    // exist. The first player is checked against players listed after it. Nothing may follow fin.
    const struct {
        const char* nom;
        std::string octets;
        std::string message;   // UTF-8
    } cas[] = {
        {"empty", "", "Ce fichier n'est pas un fichier de classe de Trivelle."},
        {"a word list", "Mot;Définition\r\nchat;félin\r\n", "Ce fichier n'est pas un fichier de classe de Trivelle."},
        {"a later version",
         "Trivelle classe 2\r\nfin\t0\r\n",
         "Ce fichier de classe vient d'une version plus récente de Trivelle : il ne peut pas être lu ici."},
        {"cut before its end",
         debut + "joueur\ta\t1\t-\tLéa\r\n",
         "Le fichier de classe est incomplet : il a été coupé avant sa fin."},
        {"cut inside a player's line",
         debut + "joueur\ta\t1\t-",
         "Le fichier de classe est abîmé, ligne 3 : ce joueur ne se lit pas."},
        {"players lost before the end",
         debut + "joueur\ta\t1\t-\tLéa\r\nfin\t2\r\n",
         "Le fichier de classe est incomplet : il a été coupé avant sa fin."},
        {"a picture out of range",
         debut + "joueur\ta\t16\t-\tLéa\r\nfin\t1\r\n",
         "Le fichier de classe est abîmé, ligne 3 : l'image du joueur ne se lit pas."},
        {"an id with a capital",
         debut + "joueur\tA\t1\t-\tLéa\r\nfin\t1\r\n",
         "Le fichier de classe est abîmé, ligne 3 : l'identifiant du joueur ne se lit pas."},
        {"a day that does not exist",
         debut + "joueur\ta\t1\t2025-02-29\tLéa\r\nfin\t1\r\n",
         "Le fichier de classe est abîmé, ligne 3 : le dernier jour joué ne se lit pas."},
        {"an empty name",
         debut + "joueur\ta\t1\t-\t  \r\nfin\t1\r\n",
         "Le fichier de classe est abîmé, ligne 3 : le prénom est vide."},
        {"a name that is no UTF-8",
         debut + "joueur\ta\t1\t-\tL\xE9"
                 "a\r\nfin\t1\r\n",
         "Le fichier de classe est abîmé, ligne 3 : le prénom ne se lit pas."},
        {"one id, two names",
         debut + "joueur\ta\t1\t-\tLéa\r\njoueur\ta\t2\t-\tZoé\r\nfin\t2\r\n",
         "Le fichier de classe est abîmé, ligne 4 : « Léa » et « Zoé » ont le même identifiant."},
        {"one player twice",
         debut + "joueur\ta\t1\t-\tLéa\r\njoueur\ta\t1\t-\tLéa\r\nfin\t2\r\n",
         "Le fichier de classe est abîmé, ligne 4 : « Léa » y figure deux fois, avec le même identifiant."},
        {"a first player who is not in the class",
         debut + "premier\tb\r\njoueur\ta\t1\t-\tLéa\r\nfin\t1\r\n",
         "Le fichier de classe est abîmé, ligne 3 : le premier joueur n'est pas dans la classe."},
        {"a code of three digits",
         debut + "code\t123\r\nfin\t0\r\n",
         "Le fichier de classe est abîmé, ligne 3 : le code doit avoir quatre chiffres."},
        {"a setting twice",
         debut + "attente\t6\r\nfin\t0\r\n",
         "Le fichier de classe est abîmé, ligne 3 : le réglage « attente » y figure deux fois."},
        {"an idle time too long",
         "Trivelle classe 1\r\nattente\t1441\r\nfin\t0\r\n",
         "Le fichier de classe est abîmé, ligne 2 : le temps avant « Qui joue ? » ne se lit pas."},
        {"an unknown line",
         debut + "couleur\tbleu\r\nfin\t0\r\n",
         "Le fichier de classe est abîmé, ligne 3 : elle ne se lit pas."},
        {"text after the end",
         debut + "fin\t0\r\njoueur\ta\t1\t-\tLéa\r\n",
         "Le fichier de classe est abîmé, ligne 4 : rien ne doit suivre la ligne de fin."},
    };
    // Each damaged file must be refused with exactly its sentence. A file that reads without error
    // gives "" and fails the comparison.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(MessageDe([&] { LireClasse(c.octets); }), c.message);
    }
}

// ---- Names, pictures, ids, code, dates ------------------------------------------------------------

TEST(PrenomValideTest, NamesAreKeptAsTypedWithoutTheirEdges)
{
    // Names lose only their edges: ordinary spaces, no-break spaces and line breaks at either end
    // are removed. A tab inside becomes a space, and inner punctuation such as hyphens and
    // apostrophes stays.
    const struct {
        std::string saisi, garde;
    } cas[] = {
        {"Zoé", "Zoé"},
        {"  Łukasz ", "Łukasz"},
        {"\xC2\xA0Nguyễn\xC2\xA0", "Nguyễn"},   // a spreadsheet's no-break spaces
        {"Anne\tMarie\r\n", "Anne Marie"},      // one line, no tab: the class file's fields
        {"Jean-Émile d'Arc", "Jean-Émile d'Arc"},
    };
    for (const auto& c : cas) EXPECT_EQ(PrenomValide(c.saisi), c.garde) << c.saisi;

    // Names made only of blanks, no-break spaces included, are refused as empty rather than
    // stored.
    for (const std::string& refuse : {""s, "   "s, "\t\r\n"s, "\xC2\xA0 \xC2\xA0"s})
        EXPECT_EQ(MessageDe([&] { PrenomValide(refuse); }), "Le prénom est vide : écrivez au moins une lettre.");
    // A lone Windows-1252 byte is not valid UTF-8, and it gets its own sentence, apart from the
    // empty-name one.
    EXPECT_EQ(MessageDe([] {
                  PrenomValide("L\xE9"
                               "a");
              }),
              "Ce prénom ne peut pas être lu : il n'est pas écrit en UTF-8.");
}

TEST(ImageLibreTest, NoTwoPlayersShareAPictureUntilAllAreTaken)
{
    Classe c;
    std::set<int> images;
    // Adds one player per picture. The set counts how many distinct pictures were handed out.
    for (int i = 0; i < NB_IMAGES_JOUEURS; ++i) images.insert(AjouterJoueur(c, "Élève " + std::to_string(i)).image);
    EXPECT_EQ(images.size(), static_cast<std::size_t>(NB_IMAGES_JOUEURS));
    // Every picture is now used once, so all of them are least used and the lowest, 0, is given.
    EXPECT_EQ(AjouterJoueur(c, "Dix-septième").image, 0) << "all taken: the lowest of the least used";
    // Picture 0 is now used twice, so the least used are 1 to 15, each once, and 1 is given.
    EXPECT_EQ(AjouterJoueur(c, "Dix-huitième").image, 1);

    // A picture that a deleted player leaves is the next one given.
    std::erase_if(c.joueurs, [](const Joueur& j) { return j.image == 9; });
    // Picture 9 is now used by nobody, so it is given ahead of 0 and 1, which are lower but still
    // used.
    EXPECT_EQ(ImageLibre(c), 9);
}

TEST(ImageLibreTest, APictureIsChangedOnlyForAFreeOneWhileSomeAreFree)
{
    Classe c = ClasseDe({{"a", "Léa", 0}, {"b", "Zoé", 1}});
    // The refusal names the player who holds the picture, and the image is left as it was.
    EXPECT_EQ(MessageDe([&] { ChangerImage(c, "a", 1); }),
              "Cette image est déjà celle de « Zoé » : choisissez-en une libre.");
    EXPECT_EQ(c.joueurs[0].image, 0);
    ChangerImage(c, "a", 5);
    EXPECT_EQ(c.joueurs[0].image, 5);
    // Pictures run from 0 to NB_IMAGES_JOUEURS - 1, so the count itself is out of range.
    EXPECT_EQ(MessageDe([&] { ChangerImage(c, "a", NB_IMAGES_JOUEURS); }), "Cette image n'existe pas.");
    EXPECT_EQ(MessageDe([&] { ChangerImage(c, "inconnu", 3); }), "Ce joueur n'est plus dans la classe.");

    // Every picture taken: the one who shares may take any, but no one may leave a picture
    // free to share another.
    Classe pleine;
    // There is one player more than there are pictures, so the last player, at index 16, shares
    // picture 0 with the first.
    for (int i = 0; i <= NB_IMAGES_JOUEURS; ++i) AjouterJoueur(pleine, "P" + std::to_string(i));
    ASSERT_EQ(pleine.joueurs[16].image, 0);
    // No picture is free, so the player who shares may take 7 even though another player holds it.
    ChangerImage(pleine, pleine.joueurs[16].id, 7);
    EXPECT_EQ(pleine.joueurs[16].image, 7);
    // Player 3 holds picture 3 alone. Moving to 9 would free 3 while 9 becomes shared, so the
    // change is refused.
    EXPECT_THROW(ChangerImage(pleine, pleine.joueurs[3].id, 9), ErreurClasse);
}

TEST(IdentifiantTest, IdsAreNewEachTimeAndNeverTheName)
{
    Classe c;
    std::set<std::string> ids;
    // Adds 300 players with the same name. Every id must be new, contain nothing of the name, and
    // use only lowercase letters and digits, which the class file's reader demands.
    for (int i = 0; i < 300; ++i) {
        const Joueur j = AjouterJoueur(c, "Zoé");
        EXPECT_TRUE(ids.insert(j.id).second) << j.id;
        EXPECT_EQ(j.id.find("Zo"), std::string::npos);
        EXPECT_TRUE(std::all_of(j.id.begin(), j.id.end(), [](char x) {
            return (x >= '0' && x <= '9') || (x >= 'a' && x <= 'z');
        })) << j.id;
    }
    // A deleted player's id is not given again.
    const std::string parti = c.joueurs.front().id;
    c.joueurs.erase(c.joueurs.begin());
    // Removing the player takes its id out of the class, yet none of the 100 new players may
    // receive it again.
    for (int i = 0; i < 100; ++i) EXPECT_NE(AjouterJoueur(c, "x").id, parti);
}

TEST(CodeTest, FourDigitsOrNone)
{
    Classe c;
    // With no code set, any code is accepted, the empty one included.
    EXPECT_TRUE(CodeAccepte(c, ""));
    EXPECT_TRUE(CodeAccepte(c, "1234"));
    // A code must be exactly four ASCII digits; full-width digits and a leading space are refused.
    for (const char* refuse : {"123", "12345", "12a4", " 123", "１２３４"})
        EXPECT_EQ(MessageDe([&] { DefinirCode(c, refuse); }), "Le code doit avoir quatre chiffres.") << refuse;
    DefinirCode(c, "0007");
    EXPECT_TRUE(CodeAccepte(c, "0007"));
    // Codes compare as text, so leading zeros count: "7" is not "0007".
    EXPECT_FALSE(CodeAccepte(c, "7"));
    // Once a code is set, an empty answer no longer passes.
    EXPECT_FALSE(CodeAccepte(c, ""));
    DefinirCode(c, "");
    // Setting "" removes the code, so any answer is accepted again.
    EXPECT_TRUE(CodeAccepte(c, "9999"));
}

TEST(DatesTest, DaysAreRealAndCountedAcrossMonthsAndYears)
{
    // Leap years follow the full rule: a year divisible by 400 has a leap day, and one divisible
    // only by 100 does not.
    for (const char* bonne : {"2026-03-14", "2024-02-29", "2000-02-29", "1999-12-31"}) EXPECT_TRUE(DateValide(bonne));
    // Only year-month-day is accepted, with a two-digit month and day joined by hyphens. Months 0
    // and 13, a 31st in a 30-day month, other separators and a trailing space are all refused.
    for (const char* mauvaise : {"",
                                 "2026-3-14",
                                 "2026-02-29",
                                 "1900-02-29",
                                 "2026-13-01",
                                 "2026-00-10",
                                 "2026-04-31",
                                 "2026/03/14",
                                 "14/03/2026",
                                 "2026-03-14 "})
        EXPECT_FALSE(DateValide(mauvaise)) << mauvaise;
    // The display form reverses the fields to day/month/year, and an empty date stays empty.
    EXPECT_EQ(DateEnFrancais("2026-03-14"), "14/03/2026");
    EXPECT_EQ(DateEnFrancais(""), "");

    // JoursDepuisExport gives no count when the class was never exported. ExportARappeler is true
    // in that case, and also once more than 7 days have passed: 7 days gives false, 8 gives true.
    const struct {
        const char *exporte, *aujourdhui;
        std::optional<int> jours;
        bool rappel;
    } cas[] = {
        {"", "2026-03-14", std::nullopt, true},   // never exported
        {"2026-03-14", "2026-03-14", 0, false},
        {"2026-03-07", "2026-03-14", 7, false},
        {"2026-03-06", "2026-03-14", 8, true},
        {"2024-02-28", "2024-03-01", 2, false},   // over a leap day
        {"2025-12-30", "2026-01-02", 3, false},
        {"2025-03-14", "2026-03-14", 365, true},
    };
    for (const auto& c : cas) {
        Classe classe;
        classe.dernier_export = c.exporte;
        EXPECT_EQ(JoursDepuisExport(classe, c.aujourdhui), c.jours) << c.exporte;
        EXPECT_EQ(ExportARappeler(classe, c.aujourdhui), c.rappel) << c.exporte;
    }
}

TEST(DatesTest, TheLastDayPlayedIsNotedOncePerDay)
{
    Classe c = ClasseDe({{"a", "Léa", 0}});
    // NoterJourJoue returns true only when it stores a new day, which tells the caller the class
    // needs saving.
    EXPECT_TRUE(NoterJourJoue(c, "a", "2026-03-14"));
    EXPECT_FALSE(NoterJourJoue(c, "a", "2026-03-14")) << "the same day: nothing to save";
    EXPECT_TRUE(NoterJourJoue(c, "a", "2026-03-15"));
    EXPECT_FALSE(NoterJourJoue(c, "b", "2026-03-15")) << "no such player";
    // A text that is not a valid date is refused, and the stored day is left as it was.
    EXPECT_FALSE(NoterJourJoue(c, "a", "hier"));
    // Only the known player has an entry, and it holds the later day.
    EXPECT_EQ(c.derniers_jours, (std::map<std::string, std::string>{{"a", "2026-03-15"}}));
}

// ---- Class lists --------------------------------------------------------------------------------

TEST(PrenomsDeListeTest, FirstNamesComeFromTheExportsTeachersHave)
{
    // Each case shows where first names come from: the column titled Prénom, wherever it stands.
    // The input may be Windows-1252 or UTF-8 with its mark, with ';' or tab separators, and with
    // quoted cells that hold commas. Without titles, each line is a trimmed name.
    const struct {
        const char* nom;
        std::string octets;
        std::vector<std::string> prenoms;
    } cas[] = {
        {"ONDE: ';' in Windows-1252, \"Nom;Prénom;...\", namesakes",
         Utf8VersCp1252("Nom;Prénom;Date de naissance;Sexe\r\n"
                        "MARTIN;Léa;12/05/2017;F\r\n"
                        "DUPONT;Zoé;01/02/2017;F\r\n"
                        "DURAND;Léa;30/11/2017;F\r\n"),
         {"Léa M.", "Zoé", "Léa D."}},
        {"ENT: UTF-8 CSV with its mark, names in any alphabet",
         "\xEF\xBB\xBF"
         "Identifiant;Prénom;Nom;Classe\r\n"
         "ab12;Łukasz;Nowak;CE1\r\n"
         "cd34;Nguyễn;Trần;CE1\r\n"
         "ef56;\"Anne, Marie\";Lefèvre;CE1\r\n",
         {"Łukasz", "Nguyễn", "Anne, Marie"}},
        {"pasted TSV with titles", "Nom\tPrénom\nPetit\tNoé\nGrand\tInès\n", {"Noé", "Inès"}},
        {"the same start: as many letters as needed",
         "Prénom;Nom\nLéa;MARTIN\nLéa;MOREAU\nLéa;BERNARD\n",
         {"Léa Ma.", "Léa Mo.", "Léa B."}},
        {"one family name inside the other", "Prénom;Nom\nLéa;Mar\nLéa;Martin\n", {"Léa Mar", "Léa Mart."}},
        {"the same family name too: a number", "Prénom;Nom\nLéa;Roux\nLéa;Roux\n", {"Léa Roux", "Léa Roux 2"}},
        {"a first name in another case is a namesake", "Prénom;Nom\nlea;Abel\nLEA;Zola\n", {"lea A.", "LEA Z."}},
        {"one first name a line, pasted", "Léa\nZoé\n  Léa \n", {"Léa", "Zoé", "Léa 2"}},
        {"titles without a first name's column: the first column", "Élèves\r\nLéa\r\nZoé\r\n", {"Léa", "Zoé"}},
    };
    // Namesakes, compared without case, get the shortest start of their family name that tells
    // them apart, followed by a dot. MARTIN and MOREAU share M, so they become Ma. and Mo., while
    // BERNARD needs only B. A family name that is the whole start of another is written whole.
    // Identical names get a number.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PrenomsDeListe(c.octets), c.prenoms);
    }
}

TEST(PrenomsDeListeTest, PastedCellsSplitOnTabsOnly)
{
    // With the separator given as a tab, a comma inside a cell does not split it, and the cell
    // stays whole.
    EXPECT_EQ(PrenomsDeListe("Prénom\tNom\nAnne, Marie\tDupont\n", '\t'), (std::vector<std::string>{"Anne, Marie"}));
}

TEST(PrenomsDeListeTest, AListWithoutNamesIsRefusedWithASentence)
{
    const struct {
        const char* nom;
        std::string octets, message;
    } cas[] = {
        {"empty", "", "Le fichier est vide : il n'y a aucune ligne à lire."},
        {"blank", " \r\n\t\r\n", "Le fichier est vide : il n'y a aucune ligne à lire."},
        {"titles only", "Nom;Prénom\r\n", "Cette liste ne contient aucun prénom."},
        {"a pupil without a first name", "Nom;Prénom\r\nMARTIN;Léa\r\nDUPONT;  \r\n", "Ligne 3 : le prénom est vide."},
        {"binary",
         "\x01\x02\x03\x04"s + std::string(40, '\0'),
         "Ce fichier n'est pas un tableau : il contient des données binaires."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(MessageDe([&] { PrenomsDeListe(c.octets); }), c.message);
    }
}

// ---- The merge rule ----------------------------------------------------------------------------------

TEST(FusionnerHistoriquesTest, NoGameIsLostAndAMergeIsNotDoneTwice)
{
    // Each history here is a run of one-line games, so each case reads as a sequence of letters.
    const std::string A = "<a>=1\r\n", B = "<b>=1\r\n", C = "<c>=1\r\n", D = "<d>=1\r\n", E = "<e>=1\r\n";
    // The expected results keep the common start, then add the imported games that follow it,
    // minus any run of them already at the end of the local history. For local A B C D and
    // imported A B D E, the shared start is A B and the local history ends with D, so only E is
    // added. LF lines count as the same games as CR LF ones.
    const struct {
        const char* nom;
        std::string local, importe, attendu;
    } cas[] = {
        {"both empty", "", "", ""},
        {"nothing here", "", A + B, A + B},
        {"nothing imported", A + B, "", A + B},
        {"the imported history is the start of the local one", A + B + C, A + B, A + B + C},
        {"the local history is the start of the imported one", A + B, A + B + C, A + B + C},
        {"the same", A + B, A + B, A + B},
        {"a local file without its last break is kept byte for byte", "<a>=1\r\n<b>=1", A, "<a>=1\r\n<b>=1"},
        {"other line breaks are the same lines", "<a>=1\n<b>=1\n", A + B + C, A + B + C},
        {"both played since: the imported games after the local ones", A + B + C, A + B + D + E, A + B + C + D + E},
        {"merged before: nothing again", A + B + C + D + E, A + B + D + E, A + B + C + D + E},
        {"merged before, then more games on the other side", A + B + C + D, A + B + D + E, A + B + C + D + E},
        {"nothing in common", A + B, C + D, A + B + C + D},
        {"a repeated game is still a game", A + A, A + B, A + A + B},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string fusion = FusionnerHistoriques(c.local, c.importe);
        EXPECT_EQ(fusion, c.attendu);
        // Merging the result with the same import again must change nothing, so a file imported
        // twice adds no games.
        EXPECT_EQ(FusionnerHistoriques(fusion, c.importe), fusion) << "imported twice";
    }
}

// ---- Moving games ------------------------------------------------------------------------------------

TEST(DeplacerLignesTest, ChosenLinesGoToTheEndOfTheOtherHistoryInTheirOrder)
{
    // Numbers are 0-based line indexes into the source. Moved lines keep their source order
    // whatever the order of the numbers. Indexes out of range are ignored, and a repeated index
    // moves its line once. Both results end every line with CR LF, including a target that lacked
    // its last break.
    const struct {
        const char* nom;
        std::string source, cible;
        std::vector<int> numeros;
        std::string source_apres, cible_apres;
    } cas[] = {
        {"two of three", "a\r\nb\r\nc\r\n", "x\r\n", {2, 0}, "b\r\n", "x\r\na\r\nc\r\n"},
        {"into an empty history", "a\nb", "", {1}, "a\r\n", "b\r\n"},
        {"out of range and repeated numbers", "a\r\nb\r\n", "x", {-1, 5, 1, 1}, "a\r\n", "x\r\nb\r\n"},
        {"none", "a\r\n", "x\r\n", {}, "a\r\n", "x\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const HistoriquesDeplaces d = DeplacerLignes(c.source, c.cible, c.numeros);
        EXPECT_EQ(d.source, c.source_apres);
        EXPECT_EQ(d.cible, c.cible_apres);
    }
}

// ---- The class table ---------------------------------------------------------------------------------

class TableauClasseTest : public ::testing::Test {
protected:
    // Léa's history has 7 games, 2 of them won; Łukasz's has 3 games, 1 won; Zoé has played none.
    Classe classe = ClasseDe({{"a", "Léa", 0}, {"b", "Łukasz", 1}, {"c", "Zoé", 2}});
    std::vector<std::string> historiques{
        Parties({{"chat", false},
                 {"chien", false},
                 {"chat", false},
                 {"été"_w, true},
                 {"chat", false},
                 {"loup", false},
                 {"chien", true}}),
        Parties({{"loup", false}, {"chat", false}, {"pré"_w, true}}),
        "",
    };
    // The last day is set in the body, after ClasseDe has made the class with none; only Léa gets
    // one.
    TableauClasseTest() { classe.derniers_jours = {{"a", "2026-03-14"}}; }
};

TEST_F(TableauClasseTest, EachPupilsFiguresComeFromTheirHistory)
{
    const TableauClasse t = CalculerTableauClasse(classe, historiques);
    ASSERT_EQ(t.lignes.size(), 3u);
    const LigneTableauClasse& lea = t.lignes[0];
    EXPECT_EQ(lea.prenom, "Léa");
    EXPECT_EQ(lea.parties, 7);
    EXPECT_EQ(lea.gagnees, 2);
    EXPECT_EQ(lea.perdues, 5);
    // Success is rounded to a whole percent: 2 of 7 is 28.6, shown as 29; Łukasz's 1 of 3 gives
    // 33.
    EXPECT_EQ(lea.reussite, 29);
    EXPECT_EQ(lea.dernier_jour, "2026-03-14");
    // The same queue as the review's.
    const FileRevision file = LireRevision(historiques[0]);
    // The counts of learnt and due words must match what the review module finds in the same
    // history.
    EXPECT_EQ(lea.appris, file.appris);
    EXPECT_EQ(lea.dus, static_cast<int>(SuiviRevision(historiques[0]).Dus().size()));
    // Léa lost chat three times, and loup and chien once each. The tie goes to the later loss:
    // loup in game 6 comes before chien in game 2. chien counts even though she won it later.
    EXPECT_EQ(lea.plus_perdus, (std::vector<std::string>{"chat", "loup", "chien"}))
        << "the most lost first, then the latest lost";

    const LigneTableauClasse& lukasz = t.lignes[1];
    EXPECT_EQ(lukasz.plus_perdus, (std::vector<std::string>{"chat", "loup"}));
    EXPECT_EQ(lukasz.reussite, 33);
    EXPECT_EQ(lukasz.dernier_jour, "");

    const LigneTableauClasse& zoe = t.lignes[2];
    EXPECT_EQ(zoe.parties, 0);
    // A pupil with no games gets 0 percent instead of a division by zero.
    EXPECT_EQ(zoe.reussite, 0);
    EXPECT_TRUE(zoe.plus_perdus.empty());

    // Each hard word holds the word, the number of pupils who lost it, and the number of games
    // lost. chat has 2 pupils and 3 + 1 = 4 games, loup 2 and 2, chien 1 and 1. The list is
    // ordered by these counts, highest first.
    EXPECT_EQ(t.mots_difficiles, (std::vector<MotDifficile>{{"chat", 2, 4}, {"loup", 2, 2}, {"chien", 1, 1}}));
}

TEST_F(TableauClasseTest, TheClasssHardWordsAreTheTenMostLost)
{
    std::vector<std::string> beaucoup(2);
    // Pupil a loses 15 different words, once each. Pupil b also loses mot14 and mot3, which makes
    // them the only words lost by two pupils.
    for (int i = 0; i < 15; ++i) beaucoup[0] += Parties({{"mot" + std::to_string(i), false}});
    beaucoup[1] = Parties({{"mot14", false}, {"mot3", false}});
    const TableauClasse t = CalculerTableauClasse(ClasseDe({{"a", "A", 0}, {"b", "B", 1}}), beaucoup);
    // The list is cut to MOTS_DIFFICILES entries, although 15 words were lost.
    ASSERT_EQ(t.mots_difficiles.size(), static_cast<std::size_t>(MOTS_DIFFICILES));
    EXPECT_EQ(t.mots_difficiles[0], (MotDifficile{"mot14", 2, 2}));
    // Ties are ordered by the word as text, so mot14 comes before mot3. Among the rest, mot0 comes
    // first, then mot1, mot10 and so on.
    EXPECT_EQ(t.mots_difficiles[1], (MotDifficile{"mot3", 2, 2}));
    EXPECT_EQ(t.mots_difficiles[2].mot, "mot0") << "then by the word";
}

TEST_F(TableauClasseTest, TheExportedTableReadsBackInASpreadsheetsCells)
{
    const std::string csv = ExporterTableauClasse(CalculerTableauClasse(classe, historiques));
    // The export starts with the UTF-8 byte-order mark and ends its lines with CR LF, so the first
    // LF must follow a CR.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF")) << "UTF-8 with its mark";
    EXPECT_NE(csv.find("\r\n"), std::string::npos);
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1) << "CR LF";

    const std::vector<RangeeTableau> rangees = LireRangees(csv);
    // The rows are 1 header, 3 pupils, 1 header for the hard words, and 3 words.
    ASSERT_EQ(rangees.size(), 1u + 3u + 1u + 3u);
    EXPECT_EQ(rangees[0],
              (RangeeTableau{"Élève",
                             "Parties",
                             "Gagnées",
                             "Perdues",
                             "Réussite (%)",
                             "Dernier jour",
                             "Mots à revoir",
                             "Mots appris",
                             "Mots les plus perdus"}));
    // A pupil row, in column order. The day is shown in French form, and the most lost words share
    // one cell, joined by a comma and a space.
    EXPECT_EQ(rangees[1], (RangeeTableau{"Léa", "7", "2", "5", "29", "14/03/2026", "1", "0", "chat, loup, chien"}));
    EXPECT_EQ(rangees[2][0], "Łukasz");
    // A pupil with no games and no day gets empty cells, not dashes.
    EXPECT_EQ(rangees[3], (RangeeTableau{"Zoé", "0", "0", "0", "0", "", "0", "0", ""}));
    EXPECT_EQ(rangees[4], (RangeeTableau{"Mots difficiles de la classe", "Élèves qui l'ont perdu", "Parties perdues"}));
    EXPECT_EQ(rangees[5], (RangeeTableau{"chat", "2", "4"}));

    // The workshop's reader sees its first two columns, accents whole.
    const std::vector<EntreeListe> entrees = LireTableau(csv);
    // All eight rows become entries, titles included, each built from its first two cells.
    ASSERT_EQ(entrees.size(), 8u);
    EXPECT_EQ(entrees[0], (EntreeListe{"Élève"_w, "Parties"}));
    EXPECT_EQ(entrees[3], (EntreeListe{"Zoé"_w, "0"}));
    EXPECT_EQ(entrees[2].mot,
              "\x1A"
              "ukasz")
        << "a letter Windows-1252 lacks is marked as lost";
}

// ---- Players' folders ----------------------------------------------------------------------------------

// Every file under a folder with its bytes, to tell that nothing changed.
std::map<std::string, std::string> Arbre(const std::string& dossier)
{
    std::map<std::string, std::string> arbre;
    // A missing folder gives an empty tree, the same as a folder that exists but is empty.
    if (!fs::exists(dossier)) return arbre;
    for (const auto& e : fs::recursive_directory_iterator(dossier)) {
        // Keys are paths relative to the folder, with '/' separators, so trees compare the same on
        // every system.
        const std::string nom = fs::relative(e.path(), dossier).generic_string();
        if (e.is_directory()) {
            // A folder appears as its name plus '/', with empty content, so an empty folder left
            // behind still shows.
            arbre[nom + "/"] = "";
            continue;
        }
        std::ifstream f(e.path(), std::ios::binary);
        // Files are read as bytes, so CR LF and non-UTF-8 content compare exactly.
        arbre[nom] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return arbre;
}

std::string DixLignes(std::vector<std::string> premieres)
{
    // Pads or cuts the given lines to max_parametre, filling the rest with empty lines, each
    // ending with CR LF as in a settings file.
    premieres.resize(max_parametre);
    std::string s;
    for (const auto& l : premieres) s += l + "\r\n";
    return s;
}

// A data folder "<tmp>/donnees" with today's files: the settings play "<tmp>/listes/cm1.txt",
// and the history holds two games.
class DossiersClasseTest : public ::testing::Test {
protected:
    // The body runs after every member is set, so d and historique_du_premier are ready here.
    // racine also relies on d, which is declared before it.
    DossiersClasseTest()
    {
        fs::create_directories(d.Chemin("donnees"));
        fs::create_directories(d.Chemin("listes"));
        d.Ecrire("listes/cm1.txt", "chat\r\nchien\r\n");
        d.Ecrire("donnees/trivelle.ini", DixLignes({d.Chemin("listes"), "cm1.txt", "1", "2", "3"}));
        d.Ecrire("donnees/mem_1.txt", historique_du_premier);
    }

    std::string Donnees() const { return d.Chemin("donnees"); }
    std::string Lire(const std::string& chemin) const
    {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Finds the paths of the player with this name. An unknown name fails the test and gives empty
    // paths.
    CheminsProgramme CheminsDe(const Classe& c, const std::string& prenom) const
    {
        for (const Joueur& j : c.joueurs)
            if (j.prenom == prenom) return CheminsDuJoueur(racine, c, j);
        ADD_FAILURE() << "no " << prenom;
        return {};
    }
    // Returns a reference into c.joueurs, which stays valid only while that vector is not changed.
    const Joueur& JoueurNomme(const Classe& c, const std::string& prenom) const
    {
        return *std::find_if(c.joueurs.begin(), c.joueurs.end(), [&](const Joueur& j) { return j.prenom == prenom; });
    }
    // The class of Léa (today's files), Zoé and Łukasz.
    Classe TroisJoueurs()
    {
        // Léa is the only player at first, and her files are the data folder's own. AjouterJoueurs
        // then adds the other two and writes their files and the class file.
        Classe c = CommencerClasse("Léa");
        AjouterJoueurs(racine, c, {"Zoé", "Łukasz"}, fichiers);
        return c;
    }

    DossierTemporaire d;
    FichiersEnPanne fichiers;
    // Two games, the first one lost. Tests compare Léa's history with it to show that her files
    // stay untouched.
    const std::string historique_du_premier = Parties({{"chat", false}, {"chien", true}});
    // The program's paths for an executable prog/trivelle, moved into the data folder, so the
    // settings and history are donnees/trivelle.ini and donnees/mem_1.txt.
    const CheminsProgramme racine =
        CheminsDansDossier(CheminsDuProgramme(d.Chemin("prog") + SEPARATEUR + "trivelle"), Donnees());
};

TEST_F(DossiersClasseTest, EachPlayersFilesAreInAFolderOfTheirOwn)
{
    const Classe c = ClasseDe({{"a1", "Léa", 0}, {"b2", "Zoé", 1}});
    Classe avec_premier = c;
    avec_premier.premier = "a1";
    EXPECT_EQ(DossierDonneesDe(racine), Donnees());
    EXPECT_EQ(CheminClasse(racine), Donnees() + SEPARATEUR + "classe.txt");
    // The first player's paths are the data folder's own files, not a folder of their own.
    EXPECT_EQ(CheminsDuJoueur(racine, avec_premier, c.joueurs[0]).fichier_historique, racine.fichier_historique);
    const std::string zoe = Donnees() + SEPARATEUR + "joueurs" + SEPARATEUR + "b2";
    // Other players live in joueurs/<id> under the data folder, whether or not the class has a
    // first player set.
    EXPECT_EQ(DossierDuJoueur(racine, avec_premier, c.joueurs[1]), zoe);
    EXPECT_EQ(CheminsDuJoueur(racine, c, c.joueurs[1]).fichier_parametres, zoe + SEPARATEUR + "trivelle.ini");
    EXPECT_EQ(CheminsDuJoueur(racine, c, c.joueurs[1]).fichier_historique, zoe + SEPARATEUR + "mem_1.txt");
    EXPECT_EQ(CheminsDuJoueur(racine, c, c.joueurs[1]).dossier_programme, racine.dossier_programme)
        << "the default list is still the program's";

    // The program folder's own files (a folder ending with its separator) give the same.
    const CheminsProgramme programme = CheminsDuProgramme(d.Chemin("prog") + SEPARATEUR + "trivelle");
    // From the program's own paths, the class file sits in the folder that holds the executable.
    EXPECT_EQ(CheminClasse(programme), d.Chemin("prog") + SEPARATEUR + "classe.txt");
}

TEST_F(DossiersClasseTest, TurningTheClassOnMovesNothingAndGivesTheSecondPlayerTheClasssList)
{
    const auto avant = Arbre(Donnees());
    Classe c = CommencerClasse("Léa");
    EXPECT_EQ(Arbre(Donnees()), avant) << "a class of one is no class: nothing written";
    // One player does not make an active class, and without a class file ChargerClasse gives
    // nothing.
    EXPECT_FALSE(ClasseActive(c));
    EXPECT_EQ(ChargerClasse(racine, fichiers), std::nullopt);

    // Adding the second player is what writes the class file and Zoé's folder.
    const std::vector<Joueur> ajoutes = AjouterJoueurs(racine, c, {"Zoé"}, fichiers);
    ASSERT_EQ(ajoutes.size(), 1u);
    EXPECT_TRUE(ClasseActive(c));
    EXPECT_EQ(ChargerClasse(racine, fichiers), c);
    // Léa's files are today's, byte for byte, where they were.
    EXPECT_EQ(CheminsDe(c, "Léa").fichier_historique, racine.fichier_historique);
    EXPECT_EQ(d.Lire("donnees/mem_1.txt"), historique_du_premier);
    EXPECT_EQ(d.Lire("donnees/trivelle.ini"), avant.at("trivelle.ini"));
    // Zoé plays the class's list, with every other setting at its default, and no game yet.
    const auto zoe = LireParametres(CheminsDe(c, "Zoé").fichier_parametres, fichiers);
    ASSERT_TRUE(zoe);
    EXPECT_EQ(zoe->DossierListe(), d.Chemin("listes"));
    EXPECT_EQ(zoe->NomListe(), "cm1.txt");
    EXPECT_EQ(zoe->Ligne(3), "");
    EXPECT_EQ(LireHistorique(CheminsDe(c, "Zoé").fichier_historique, fichiers), "");
    // A player whose folder and files are all present has no problem to report.
    EXPECT_EQ(ProblemeDossierJoueur(racine, c, c.joueurs[1], fichiers), std::nullopt);
}

TEST_F(DossiersClasseTest, TurningOnBeforeAnyGameGivesTheFirstPlayerAnEmptyHistory)
{
    fs::remove(d.Chemin("donnees/mem_1.txt"));
    Classe c = CommencerClasse("Léa");
    AjouterJoueurs(racine, c, {"Zoé"}, fichiers);
    // With no history yet, turning the class on still gives Léa an empty history file.
    EXPECT_EQ(d.Lire("donnees/mem_1.txt"), "");
    EXPECT_EQ(ProblemeDossierJoueur(racine, c, c.joueurs[0], fichiers), std::nullopt);
}

TEST_F(DossiersClasseTest, AddingPlayersThatCannotBeMadeChangesNothing)
{
    Classe c = CommencerClasse("Léa");
    const Classe avant = c;
    const auto arbre = Arbre(Donnees());

    // One bad name refuses the whole batch, so Zoé is not added either.
    EXPECT_EQ(MessageDe([&] {
                  AjouterJoueurs(racine, c, {"Zoé", " "}, fichiers);
              }),
              "Le prénom est vide : écrivez au moins une lettre.");
    EXPECT_EQ(c, avant);
    EXPECT_EQ(Arbre(Donnees()), arbre);

    fichiers.ProtegerDossier(Donnees());   // the class file cannot be written
    // When the class file cannot be written, the class in memory is left as it was.
    EXPECT_THROW(AjouterJoueurs(racine, c, {"Zoé"}, fichiers), ErreurFichier);
    EXPECT_EQ(c, avant);
    fichiers.Reparer();
    auto apres = Arbre(Donnees());
    apres.erase("joueurs/");   // the folder of the players' folders may stay, empty
    // Apart from that folder, nothing made for Zoé is left on disk.
    EXPECT_EQ(apres, arbre);
}

TEST_F(DossiersClasseTest, APlayersMissingFolderMarksThatPlayerOnly)
{
    const Classe c = TroisJoueurs();
    fs::remove_all(DossierDuJoueur(racine, c, JoueurNomme(c, "Zoé")));
    // The message comes back in Windows-1252 and is converted to compare with UTF-8. Only Zoé's
    // folder is missing, so only she gets a message.
    EXPECT_EQ(Cp1252VersUtf8(ProblemeDossierJoueur(racine, c, JoueurNomme(c, "Zoé"), fichiers).value_or("")),
              "Les fichiers de « Zoé » sont introuvables : ses parties ne peuvent pas être lues.");
    EXPECT_EQ(ProblemeDossierJoueur(racine, c, JoueurNomme(c, "Léa"), fichiers), std::nullopt);
    EXPECT_EQ(ProblemeDossierJoueur(racine, c, JoueurNomme(c, "Łukasz"), fichiers), std::nullopt);

    // The class table counts the others, and her row is empty.
    const TableauClasse t = LireTableauClasse(racine, c, fichiers);
    // The table still counts Léa's two games, and Zoé's row shows zero instead of the whole table
    // failing.
    EXPECT_EQ(t.lignes[0].parties, 2);
    EXPECT_EQ(t.lignes[1].parties, 0);
}

TEST_F(DossiersClasseTest, AnUnreadableHistoryGivesItsRowTheMessage)
{
    const Classe c = TroisJoueurs();
    fichiers.EchouerLecture();   // Léa's, read first
    const TableauClasse t = LireTableauClasse(racine, c, fichiers);
    // The read error becomes the row's message, naming the file in display form, and the row
    // counts no games.
    ASSERT_TRUE(t.lignes[0].probleme);
    EXPECT_EQ(*t.lignes[0].probleme, "Impossible d'ouvrir le fichier " + CheminEnTexte(racine.fichier_historique));
    EXPECT_EQ(t.lignes[0].parties, 0);
    // Only the row whose read failed carries a message.
    EXPECT_FALSE(t.lignes[1].probleme);
}

TEST_F(DossiersClasseTest, DeletingAPlayerRemovesTheirFilesOnly)
{
    Classe c = TroisJoueurs();
    const Joueur zoe = JoueurNomme(c, "Zoé");
    const std::string dossier_zoe = DossierDuJoueur(racine, c, zoe);
    // Deleting Zoé removes her from the class, rewrites the class file and removes her folder,
    // while Léa's history stays byte for byte.
    SupprimerJoueur(racine, c, zoe.id, fichiers);
    EXPECT_EQ(TrouverJoueur(c, zoe.id), nullptr);
    EXPECT_EQ(ChargerClasse(racine, fichiers), c);
    EXPECT_FALSE(fs::exists(dossier_zoe));
    EXPECT_EQ(d.Lire("donnees/mem_1.txt"), historique_du_premier);

    // The first player: today's files go, and the data folder's files are nobody's.
    SupprimerJoueur(racine, c, JoueurNomme(c, "Léa").id, fichiers);
    // Deleting the first player clears premier and removes the data folder's own settings and
    // history, as those were hers.
    EXPECT_EQ(c.premier, "");
    EXPECT_FALSE(fs::exists(racine.fichier_historique));
    EXPECT_FALSE(fs::exists(racine.fichier_parametres));
    EXPECT_EQ(c.joueurs.size(), 1u);
    EXPECT_EQ(MessageDe([&] { SupprimerJoueur(racine, c, "inconnu", fichiers); }),
              "Ce joueur n'est plus dans la classe.");
}

TEST_F(DossiersClasseTest, DeletingTheClassLeavesAFirstStartAndTheWordLists)
{
    const Classe c = TroisJoueurs();
    d.Ecrire("donnees/liste du web.txt", "chat\r\n");   // a list kept in the data folder
    SupprimerClasse(racine, c, fichiers);
    // The only file left is the one that belongs to no player and is not the class file. The class
    // file, the players' folders and the first player's files are gone.
    EXPECT_EQ(Arbre(Donnees()), (std::map<std::string, std::string>{{"liste du web.txt", "chat\r\n"}}));
    EXPECT_EQ(ChargerClasse(racine, fichiers), std::nullopt);
    // The list outside the data folder is left as it was.
    EXPECT_EQ(d.Lire("listes/cm1.txt"), "chat\r\nchien\r\n");
}

TEST_F(DossiersClasseTest, ADeletionThatStopsSaysSoAndLeavesTheClassFile)
{
    const Classe c = TroisJoueurs();
    const std::string zoe = DossierDuJoueur(racine, c, JoueurNomme(c, "Zoé"));
    // The protected folder makes the removal of Zoé's settings fail.
    fichiers.ProtegerDossier(zoe);
    try {
        SupprimerClasse(racine, c, fichiers);
        ADD_FAILURE() << "no error";
    } catch (const ErreurFichier& e) {
        // The error names the file that could not be removed, in display form.
        EXPECT_EQ(std::string(e.what()),
                  "Impossible de supprimer "_w + CheminEnTexte(zoe + SEPARATEUR + "trivelle.ini"));
    }
    // What is left still shows: the class file lists everyone, Léa keeps her games.
    EXPECT_EQ(ChargerClasse(racine, fichiers), c);
    EXPECT_EQ(d.Lire("donnees/mem_1.txt"), historique_du_premier);
    fichiers.Reparer();
    // Once the folder is repaired, running the deletion again finishes from the partial state and
    // leaves the data folder empty.
    SupprimerClasse(racine, c, fichiers);
    EXPECT_TRUE(Arbre(Donnees()).empty());
}

TEST_F(DossiersClasseTest, OneListForTheWholeClass)
{
    const Classe c = TroisJoueurs();
    // An empty result means every player's settings were updated. ce2.txt need not exist in the
    // lists folder, since it is never written here.
    EXPECT_TRUE(DefinirListeDeLaClasse(racine, c, d.Chemin("listes"), "ce2.txt", fichiers).empty());
    for (const Joueur& j : c.joueurs) {
        const auto p = LireParametres(CheminsDuJoueur(racine, c, j).fichier_parametres, fichiers);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->NomListe(), "ce2.txt") << j.prenom;
    }
    EXPECT_EQ(LireParametres(racine.fichier_parametres, fichiers)->Ligne(5), "3") << "the other lines kept";
}

TEST_F(DossiersClasseTest, AMovedGameTakesItsReviewAlong)
{
    const Classe c = TroisJoueurs();
    const Joueur& lea = JoueurNomme(c, "Léa");
    const Joueur& zoe = JoueurNomme(c, "Zoé");
    DeplacerParties(racine, c, lea.id, zoe.id, {0}, fichiers);   // Léa's lost "chat"
    EXPECT_EQ(LireHistorique(racine.fichier_historique, fichiers), Parties({{"chien", true}}));
    const std::string zoe_apres = *LireHistorique(CheminsDuJoueur(racine, c, zoe).fichier_historique, fichiers);
    EXPECT_EQ(zoe_apres, Parties({{"chat", false}}));
    // The review is read from the history itself, so the lost word that moved now shows in Zoé's
    // review and no longer in Léa's.
    EXPECT_EQ(LireRevision(zoe_apres).mots.size(), 1u);
    EXPECT_TRUE(LireRevision(*LireHistorique(racine.fichier_historique, fichiers)).mots.empty());

    // Moving games to the player who already has them is refused with a sentence.
    EXPECT_EQ(MessageDe([&] { DeplacerParties(racine, c, lea.id, lea.id, {0}, fichiers); }),
              "Les parties sont déjà celles de ce joueur.");
}

// ---- Carrying the class --------------------------------------------------------------------------------

TEST_F(DossiersClasseTest, AnExportedClassIsWholeOnAFreshDevice)
{
    Classe c = TroisJoueurs();
    c.code = "1234";
    // A code and a last day are set, so the export must carry every field of the class, not only
    // the players.
    NoterJourJoue(c, JoueurNomme(c, "Zoé").id, "2026-03-14");
    EnregistrerClasse(racine, c, fichiers);
    // Zoé gets a game, so her history is not empty in the export.
    fichiers.EcrireAtomique(CheminsDe(c, "Zoé").fichier_historique, Parties({{"loup", false}}));
    const std::string export_classe = ExporterClasse(racine, c, fichiers);

    DossierTemporaire ailleurs;
    const CheminsProgramme autre = CheminsDansDossier(racine, ailleurs.Dossier());
    // The fresh device has no class, passed as nullopt, so all three players are added and none
    // are merged.
    const BilanImport bilan = ImporterClasse(autre, std::nullopt, export_classe, fichiers);
    EXPECT_EQ(bilan.ajoutes, 3);
    EXPECT_EQ(bilan.fusionnes, 0);
    EXPECT_EQ(bilan.classe, c);
    EXPECT_EQ(ChargerClasse(autre, fichiers), c);
    for (const Joueur& j : c.joueurs) {
        SCOPED_TRACE(j.prenom);
        // Every player's files must arrive byte for byte.
        EXPECT_EQ(Lire(CheminsDuJoueur(autre, c, j).fichier_historique),
                  Lire(CheminsDuJoueur(racine, c, j).fichier_historique));
        EXPECT_EQ(Lire(CheminsDuJoueur(autre, c, j).fichier_parametres),
                  Lire(CheminsDuJoueur(racine, c, j).fichier_parametres));
    }
    EXPECT_EQ(Lire(autre.fichier_historique), historique_du_premier) << "the first player's are the folder's own";
}

// A device that played without a class: its games go to the class's first player, after
// theirs, and nothing is lost.
TEST_F(DossiersClasseTest, ADeviceWithoutAClassKeepsItsGamesInTheFirstPlayers)
{
    const Classe c = TroisJoueurs();
    DossierTemporaire ailleurs;
    const CheminsProgramme autre = CheminsDansDossier(racine, ailleurs.Dossier());
    const std::string seul = Parties({{"ours", true}});
    ailleurs.Ecrire("mem_1.txt", seul);
    // The device's own history is merged as the local side. It has nothing in common with Léa's,
    // so its games stay first and Léa's imported games follow.
    ImporterClasse(autre, std::nullopt, ExporterClasse(racine, c, fichiers), fichiers);
    EXPECT_EQ(Lire(autre.fichier_historique), seul + historique_du_premier);
}

TEST_F(DossiersClasseTest, ImportingMergesPlayersByIdAndAddsTheNewOnes)
{
    Classe c = TroisJoueurs();
    // Carried to another device, where Léa plays and Inès arrives.
    DossierTemporaire ailleurs;
    const CheminsProgramme autre = CheminsDansDossier(racine, ailleurs.Dossier());
    Classe la_bas = ImporterClasse(autre, std::nullopt, ExporterClasse(racine, c, fichiers), fichiers).classe;
    fichiers.Ajouter(autre.fichier_historique, Parties({{"loup", true}}));
    // Inès exists only on the other device, under an id this side has never seen.
    const Joueur ines = AjouterJoueurs(autre, la_bas, {"Inès"}, fichiers)[0];
    fichiers.EcrireAtomique(CheminsDuJoueur(autre, la_bas, ines).fichier_historique, Parties({{"pré"_w, false}}));
    // Meanwhile, here, Léa plays too, and Zoé is renamed.
    fichiers.Ajouter(racine.fichier_historique, Parties({{"ours", false}}));
    // Zoé's new name exists only on this side.
    RenommerJoueur(c, JoueurNomme(c, "Zoé").id, "Zoé B.");
    EnregistrerClasse(racine, c, fichiers);

    const std::string retour = ExporterClasse(autre, la_bas, fichiers);
    const BilanImport bilan = ImporterClasse(racine, c, retour, fichiers);
    // Inès is added, while Léa, Zoé and Łukasz, found by id on both sides, are merged.
    EXPECT_EQ(bilan.ajoutes, 1);
    EXPECT_EQ(bilan.fusionnes, 3);
    ASSERT_EQ(bilan.classe.joueurs.size(), 4u);
    EXPECT_EQ(bilan.classe.joueurs[1].prenom, "Zoé B.") << "a player on both sides keeps the local name";
    EXPECT_EQ(bilan.classe.joueurs[3].prenom, "Inès");
    // Here Léa's history is her two first games plus ours; there it is the same two plus loup. The
    // shared start is kept, ours stays, and loup follows it.
    EXPECT_EQ(Lire(racine.fichier_historique),
              historique_du_premier + Parties({{"ours", false}}) + Parties({{"loup", true}}))
        << "both devices' games";
    EXPECT_EQ(Lire(CheminsDuJoueur(racine, bilan.classe, ines).fichier_historique), Parties({{"pré"_w, false}}));

    // The same file again: nothing more.
    const auto avant = Arbre(Donnees());
    // Importing the same export again adds no player and no game, so no byte under the data folder
    // changes.
    ImporterClasse(racine, bilan.classe, retour, fichiers);
    EXPECT_EQ(Arbre(Donnees()), avant);
}

TEST_F(DossiersClasseTest, ANewPlayersTakenPictureAndMissingListAreReplaced)
{
    Classe c = TroisJoueurs();
    // Elsewhere, a class whose one pupil has Léa's picture and a list this device lacks.
    DossierTemporaire ailleurs;
    const CheminsProgramme autre = CheminsDansDossier(racine, ailleurs.Dossier());
    // Noé's id is new here, but his picture is Léa's.
    Classe la_bas = ClasseDe({{"n1", "Noé", JoueurNomme(c, "Léa").image}});
    fs::create_directories(DossierDuJoueur(autre, la_bas, la_bas.joueurs[0]));
    fichiers.EcrireAtomique(CheminsDuJoueur(autre, la_bas, la_bas.joueurs[0]).fichier_historique, "");
    fichiers.EcrireAtomique(CheminsDuJoueur(autre, la_bas, la_bas.joueurs[0]).fichier_parametres,
                            DixLignes({"/nulle/part", "cm2.txt", "4"}));

    const BilanImport bilan = ImporterClasse(racine, c, ExporterClasse(autre, la_bas, fichiers), fichiers);
    const Joueur& noe = bilan.classe.joueurs.back();
    // On import, the taken picture is replaced with another one.
    EXPECT_NE(noe.image, JoueurNomme(c, "Léa").image);
    const auto p = LireParametres(CheminsDuJoueur(racine, bilan.classe, noe).fichier_parametres, fichiers);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->NomListe(), "cm1.txt") << "the class's list here";
    EXPECT_EQ(p->Ligne(3), "4") << "the pupil's own options kept";
}

TEST_F(DossiersClasseTest, APlayerWithoutFilesTravelsAsACard)
{
    const Classe c = TroisJoueurs();
    // Removing the folder leaves Zoé in the class without any files.
    fs::remove_all(DossierDuJoueur(racine, c, JoueurNomme(c, "Zoé")));
    const ClasseExportee ex = LireExportClasse(ExporterClasse(racine, c, fichiers));
    EXPECT_EQ(ex.classe, c);
    // The export holds no files entry for her, yet she is still in the class.
    EXPECT_EQ(ex.fichiers.count(JoueurNomme(c, "Zoé").id), 0u);
    EXPECT_EQ(ex.fichiers.at(JoueurNomme(c, "Léa").id).historique, historique_du_premier);
}

TEST_F(DossiersClasseTest, AFileThatIsNoExportOrIsCutShortChangesNothing)
{
    const Classe c = TroisJoueurs();
    const std::string bon = ExporterClasse(racine, c, fichiers);
    const auto arbre = Arbre(Donnees());
    const std::string abime = "Ce fichier de classe est abîmé : rien n'a été importé.";
    const std::string coupe = "Ce fichier de classe est incomplet : il a été coupé avant sa fin. Rien n'a été importé.";

    // A copy with one letter of the first "chien" made uppercase. The cut-off cases below use the
    // same word to find a point inside a history.
    std::string change = bon;
    change[change.find("chien")] = 'C';   // a letter changed inside a history
    // A changed letter or extra bytes after the end count as damage. Every truncation, even one
    // inside the first line, is reported as cut short. A class file is not an export.
    const struct {
        const char* nom;
        std::string octets, message;
    } cas[] = {
        {"empty", "", "Ce fichier n'est pas une classe exportée par Trivelle : rien n'a été importé."},
        {"a class file",
         EcrireClasse(c),
         "Ce fichier n'est pas une classe exportée par Trivelle : rien n'a été importé."},
        {"cut in its first line", bon.substr(0, 10), coupe},
        {"cut after its header", bon.substr(0, 29), coupe},
        {"cut inside a history", bon.substr(0, bon.find("chien")), coupe},
        {"cut before its last line", bon.substr(0, bon.rfind("fin ")), coupe},
        {"cut inside its last line", bon.substr(0, bon.size() - 5), coupe},
        {"a changed letter", change, abime},
        {"something after its end", bon + "x", abime},
    };
    // Each refused file must leave the data folder exactly as it was, so nothing is written for a
    // refused file.
    for (const auto& cas_ : cas) {
        SCOPED_TRACE(cas_.nom);
        EXPECT_EQ(MessageDe([&] { ImporterClasse(racine, c, cas_.octets, fichiers); }), cas_.message);
        EXPECT_EQ(Arbre(Donnees()), arbre);
    }
    // Cut anywhere: refused, never read as a smaller class.
    for (std::size_t n = 0; n < bon.size(); n += 7)
        EXPECT_THROW(LireExportClasse(bon.substr(0, n)), ErreurClasse) << n << " bytes";
}

TEST_F(DossiersClasseTest, TwoImportedPlayersWithOneIdAreRefusedByName)
{
    // Two players share the id a1. ExporterClasse writes them without complaint, and the import
    // refuses the file, naming both players.
    Classe deux = ClasseDe({{"a1", "Léa", 0}, {"a1", "Zoé", 1}});
    const std::string octets = ExporterClasse(racine, deux, fichiers);
    const auto arbre = Arbre(Donnees());
    EXPECT_EQ(MessageDe([&] { ImporterClasse(racine, std::nullopt, octets, fichiers); }),
              "Le fichier de classe est abîmé, ligne 4 : « Léa » et « Zoé » ont le même identifiant.");
    // The refusal comes before any file is written.
    EXPECT_EQ(Arbre(Donnees()), arbre);
}

}   // namespace
