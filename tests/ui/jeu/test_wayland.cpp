// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a real Wayland compositor: weston, headless, with its desktop shell and
// the shell's 32-pixel top panel. The program cannot see the panel there (Qt reports the
// whole screen as free), so on the small screens players have it opens maximised and
// the compositor gives it the free area; on a large one it opens at the design size. A
// weston-screenshooter picture shows it whole: its bottom edge inside the screen,
// nothing of the game cut off.
//
// Skipped when weston, weston-screenshooter or Qt's Wayland platform plugin is missing
// (Debian packages weston and qt6-wayland). Each test starts its own weston, with its own
// runtime folder and socket, and stops that one only. Set TRIVELLE_CAPTURES to a folder
// to keep the pictures there (wayland-<width>x<height>.png and -restauree.png).

#ifdef __linux__

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "rules/cp1252.h"
#include "tests/ui/impression_qt.h"
#include "ui/jeu/disposition.h"

namespace fs = std::filesystem;

namespace {

constexpr QRgb FOND_BUREAU = 0xff2a4060;    // weston's background, from our weston.ini
constexpr QRgb FOND_FENETRE = 0xfffff6b0;   // RGB(255,246,176), the game's first background
constexpr int ATTENTE_MS = 30000;           // the longest any one wait lasts

// What the test needs, or why it cannot run.
QString Manque()
{
    if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
        return QStringLiteral("weston is not installed (Debian package weston)");
    if (QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty())
        return QStringLiteral("weston-screenshooter is not installed (Debian package weston)");
    const QDir plateformes(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (plateformes.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
        return QStringLiteral("Qt's Wayland platform plugin is not installed (Debian package qt6-wayland) in ") +
               plateformes.path();
    return {};
}

// A process of the test's own, ended by the test at the latest when it is destroyed:
// first asked (SIGTERM), then killed, each wait bounded. Only this process is signalled.
class Processus {
public:
    // Should the test itself die (a time limit), the child gets SIGTERM with it.
    Processus()
    {
        p_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }
    ~Processus() { Arreter(); }
    QProcess& operator*() { return p_; }
    QProcess* operator->() { return &p_; }
    void Arreter()
    {
        if (p_.state() == QProcess::NotRunning) return;
        p_.terminate();
        if (!p_.waitForFinished(10000)) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }

private:
    QProcess p_;
};

class SousWeston : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override
    {
        const QString manque = Manque();
        if (!manque.isEmpty()) GTEST_SKIP() << manque.toStdString();
        ASSERT_TRUE(dossier_.isValid());
        ecran_ = GetParam();
        // XDG_RUNTIME_DIR must be private to its owner, or Wayland clients refuse it.
        runtime_ = dossier_.filePath(QStringLiteral("run"));
        ASSERT_TRUE(QDir().mkpath(runtime_));
        QFile::setPermissions(runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        socket_ = QStringLiteral("trivelle-test-%1-%2x%3").arg(::getpid()).arg(ecran_.width()).arg(ecran_.height());
        DemarrerWeston();
    }
    void TearDown() override
    {
        programme_.Arreter();
        weston_.Arreter();
        if (::testing::Test::HasFailure()) {
            QFile journal(dossier_.filePath(QStringLiteral("weston.log")));
            if (journal.open(QIODevice::ReadOnly)) std::cerr << "weston's log:\n" << journal.readAll().toStdString();
        }
    }

    // The environment of a Wayland client of our weston, and of nothing else.
    QProcessEnvironment Environnement() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* nom : {"DISPLAY",
                                "WAYLAND_DISPLAY",
                                "WAYLAND_SOCKET",
                                "QT_QPA_PLATFORM",
                                "QT_WAYLAND_DISABLE_WINDOWDECORATION",
                                "QT_WAYLAND_SHELL_INTEGRATION",
                                "QT_SCALE_FACTOR",
                                "QT_SCREEN_SCALE_FACTORS",
                                "QT_AUTO_SCREEN_SCALE_FACTOR"})
            env.remove(QString::fromLatin1(nom));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
        return env;
    }

    void DemarrerWeston()
    {
        // A plain background of a colour the game never shows, the panel on top, no
        // clock that would change the picture.
        const QString ini = dossier_.filePath(QStringLiteral("weston.ini"));
        {
            std::ofstream f(ini.toStdString());
            f << "[shell]\npanel-position=top\nclock-format=none\nbackground-color=0xff2a4060\nlocking=false\n";
        }
        QProcessEnvironment env = Environnement();
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        weston_->setProcessEnvironment(env);
        weston_->setWorkingDirectory(dossier_.path());
        weston_->setProcessChannelMode(QProcess::MergedChannels);
        weston_->setStandardOutputFile(QProcess::nullDevice());
        // --debug lets weston-screenshooter take pictures.
        weston_->start(QStringLiteral("weston"),
                       {QStringLiteral("--backend=headless-backend.so"),
                        QStringLiteral("--use-pixman"),
                        QStringLiteral("--width=%1").arg(ecran_.width()),
                        QStringLiteral("--height=%1").arg(ecran_.height()),
                        QStringLiteral("--socket=") + socket_,
                        QStringLiteral("--config=") + ini,
                        QStringLiteral("--debug"),
                        QStringLiteral("--idle-time=0"),
                        QStringLiteral("--log=") + dossier_.filePath(QStringLiteral("weston.log"))});
        ASSERT_TRUE(weston_->waitForStarted(10000)) << "weston did not start";
        const QString chemin_socket = runtime_ + QLatin1Char('/') + socket_;
        const QDeadlineTimer limite(ATTENTE_MS);
        while (!QFile::exists(chemin_socket) && weston_->state() == QProcess::Running && !limite.hasExpired())
            QThread::msleep(50);
        ASSERT_TRUE(QFile::exists(chemin_socket)) << "weston never opened its socket";
        // The shell has drawn its background and its panel.
        QImage image;
        while (!limite.hasExpired()) {
            image = Capture();
            if (!image.isNull() && image.pixel(ecran_.width() / 2, ecran_.height() / 2) == FOND_BUREAU &&
                image.pixel(ecran_.width() / 2, 16) != FOND_BUREAU)
                return;
            QThread::msleep(100);
        }
        FAIL() << "weston's desktop shell never drew its background and panel";
    }

    // A picture of the whole screen, or a null image.
    QImage Capture()
    {
        const QString dossier = dossier_.filePath(QStringLiteral("capture"));
        QDir(dossier).removeRecursively();
        QDir().mkpath(dossier);
        Processus outil;
        outil->setProcessEnvironment(Environnement());
        outil->setWorkingDirectory(dossier);
        outil->setProcessChannelMode(QProcess::MergedChannels);
        outil->start(QStringLiteral("weston-screenshooter"), {});
        if (!outil->waitForFinished(10000)) return {};
        const QStringList images = QDir(dossier).entryList({QStringLiteral("*.png")}, QDir::Files);
        if (images.size() != 1) return {};
        return QImage(dossier + QLatin1Char('/') + images.front()).convertToFormat(QImage::Format_RGB32);
    }

    // The same picture twice in a row, 300 ms apart, with the game's background in it.
    QImage CaptureStable()
    {
        QImage precedente;
        const QDeadlineTimer limite(ATTENTE_MS);
        while (!limite.hasExpired()) {
            QThread::msleep(300);
            const QImage image = Capture();
            if (!image.isNull() && image == precedente && ContientFond(image)) return image;
            precedente = image;
        }
        return precedente;
    }
    static bool ContientFond(const QImage& image)
    {
        for (int y = 0; y < image.height(); y += 8)
            for (int x = 0; x < image.width(); x += 8)
                if (image.pixel(x, y) == FOND_FENETRE) return true;
        return false;
    }

    void Garder(const QImage& image, const QString& suffixe) const
    {
        const QString dossier = qEnvironmentVariable("TRIVELLE_CAPTURES");
        if (dossier.isEmpty()) return;
        QDir().mkpath(dossier);
        image.save(QStringLiteral("%1/wayland-%2x%3%4.png")
                       .arg(dossier)
                       .arg(ecran_.width())
                       .arg(ecran_.height())
                       .arg(suffixe));
    }

    // A program folder of its own: the program, and a default list of one word.
    QString PreparerProgramme()
    {
        const fs::path dossier = dossier_.filePath(QStringLiteral("programme")).toStdString();
        fs::create_directories(dossier / "dictionnaires");
        std::ofstream(dossier / "dictionnaires" / "mini liste 1461 mots.txt", std::ios::binary)
            << "chat;petit félin\r\n"_w;
        fs::copy_file(TRIVELLE_PROGRAMME, dossier / "trivelle");
        return QString::fromStdString((dossier / "trivelle").string());
    }

    void Lancer(const QString& programme, const QStringList& arguments)
    {
        QProcessEnvironment env = Environnement();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        programme_->setProcessEnvironment(env);
        programme_->setWorkingDirectory(QFileInfo(programme).path());
        programme_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programme_->start(programme, arguments);
        ASSERT_TRUE(programme_->waitForStarted(10000)) << programme.toStdString();
    }

    // The next line that starts with this word, or an empty list.
    QStringList Ligne(const QString& mot)
    {
        const QDeadlineTimer limite(ATTENTE_MS);
        while (!limite.hasExpired()) {
            while (programme_->canReadLine()) {
                const QStringList champs = QString::fromUtf8(programme_->readLine()).trimmed().split(QLatin1Char(' '));
                if (champs.front() == mot) return champs;
            }
            if (programme_->state() != QProcess::Running) break;
            programme_->waitForReadyRead(200);
        }
        return {};
    }

    QTemporaryDir dossier_;
    QSize ecran_;
    QString runtime_, socket_;
    Processus weston_, programme_;
};

// Where the picture shows the window.
struct Fenetre {
    QRect client;    // the rectangle of the game's background: the client area
    int cadre_bas;   // rows of frame under it, down to the desktop or the screen's end
};

Fenetre TrouverFenetre(const QImage& image)
{
    // The largest connected patch of the game's background: the client area's margins
    // join all of it, while the icon in the title bar, which has some pixels of that
    // colour, is a patch of its own.
    const int largeur = image.width(), hauteur = image.height();
    std::vector<int> patch(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur), -1);
    const auto indice = [largeur](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x);
    };
    int gauche = largeur, haut = hauteur, droite = -1, bas = -1;
    std::size_t plus_grand = 0;
    int numero = 0;
    for (int y0 = 0; y0 < hauteur; ++y0)
        for (int x0 = 0; x0 < largeur; ++x0) {
            if (patch[indice(x0, y0)] >= 0 || image.pixel(x0, y0) != FOND_FENETRE) continue;
            std::vector<QPoint> a_voir{QPoint(x0, y0)};
            patch[indice(x0, y0)] = numero;
            QRect boite(x0, y0, 1, 1);
            std::size_t taille = 0;
            while (!a_voir.empty()) {
                const QPoint p = a_voir.back();
                a_voir.pop_back();
                ++taille;
                boite |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    SCOPED_TRACE(testing::Message() << "direction " << d.x() << ',' << d.y());
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= largeur || q.y() >= hauteur) continue;
                    if (patch[indice(q.x(), q.y())] >= 0 || image.pixel(q) != FOND_FENETRE) continue;
                    patch[indice(q.x(), q.y())] = numero;
                    a_voir.push_back(q);
                }
            }
            ++numero;
            if (taille > plus_grand) {
                plus_grand = taille;
                gauche = boite.left();
                droite = boite.right();
                haut = boite.top();
                bas = boite.bottom();
            }
        }
    Fenetre f{QRect(QPoint(gauche, haut), QPoint(droite, bas)), 0};
    if (droite < 0) return f;
    // Down the client's left margin, below the client: the frame until the desktop.
    const int x = gauche + 2;
    for (int y = bas + 1; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        if (p == FOND_BUREAU || p == FOND_FENETRE) break;
        ++f.cadre_bas;
    }
    return f;
}

