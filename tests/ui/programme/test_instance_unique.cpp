// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder: a second start brings the running window forward and writes
// nothing; a lock left by a program that died never blocks; two folders stay apart; a
// folder held by a program that cannot be reached gets the box. First the single-instance
// unit in this process, then the real program started more than once.

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "rules/cp1252.h"
#include "tests/ui/octets.h"
#include "tests/ui/plateforme_fixture.h"
#include "ui/commun/premier_plan.h"
#include "ui/programme/instance_unique.h"

namespace fs = std::filesystem;

namespace {

const std::string LIGNE_CHAT = "<chat>=4        \tgagné\t4 ok\t0 faux\r\n"_w;
const std::string LIGNE_CHIEN = "<chien>=5       \tgagné\t5 ok\t0 faux\r\n"_w;
const std::string DEJA_OUVERT = "Trivelle est déjà ouvert.";   // UTF-8, as the pilot prints it

// Every name in the folder, hidden ones included.
std::vector<std::string> Contenu(const std::string& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// A file's bytes and time: a write, even of the same bytes, changes the time.
struct Empreinte {
    std::string octets;
    fs::file_time_type date;
    bool operator==(const Empreinte&) const = default;
};
Empreinte EmpreinteDe(const std::string& chemin) { return {Lire(chemin), fs::last_write_time(chemin)}; }
void PrintTo(const Empreinte& e, std::ostream* os) { *os << e.octets.size() << " bytes"; }

// Runs `travail` in a thread of its own while this thread answers events, as the running
// program's event loop would.
template <typename F>
void PendantLaBoucle(F&& travail)
{
    std::atomic<bool> fini{false};
    std::thread t([&] {
        travail();
        fini = true;
    });
    const QDeadlineTimer limite(30000);
    while (!fini && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    t.join();
}

// ---- The unit in this process --------------------------------------------------------------

class Instance : public PlateformeFixture {
protected:
    void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }
    QString Dossier() const { return dossier_.path(); }

    QTemporaryDir dossier_;
};

TEST_F(Instance, LaPremiereTientLeDossierEtLeRendEnFinissant)
{
    {
        InstanceUnique instance(Dossier());
        EXPECT_EQ(instance.Prendre(plateforme), InstanceUnique::Issue::Seule);
        EXPECT_TRUE(instance.Tenue());
        EXPECT_TRUE(QFile::exists(InstanceUnique::CheminVerrou(Dossier())));
        EXPECT_TRUE(plateforme.appels.empty());
    }
    EXPECT_FALSE(QFile::exists(InstanceUnique::CheminVerrou(Dossier())));
    EXPECT_EQ(Contenu(Dossier().toStdString()), std::vector<std::string>{});
}

TEST_F(Instance, LeNomVientDuDossierCanonique)
{
    QTemporaryDir autre;
    ASSERT_TRUE(autre.isValid());
    EXPECT_NE(InstanceUnique::NomServeur(Dossier()), InstanceUnique::NomServeur(autre.path()));
    // The same folder, however it is written.
    EXPECT_EQ(InstanceUnique::NomServeur(Dossier()), InstanceUnique::NomServeur(Dossier() + "/"));
    EXPECT_EQ(InstanceUnique::NomServeur(Dossier()), InstanceUnique::NomServeur(Dossier() + "/./"));
#ifndef _WIN32   // Windows' QFile::link makes a shortcut file, not a link to the folder
    ASSERT_TRUE(QFile::link(Dossier(), autre.path() + "/lien"));
    EXPECT_EQ(InstanceUnique::NomServeur(Dossier()), InstanceUnique::NomServeur(autre.path() + "/lien"));
#endif
}

TEST_F(Instance, DeuxDossiersSontIndependants)
{
    QTemporaryDir autre;
    ASSERT_TRUE(autre.isValid());
    InstanceUnique a(Dossier()), b(autre.path());
    EXPECT_EQ(a.Prendre(plateforme), InstanceUnique::Issue::Seule);
    EXPECT_EQ(b.Prendre(plateforme), InstanceUnique::Issue::Seule);
    EXPECT_TRUE(a.Tenue() && b.Tenue());
    EXPECT_TRUE(plateforme.appels.empty());
}

// The running program answers from its event loop: the later start ends there, and the
// first one is asked to come forward.
TEST_F(Instance, UnSecondDemarrageAmeneLePremier)
{
    InstanceUnique premiere(Dossier());
    ASSERT_EQ(premiere.Prendre(plateforme), InstanceUnique::Issue::Seule);
    QSignalSpy demandes(&premiere, &InstanceUnique::PremierPlanDemande);

    PlateformeScriptee autre_plateforme;
    InstanceUnique::Issue issue = InstanceUnique::Issue::Seule;
    PendantLaBoucle([&] {
        InstanceUnique seconde(Dossier());
        issue = seconde.Prendre(autre_plateforme);
    });

    EXPECT_EQ(issue, InstanceUnique::Issue::Amenee);
    EXPECT_EQ(demandes.count(), 1);
    EXPECT_EQ(premiere.DemandesRecues(), 1);
    EXPECT_TRUE(autre_plateforme.appels.empty());
    EXPECT_TRUE(premiere.Tenue());
    SignalerSurprises(autre_plateforme);
}

// The lock is held, but nobody answers: another player's program, or one that has not
// listened yet and never will. The box, once the time is out, and nothing written. A lock
// taken hours ago by a program still running is held all the same.
TEST_F(Instance, UnVerrouTenuSansReponseDonneLaBoite)
{
    QLockFile tenu(InstanceUnique::CheminVerrou(Dossier()));
    ASSERT_TRUE(tenu.tryLock(0));
    const std::string chemin = InstanceUnique::CheminVerrou(Dossier()).toStdString();
    std::error_code ec;   // Windows refuses it on a file held open: the lock is then merely fresh
    fs::last_write_time(chemin, fs::last_write_time(chemin) - std::chrono::hours(5), ec);
    const auto avant = Contenu(Dossier().toStdString());

    QElapsedTimer duree;
    duree.start();
    InstanceUnique seconde(Dossier());
    EXPECT_EQ(seconde.Prendre(plateforme, std::chrono::milliseconds(400)), InstanceUnique::Issue::Injoignable);

    EXPECT_GE(duree.elapsed(), 400);
    EXPECT_FALSE(seconde.Tenue());
    EXPECT_EQ(plateforme.textes("information"), std::vector<QString>{QString::fromStdString(DEJA_OUVERT)});
    EXPECT_EQ(plateforme.appels.size(), 1u);
    EXPECT_EQ(Contenu(Dossier().toStdString()), avant);
}

// A program that holds the folder and takes the connection, but does not answer (hung):
// the box too.
TEST_F(Instance, UnProgrammeQuiNeRepondPasDonneLaBoite)
{
    QLockFile tenu(InstanceUnique::CheminVerrou(Dossier()));
    ASSERT_TRUE(tenu.tryLock(0));
    QLocalServer muet;
    QLocalServer::removeServer(InstanceUnique::NomServeur(Dossier()));
    ASSERT_TRUE(muet.listen(InstanceUnique::NomServeur(Dossier())));

    InstanceUnique seconde(Dossier());
    EXPECT_EQ(seconde.Prendre(plateforme, std::chrono::milliseconds(400)), InstanceUnique::Issue::Injoignable);
    EXPECT_EQ(plateforme.textes("information"), std::vector<QString>{QString::fromStdString(DEJA_OUVERT)});
}

// The lock file of a program that died (a crash, kill -9, a power cut): the next start
// takes the folder at once.
TEST_F(Instance, UnVerrouLaisseParUnProgrammeMortNeBloquePas)
{
    // A process that has ended: its number names no running program. The pilot without its
    // arguments ends at once.
    QProcess fini;
    fini.start(QStringLiteral(TRIVELLE_PILOTE), {});
    ASSERT_TRUE(fini.waitForStarted(30000));
    const QByteArray mort = QByteArray::number(fini.processId());
    ASSERT_TRUE(fini.waitForFinished(30000));
    ASSERT_NE(mort, "0");
    QFile verrou(InstanceUnique::CheminVerrou(Dossier()));
    ASSERT_TRUE(verrou.open(QIODevice::WriteOnly));
    verrou.write(mort + "\ntrivelle\n" + QSysInfo::machineHostName().toUtf8() + "\n" + QSysInfo::machineUniqueId() +
                 "\n" + QSysInfo::bootUniqueId() + "\n");
    verrou.close();

    InstanceUnique instance(Dossier());
    EXPECT_EQ(instance.Prendre(plateforme), InstanceUnique::Issue::Seule);
    EXPECT_TRUE(plateforme.appels.empty());

    // It answers the next start.
    InstanceUnique::Issue issue = InstanceUnique::Issue::Seule;
    PendantLaBoucle([&] { issue = InstanceUnique(Dossier()).Prendre(plateforme); });
    EXPECT_EQ(issue, InstanceUnique::Issue::Amenee);
}

// A program whose window has closed no longer answers: a new start waits for the folder,
// which it gets once that program has written its files and ended.
TEST_F(Instance, UnProgrammeQuiFinitLaisseLeDossierAuSuivant)
{
    auto premiere = std::make_unique<InstanceUnique>(Dossier());
    ASSERT_EQ(premiere->Prendre(plateforme), InstanceUnique::Issue::Seule);
    premiere->CesserDEcouter();

    // While it still holds the folder, a start that has waited its time gets the box, not
    // the folder.
    PlateformeScriptee impatiente;
    EXPECT_EQ(InstanceUnique(Dossier()).Prendre(impatiente, std::chrono::milliseconds(300)),
              InstanceUnique::Issue::Injoignable);
    EXPECT_EQ(impatiente.textes("information"), std::vector<QString>{QString::fromStdString(DEJA_OUVERT)});
    SignalerSurprises(impatiente);

    // A start that is waiting gets the folder once the first has ended, not before.
    std::atomic<bool> commence{false}, liberee{false}, liberee_avant_la_fin{false};
    InstanceUnique::Issue issue = InstanceUnique::Issue::Amenee;
    bool tenue = false;
    std::thread t([&] {
        InstanceUnique seconde(Dossier());
        commence = true;
        issue = seconde.Prendre(plateforme);
        liberee_avant_la_fin = liberee.load();
        tenue = seconde.Tenue();
    });
    const QDeadlineTimer limite(10000);
    while (!commence && !limite.hasExpired()) QThread::yieldCurrentThread();
    // Some of its 3 seconds of trying go by: this is no assertion's wait, the order is
    // checked below whatever the machine's load.
    QThread::msleep(200);
    liberee = true;
    premiere.reset();
    t.join();

    EXPECT_EQ(issue, InstanceUnique::Issue::Seule);
    EXPECT_TRUE(liberee_avant_la_fin) << "the folder was taken while the first program held it";
    EXPECT_TRUE(tenue);
    EXPECT_TRUE(plateforme.appels.empty());
}

TEST(PremierPlan, UneFenetreReduiteEstRetablieEtAgrandieLeReste)
{
    QWidget fenetre;
    fenetre.show();
    fenetre.showMinimized();
    ASSERT_TRUE(fenetre.isMinimized());
    AmenerAuPremierPlan(fenetre);
    EXPECT_FALSE(fenetre.isMinimized());
    EXPECT_TRUE(fenetre.isVisible());

    fenetre.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    AmenerAuPremierPlan(fenetre);
    EXPECT_FALSE(fenetre.isMinimized());
    EXPECT_TRUE(fenetre.isMaximized());
}

// During its start-up the window is not shown yet: it stays so.
TEST(PremierPlan, UneFenetrePasEncoreMontreeResteCachee)
{
    QWidget fenetre;
    AmenerAuPremierPlan(fenetre);
    EXPECT_FALSE(fenetre.isVisible());
}

// ---- The real program, started more than once ------------------------------------------------

// A program in a process of its own, with what it prints.
class Processus {
public:
    ~Processus()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }
    void Lancer(const QString& programme, const QStringList& arguments, const char* plateforme = "offscreen")
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(plateforme));
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(programme, arguments);
        ASSERT_TRUE(p_.waitForStarted(30000)) << programme.toStdString();
    }
    // Waits for the line; every line read on the way is kept.
    void Attendre(const std::string& ligne)
    {
        const QDeadlineTimer limite(60000);
        while (!limite.hasExpired()) {
            while (p_.canReadLine()) {
                lues_.push_back(p_.readLine().trimmed().toStdString());
                if (lues_.back() == ligne) return;
            }
            if (p_.state() == QProcess::NotRunning) break;
            p_.waitForReadyRead(200);
        }
        FAIL() << "the program never said \"" << ligne << '"';
    }
    void Dire(const std::string& commande) { p_.write(QByteArray::fromStdString(commande + "\n")); }
    // Waits for its end by itself: a normal exit with status 0.
    void Fin()
    {
        ASSERT_TRUE(p_.waitForFinished(60000));
        EXPECT_EQ(p_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p_.exitCode(), 0);
        while (p_.canReadLine()) lues_.push_back(p_.readLine().trimmed().toStdString());
    }
    void Tuer()
    {
        p_.kill();
        ASSERT_TRUE(p_.waitForFinished(60000));
    }
    bool ADit(const std::string& ligne)
    {
        while (p_.canReadLine()) lues_.push_back(p_.readLine().trimmed().toStdString());
        return std::find(lues_.begin(), lues_.end(), ligne) != lues_.end();
    }
    const std::vector<std::string>& Lues() const { return lues_; }

