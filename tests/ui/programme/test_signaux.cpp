// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a process of its own, ended by a signal: a shutdown, a `kill`, the end
// of the terminal or Ctrl+C save the history and the settings as the end of the desktop
// session does, even with a modal box open; a SIGKILL loses nothing of a finished game.

#ifdef __linux__

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "data/fichiers.h"
#include "rules/cp1252.h"
#include "ui/programme/instance_unique.h"
#include "tests/ui/octets.h"

namespace fs = std::filesystem;

namespace {

const std::string LIGNE_CHAT = "<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w;

// A program folder of its own: "<tmp>/trivelle", its settings, history and default list.
class ProgrammeSignale : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier_.isValid());
        fs::create_directories(Chemin("dictionnaires"));
        Ecrire(Chemin("dictionnaires/mini liste 1461 mots.txt"), "chat;petit félin\r\n"_w);
    }
    void TearDown() override
    {
        if (processus_.state() != QProcess::NotRunning) {
            processus_.kill();
            processus_.waitForFinished(10000);
        }
        // The socket of a program ended by SIGKILL, which no later start will clear.
        QLocalServer::removeServer(InstanceUnique::NomServeur(dossier_.path()));
    }

    std::string Dossier() const { return dossier_.path().toStdString(); }
    std::string Chemin(const std::string& nom) const { return Dossier() + "/" + nom; }
    std::string Programme() const { return Chemin("trivelle"); }
    std::string ListesDefaut() const { return Dossier() + "//dictionnaires"; }

    // The settings the run starts from: the colour in hexadecimal, which only a save
    // writes back in decimal.
    void EcrireAnciensFichiers()
    {
        Ecrire(Chemin("trivelle.ini"),
               Lignes({ListesDefaut(), "mini liste 1461 mots.txt", "0", "4", "$FF", "", "garde"}));
        Ecrire(Chemin("mem_1.txt"), "<ancien>=8\r\n");
    }
    std::string ParametresSauves() const
    {
        return Lignes({ListesDefaut(), "mini liste 1461 mots.txt", "0", "4", "255", "", "garde", "", "", ""});
    }

    void Lancer(const QString& programme, const QStringList& arguments,
                const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment())
    {
        QProcessEnvironment env = environnement;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processus_.setProcessEnvironment(env);
        processus_.setProcessChannelMode(garder_erreurs_ ? QProcess::SeparateChannels
                                                         : QProcess::ForwardedErrorChannel);
        processus_.start(programme, arguments);
        ASSERT_TRUE(processus_.waitForStarted(30000)) << programme.toStdString();
    }
    // The pilot: the program's own code, playing the letters given once it is up.
    void Piloter(const std::string& lettres, bool continuer)
    {
        QStringList arguments{QString::fromStdString(Programme()), QString::fromStdString(lettres)};
        if (continuer) arguments << QStringLiteral("continuer");
        Lancer(QStringLiteral(TRIVELLE_PILOTE), arguments);
    }
    // A command on the pilot's standard input.
    void Dire(const std::string& commande) { processus_.write(QByteArray::fromStdString(commande + "\n")); }
    // Waits for the line the pilot prints; every line read is kept.
    void Attendre(const std::string& ligne)
    {
        const QDeadlineTimer limite(60000);
        while (!limite.hasExpired()) {
            while (processus_.canReadLine()) {
                const std::string lue = processus_.readLine().trimmed().toStdString();
                lues_.push_back(lue);
                if (lue == ligne) return;
            }
            if (processus_.state() == QProcess::NotRunning) break;
            processus_.waitForReadyRead(200);
        }
        FAIL() << "the program never said \"" << ligne << '"';
    }
    // Waits until a file is there: the program has come that far in its start-up.
    void AttendreFichier(const std::string& chemin)
    {
        const QDeadlineTimer limite(60000);
        while (!limite.hasExpired() && !fs::exists(chemin) && processus_.state() != QProcess::NotRunning)
            QThread::msleep(20);
        ASSERT_TRUE(fs::exists(chemin)) << chemin;
    }
    // Sends the signal and checks that the program ended by it.
    void Signaler(int signal)
    {
        ASSERT_EQ(::kill(static_cast<pid_t>(processus_.processId()), signal), 0);
        ASSERT_TRUE(processus_.waitForFinished(60000));
        EXPECT_EQ(processus_.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(processus_.exitCode(), signal);
    }

    // Everything in a folder, hidden files (the lock) included.
    static std::vector<std::string> Contenu(const std::string& dossier)
    {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    QTemporaryDir dossier_;
    QProcess processus_;
    bool garder_erreurs_ = false;   // the standard error read by the test, not passed on
    std::vector<std::string> lues_;
};

struct CasSignal {
    std::string nom;
    int signal;
    bool dialogue_ouvert;   // the end-of-game dialog still open when the signal comes
};
void PrintTo(const CasSignal& c, std::ostream* os) { *os << c.nom; }

class FinParSignal : public ProgrammeSignale, public ::testing::WithParamInterface<CasSignal> {};

TEST_P(FinParSignal, UnePartieGagneePuisLeSignalEnregistreTout)
{
    const CasSignal& c = GetParam();
    EcrireAnciensFichiers();
    Piloter("chat", !c.dialogue_ouvert);
    Attendre(c.dialogue_ouvert ? "dialogue" : "pret");

    Signaler(c.signal);

    EXPECT_EQ(Lire(Chemin("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT);
    EXPECT_EQ(Lire(Chemin("trivelle.ini")), ParametresSauves());
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files).size(), 2);   // no temporary file left
    // Nor the lock: the folder is given up as the program ends.
    EXPECT_EQ(Contenu(Dossier()), (std::vector<std::string>{"dictionnaires", "mem_1.txt", "trivelle.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Signaux, FinParSignal,
                         ::testing::Values(CasSignal{"Term", SIGTERM, false},
                                           CasSignal{"TermDialogueOuvert", SIGTERM, true},
                                           CasSignal{"Hup", SIGHUP, false},
                                           CasSignal{"IntDialogueOuvert", SIGINT, true}),
                         [](const auto& info) { return info.param.nom; });

// Nothing can catch SIGKILL: the finished game is already in the file, since it was
// saved as it ended.
TEST_F(ProgrammeSignale, UnSigkillApresUnePartieNePerdRienDeLaPartie)
{
    EcrireAnciensFichiers();
    const std::string parametres = Lire(Chemin("trivelle.ini"));
    Piloter("chat", false);
    Attendre("dialogue");

    Signaler(SIGKILL);

    EXPECT_EQ(Lire(Chemin("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT);
    EXPECT_EQ(Lire(Chemin("trivelle.ini")), parametres);
}

// A signal while the start-up still asks for the missing stored list: the options are not
// read yet, so nothing is written over the stored ones.
TEST_F(ProgrammeSignale, UnSignalPendantLeDemarrageNEcritRien)
{
    Ecrire(Chemin("trivelle.ini"), Lignes({Dossier(), "absente.txt", "1", "4", "$FF", "", "garde"}));
    Ecrire(Chemin("mem_1.txt"), "<a>=1\n");
    const std::string parametres = Lire(Chemin("trivelle.ini"));
    Piloter("", false);
    Attendre("dialogue");   // the box naming the missing list, inside the start-up

    Signaler(SIGTERM);

    EXPECT_EQ(Lire(Chemin("trivelle.ini")), parametres);
    EXPECT_EQ(Lire(Chemin("mem_1.txt")), "<a>=1\n");
}

// The program itself, as built: a first run writes its settings during its start-up, and
// a SIGTERM then saves the history pane (the file's lone LF come back as CR LF).
TEST_F(ProgrammeSignale, LeProgrammeLuiMemeEnregistreSurSigterm)
{
    fs::copy_file(TRIVELLE_PROGRAMME, Programme());
    Ecrire(Chemin("mem_1.txt"), "<a>=1\n<b>=2");
    Lancer(QString::fromStdString(Programme()), {});
    AttendreFichier(Chemin("trivelle.ini"));

    Signaler(SIGTERM);

    EXPECT_EQ(Lire(Chemin("mem_1.txt")), "<a>=1\r\n<b>=2");
    EXPECT_EQ(Lire(Chemin("trivelle.ini")),
              Lignes({ListesDefaut(), "mini liste 1461 mots.txt", "0", "3", "11597567", "", "", "", "", ""}));
}

// The program installed where the player cannot write: run as an ordinary user, it keeps
// its files in that player's data folder, starting from the program folder's ones, which
// stay as they were.
TEST_F(ProgrammeSignale, UnJoueurSansDroitDEcritureGardeSesFichiersChezLui)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv";
    constexpr int PERSONNE = 65534;   // nobody

    fs::copy_file(TRIVELLE_PROGRAMME, Programme());
    EcrireAnciensFichiers();
    const std::string parametres = Lire(Chemin("trivelle.ini"));
    fs::permissions(Dossier(),
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec);
    for (const char* nom : {"trivelle.ini", "mem_1.txt", "dictionnaires/mini liste 1461 mots.txt"})
        fs::permissions(Chemin(nom),
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
    fs::permissions(Chemin("dictionnaires"),
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec);

    QTemporaryDir maison;
    ASSERT_TRUE(maison.isValid());
    const std::string accueil = maison.path().toStdString();
    ASSERT_EQ(::chown(accueil.c_str(), PERSONNE, PERSONNE), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), maison.path() + QStringLiteral("/donnees"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), maison.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), maison.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.path() + QStringLiteral("/config"));
    const std::string a_lui = accueil + "/donnees/trivelle/";

    Lancer(QStringLiteral("/usr/bin/setpriv"),
           {QStringLiteral("--reuid=%1").arg(PERSONNE),
            QStringLiteral("--regid=%1").arg(PERSONNE),
            QStringLiteral("--clear-groups"),
            QStringLiteral("--"),
            QString::fromStdString(Programme())},
           env);
    AttendreFichier(a_lui + "mem_1.txt");   // copied after the settings
    Signaler(SIGTERM);

    EXPECT_EQ(Lire(a_lui + "mem_1.txt"), "<ancien>=8\r\n");
    EXPECT_EQ(Lire(a_lui + "trivelle.ini"), ParametresSauves());
    EXPECT_EQ(Lire(Chemin("trivelle.ini")), parametres);
    EXPECT_EQ(Lire(Chemin("mem_1.txt")), "<ancien>=8\r\n");
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files).size(), 3);   // the program and its two files
    EXPECT_EQ(Contenu(a_lui), (std::vector<std::string>{"mem_1.txt", "trivelle.ini"}));   // no lock left
}

// The saving that the first signal started hangs (a dead network drive): a second signal
// ends the program by its default action, as a second Ctrl+C does.
TEST_F(ProgrammeSignale, UnSecondSignalTermineUnEnregistrementBloque)
{
    EcrireAnciensFichiers();
    Piloter("chat", true);
    Attendre("pret");
    Dire("bloquer");
    Attendre("pret");

    ASSERT_EQ(::kill(static_cast<pid_t>(processus_.processId()), SIGTERM), 0);
    Attendre("bloque");
    EXPECT_FALSE(processus_.waitForFinished(500)) << "the hung saving did not hold the program";
    Signaler(SIGTERM);

    // The game had been saved as it ended; the hung write changed nothing.
    EXPECT_EQ(Lire(Chemin("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT);
}

// A signal ends the program with a save that fails: no box can be answered then, so the
// error goes to the standard error, and the program still ends by the signal.
TEST_F(ProgrammeSignale, UneErreurPendantLaFinParSignalVaSurLaSortieDErreur)
{
    EcrireAnciensFichiers();
    garder_erreurs_ = true;
    Piloter("chat", true);
    Attendre("pret");
    const std::string historique = Lire(Chemin("mem_1.txt"));
    // A pane the game already saved is not written again at the close: an edit makes it.
    Dire("annoter note du joueur");
    Attendre("pret");
    Dire("panne");
    Attendre("pret");

    Signaler(SIGTERM);

    const std::string erreurs = processus_.readAllStandardError().toStdString();
    EXPECT_NE(erreurs.find("Impossible de créer le fichier " + Dossier() + "//mem_1.txt."), std::string::npos)
        << erreurs;
    while (processus_.canReadLine()) lues_.push_back(processus_.readLine().trimmed().toStdString());
    EXPECT_EQ(std::count(lues_.begin(), lues_.end(), "dialogue"), 1) << "only the end-of-game dialog, no box";
    EXPECT_EQ(Lire(Chemin("mem_1.txt")), historique);
}

}   // namespace

#else

#include <gtest/gtest.h>

TEST(FinParSignal, ReserveAuxSignauxPosix)
{
    GTEST_SKIP() << "POSIX signals (SIGTERM, SIGHUP, SIGINT, SIGKILL) and setpriv do not exist on Windows";
}

#endif