// The checks on one picture of the window: its bottom edge inside the screen, the design
// whole in its client area, and below the design's bottom line only the window's own
// background, then its frame.
void VerifierImage(const QImage& image, const char* quand)
{
    SCOPED_TRACE(quand);
    const Fenetre f = TrouverFenetre(image);
    ASSERT_TRUE(f.client.isValid()) << "no window in the picture";
    const QRect c = f.client;
    std::cout << quand << ": client area " << testing::PrintToString(c) << ", " << f.cadre_bas
              << " rows of frame under it, screen " << image.width() << 'x' << image.height() << '\n';

    // The bottom edge inside the screen: the frame's bottom rows show under the client.
    EXPECT_GE(f.cadre_bas, 1) << "the window runs off the bottom of the screen";
    EXPECT_LE(f.cadre_bas, 16) << "not a frame under the client area";
    const int bord = c.bottom() + f.cadre_bas;
    EXPECT_LT(bord, image.height());
    if (bord + 1 < image.height()) {
        EXPECT_EQ(image.pixel(c.left() + 2, bord + 1), FOND_BUREAU);
    }

    // The design as the game lays it out in that client area.
    const Echelle e = Echelle::PourClient(c.size());
    const QRect dessin = e.Rect(QRect(0, 0, LARGEUR_CLIENT, HAUTEUR_CLIENT)).translated(c.topLeft());
    EXPECT_TRUE(c.contains(dessin)) << testing::PrintToString(dessin);
    // The bottom row of controls is there, whole: each holds more than the background.
    for (const char* nom :
         {"bouton_liste", "bouton_afficher_liste", "bouton_quitter", "nombre_mots", "aide_couleur", "credit"}) {
        SCOPED_TRACE(nom);
        const QRect r = e.Rect(DescriptionDe(nom).geometrie).translated(c.topLeft());
        EXPECT_TRUE(c.contains(r)) << nom << ' ' << testing::PrintToString(r);
        int autres = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (r.contains(x, y) && image.valid(x, y) && image.pixel(x, y) != FOND_FENETRE) ++autres;
        EXPECT_GT(autres, r.width()) << nom << " is not drawn where the design puts it";
    }
    // Below the design's bottom line (the bottom of its lowest controls), down to the
    // window's bottom edge: the window's background, then its frame, never the desktop.
    int ligne_du_bas = 0;
    for (const DescriptionControle& d : Disposition())
        if (d.visible) ligne_du_bas = std::max(ligne_du_bas, d.geometrie.bottom() + 1);
    ASSERT_EQ(ligne_du_bas, 720);
    const int sous_dessin = c.top() + e.Point(QPoint(0, ligne_du_bas)).y();
    int fond = 0, cadre = 0, autre = 0;
    for (int y = sous_dessin; y <= bord && y < image.height(); ++y)
        for (int x = c.left(); x <= c.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (y <= c.bottom() ? p == FOND_FENETRE : p != FOND_BUREAU && p != FOND_FENETRE)
                ++(y <= c.bottom() ? fond : cadre);
            else ++autre;
        }
    EXPECT_EQ(autre, 0)
        << "pixels below the design's bottom line that are neither the window's background nor its frame";
    EXPECT_GT(cadre, 0);
    std::cout << quand << ": below the design's bottom line (row " << sous_dessin << "): " << fond
              << " pixels of the window's background, " << cadre << " of its frame\n";
}