private:
    QProcess p_;
    std::vector<std::string> lues_;
};

// The Qt platform the program itself runs on. The pilot links the offscreen one everywhere;
// the Windows program links only Windows' own, which Wine gives even without a display.
#ifdef _WIN32
const char PLATEFORME_PROGRAMME[] = "windows";
#else
const char PLATEFORME_PROGRAMME[] = "offscreen";
#endif

// A program folder of its own: the program itself, its default list, earlier files.
class DossierJeu {
public:
    explicit DossierJeu(const std::string& liste)
    {
        EXPECT_TRUE(tmp_.isValid());
        fs::create_directories(Chemin("dictionnaires"));
        Ecrire(Chemin("dictionnaires/mini liste 1461 mots.txt"), liste);
        fs::copy_file(TRIVELLE_PROGRAMME, Programme());
    }
    // The socket of a program killed by SIGKILL stays until the next start on the folder,
    // which this one will never see.
    ~DossierJeu() { QLocalServer::removeServer(InstanceUnique::NomServeur(tmp_.path())); }
    std::string Racine() const { return tmp_.path().toStdString(); }
    std::string Chemin(const std::string& nom) const { return Racine() + "/" + nom; }
    // Named as the build names it: "trivelle", or "trivelle.exe" that Windows needs to start it.
    std::string Programme() const { return Chemin(fs::path(TRIVELLE_PROGRAMME).filename().string()); }
    std::string Verrou() const { return Chemin(".trivelle.lock"); }
    void AnciensFichiers()
    {
        Ecrire(Chemin("trivelle.ini"),
               Lignes({Racine() + "//dictionnaires", "mini liste 1461 mots.txt", "0", "4", "$FF", "", "garde"}));
        Ecrire(Chemin("mem_1.txt"), "<ancien>=8\r\n");
    }
    // The pilot: the program's own start-up, playing what it is told.
    void Piloter(Processus& p, const QStringList& options = {QStringLiteral("continuer")}) const
    {
        p.Lancer(QStringLiteral(TRIVELLE_PILOTE),
                 QStringList{QString::fromStdString(Programme()), QString()} + options);
    }

private:
    QTemporaryDir tmp_;
};

const std::string LISTE_CHAT = "chat;petit félin\r\n"_w;

// Started twice on one folder: one window. The second start ends by itself, at once and
// writing nothing; the first, minimised, comes forward. Every game of the run is then kept.
// The real program in child processes, driven through its standard input and output.

TEST(DeuxLancements, LeSecondAmeneLePremierEtNEcritRien)
{
    DossierJeu d(LISTE_CHAT);
    d.AnciensFichiers();
    Processus premier;
    d.Piloter(premier, {QStringLiteral("continuer"), QStringLiteral("reduire")});
    premier.Attendre("pret");
    const Empreinte parametres = EmpreinteDe(d.Chemin("trivelle.ini"));
    const Empreinte historique = EmpreinteDe(d.Chemin("mem_1.txt"));
    const auto contenu = Contenu(d.Racine());

    // Unanswered, it would show its box, which nobody closes here.
    Processus second;
    second.Lancer(QString::fromStdString(d.Programme()), {}, PLATEFORME_PROGRAMME);
    second.Fin();
    premier.Attendre("premier plan normale");

    EXPECT_EQ(EmpreinteDe(d.Chemin("trivelle.ini")), parametres);
    EXPECT_EQ(EmpreinteDe(d.Chemin("mem_1.txt")), historique);
    EXPECT_EQ(Contenu(d.Racine()), contenu);

    premier.Dire("jouer chat");
    premier.Attendre("pret");
    premier.Dire("jouer chat");
    premier.Attendre("pret");
    premier.Dire("quitter");
    premier.Fin();
    EXPECT_EQ(Lire(d.Chemin("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT + LIGNE_CHAT);
    EXPECT_FALSE(fs::exists(d.Verrou()));
}

// The first program killed by SIGKILL leaves its lock: the next start runs all the same,
// with the history that the killed one had saved.
TEST(DeuxLancements, UnKill9NeBloquePasLeDemarrageSuivant)
{
    DossierJeu d(LISTE_CHAT);
    d.AnciensFichiers();
    Processus tue;
    d.Piloter(tue);
    tue.Attendre("pret");
    tue.Dire("jouer chat");
    tue.Attendre("pret");
    tue.Tuer();
    ASSERT_TRUE(fs::exists(d.Verrou()));
    ASSERT_EQ(Lire(d.Chemin("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT);

    Processus suivant;
    d.Piloter(suivant);
    suivant.Attendre("pret");
    suivant.Dire("jouer chat");
    suivant.Attendre("pret");
    suivant.Dire("quitter");
    suivant.Fin();
    EXPECT_FALSE(suivant.ADit("boite " + DEJA_OUVERT));
    EXPECT_EQ(Lire(d.Chemin("mem_1.txt")), "<ancien>=8\r\n" + LIGNE_CHAT + LIGNE_CHAT);
    EXPECT_FALSE(fs::exists(d.Verrou()));
}

// Two copies of the game in two folders: two windows, each with its own history.
TEST(DeuxLancements, DeuxDossiersDeuxFenetres)
{
    DossierJeu chat(LISTE_CHAT), chien("chien;ami fidèle\r\n"_w);
    Processus a, b;
    chat.Piloter(a);
    chien.Piloter(b);
    a.Attendre("pret");
    b.Attendre("pret");

    a.Dire("jouer chat");
    b.Dire("jouer chien");
    a.Attendre("pret");
    b.Attendre("pret");
    a.Dire("quitter");
    b.Dire("quitter");
    a.Fin();
    b.Fin();

    EXPECT_FALSE(a.ADit("premier plan normale") || b.ADit("premier plan normale"));
    EXPECT_EQ(Lire(chat.Chemin("mem_1.txt")), LIGNE_CHAT);
    EXPECT_EQ(Lire(chien.Chemin("mem_1.txt")), LIGNE_CHIEN);
}

// The folder held by a program that cannot be reached (this test holds the lock and
// answers nothing): after 3 seconds, the box, and the start ends without writing anything,
// not even the settings that a first run writes.
TEST(DeuxLancements, UnVerrouTenuParUnProgrammeInjoignable)
{
    DossierJeu d(LISTE_CHAT);
    Ecrire(d.Chemin("mem_1.txt"), "<ancien>=8\r\n");
    QLockFile tenu(QString::fromStdString(d.Verrou()));
    ASSERT_TRUE(tenu.tryLock(0));
    const Empreinte historique = EmpreinteDe(d.Chemin("mem_1.txt"));
    const auto contenu = Contenu(d.Racine());

    Processus second;
    QElapsedTimer duree;
    duree.start();
    d.Piloter(second, {QStringLiteral("accepter")});
    second.Attendre("boite " + DEJA_OUVERT);
    second.Fin();

    EXPECT_GE(duree.elapsed(), 3000);
    EXPECT_FALSE(second.ADit("pret"));
    EXPECT_EQ(EmpreinteDe(d.Chemin("mem_1.txt")), historique);
    EXPECT_EQ(Contenu(d.Racine()), contenu);
    EXPECT_FALSE(fs::exists(d.Chemin("trivelle.ini")));
}

// Each change of option is in the file at once: a SIGKILL right after loses none.
TEST(DeuxLancements, UnReglageChangeSurvitAUnKill9)
{
    DossierJeu d("chaton;petit chat\r\n");
    d.AnciensFichiers();
    Processus p;
    d.Piloter(p);
    p.Attendre("pret");
    p.Dire("longueur 1");
    p.Attendre("pret");
    p.Dire("essais 2");
    p.Attendre("pret");
    p.Tuer();

    EXPECT_EQ(
        Lire(d.Chemin("trivelle.ini")),
        Lignes({d.Racine() + "//dictionnaires", "mini liste 1461 mots.txt", "1", "2", "255", "", "garde", "", "", ""}));
}

}   // namespace