TEST_P(SousWeston, LaFenetreEntiereAvecLePanneau)
{
    // The program itself, as a player starts it on a Wayland desktop.
    Lancer(PreparerProgramme(), {});
    const QImage image = CaptureStable();
    ASSERT_FALSE(image.isNull()) << "no picture";
    Garder(image, QString());
    ASSERT_TRUE(ContientFond(image)) << "the window never showed";
    VerifierImage(image, "at start-up");
    // Under the panel: the compositor gave the window the free area.
    EXPECT_GT(TrouverFenetre(image).client.top(), 32);
    programme_.Arreter();
}

TEST_P(SousWeston, RestaureeDansLaReserveEtSesDialoguesTransitoires)
{
    // The program's own start-up in the pilot: maximised, then restored by the pilot, then
    // a game won, whose end-of-game dialog belongs to the window.
    Lancer(QStringLiteral(TRIVELLE_PILOTE), {PreparerProgramme(), QStringLiteral("chat"), QStringLiteral("geometrie")});
    const QStringList ouverte = Ligne(QStringLiteral("fenetre"));
    ASSERT_EQ(ouverte.size(), 8) << "the pilot never reported the window";
    EXPECT_EQ(QSize(ouverte[6].toInt(), ouverte[7].toInt()), ecran_);
    const bool agrandie = ChoisirOuverture(ecran_, "wayland", CadreConception()) == Ouverture::Agrandie;
    if (agrandie) {
        // Maximised: the whole screen's width, its height less the panel.
        EXPECT_EQ(ouverte[1], QStringLiteral("agrandie"));
        EXPECT_EQ(QSize(ouverte[2].toInt(), ouverte[3].toInt()), QSize(ecran_.width(), ecran_.height() - 32));
    } else {
        // A large screen: the design size, as on X11.
        EXPECT_EQ(ouverte[1], QStringLiteral("normale"));
        EXPECT_EQ(QSize(ouverte[4].toInt(), ouverte[5].toInt()), QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT));
    }

    const QStringList restauree = Ligne(QStringLiteral("restauree"));
    ASSERT_EQ(restauree.size(), 8) << "the pilot never reported the restored window";
    EXPECT_EQ(restauree[1], QStringLiteral("normale"));
    const QSize cadre(restauree[2].toInt(), restauree[3].toInt()), client(restauree[4].toInt(), restauree[5].toInt());
    const QRect zone = ZoneSansPanneaux(QRect(QPoint(0, 0), ecran_));
    EXPECT_LE(cadre.width(), zone.width()) << testing::PrintToString(cadre);
    EXPECT_LE(cadre.height(), zone.height()) << testing::PrintToString(cadre);
    // The size the start-up gave before maximising: the design fitted to the reserve.
    EXPECT_EQ(client, TailleClientPour(FacteurPourZone(zone.size(), CadreConception())));
    if (!agrandie) {
        EXPECT_EQ(client, QSize(LARGEUR_CLIENT, HAUTEUR_CLIENT));
    }

    ASSERT_FALSE(Ligne(QStringLiteral("dialogue")).isEmpty()) << "no end-of-game dialog";
    EXPECT_FALSE(Ligne(QStringLiteral("transitoire")).isEmpty()) << "the dialog is not transient for the window";
    const QImage image = CaptureStable();
    ASSERT_FALSE(image.isNull());
    Garder(image, QStringLiteral("-restauree"));
    const Fenetre f = TrouverFenetre(image);
    EXPECT_GE(f.cadre_bas, 1) << "the restored window runs off the bottom of the screen";
    programme_.Arreter();
}

// Two small screens, maximised, and a large one, at the design size.
INSTANTIATE_TEST_SUITE_P(Wayland, SousWeston, ::testing::Values(QSize(1366, 768), QSize(1280, 720), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return "E" + std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}   // namespace

#else

#include <gtest/gtest.h>

TEST(Wayland, ReserveALinux) { GTEST_SKIP() << "Wayland compositors run on Linux only"; }

#endif
