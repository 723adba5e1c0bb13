// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a process of its own, played from inside, for the tests that end it by a
// signal or start it more than once: the program's own start-up, single-instance check,
// signals and event loop (ExecuterFenetre) with the real platform, so the boxes and the
// end-of-game dialog are the real modal ones.
//
//   trivelle_pilote <program path> <letters> [continuer] [accepter] [reduire] [geometrie]
//
// Once the window is up it clicks the letter panels in order (then minimises the window
// with "reduire"), and prints "pret" when the window waits for the next event. It prints
// "dialogue" whenever a modal box or dialog opens, followed by "boite <text>" for a message
// box; "continuer" answers "Continuer" in the end-of-game dialog, "accepter" closes a
// message box by its button. When another start asks the window to come forward, it prints
// "premier plan normale" (or "reduite" if the window stayed minimised).
//
// Then it takes commands on its standard input, one a line, each answered by "pret":
//   jouer <letters>    clicks those letter panels
//   longueur <index>   clicks that item of the word-length option
//   essais <index>     clicks that item of the tries option
//   quitter            closes the window, as its close button does
//   panne              from now on no file of the data folder can be written (a full disk)
//   bloquer            the next write of a file never ends (a hung disk): it prints
//                      "bloque" and waits there for good
//
// With "geometrie" (the window on a real display), it first waits until the platform has
// settled the window, prints "fenetre <agrandie|normale> <frame width> <frame height>
// <client width> <client height> <screen width> <screen height>", restores the window
// (showNormal), prints "restauree" and the same numbers once settled, then plays the
// letters; a modal box is followed by "transitoire" when it is transient for the window.
// Each wait ends after 15 seconds, with "delai". It takes no commands.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/data/fichiers_en_panne.h"
#include "ui/plateforme/dialogue_fin.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/plateforme/plateforme_qt.h"
#include "ui/programme/programme.h"
#include "ui/commun/texte_qt.h"

namespace {

void Dire(const std::string& texte)
{
    std::printf("%s\n", texte.c_str());
    std::fflush(stdout);
}

// The window's state and sizes, as the geometry mode prints them.
void DireGeometrie(const char* quoi, const QWidget& fenetre)
{
    const QSize cadre = fenetre.frameGeometry().size(), client = fenetre.size();
    const QSize ecran = fenetre.screen() ? fenetre.screen()->size() : QSize();
    std::printf("%s %s %d %d %d %d %d %d\n",
                quoi,
                fenetre.isMaximized() ? "agrandie" : "normale",
                cadre.width(),
                cadre.height(),
                client.width(),
                client.height(),
                ecran.width(),
                ecran.height());
    std::fflush(stdout);
}

// The machine's files, which the commands may break: every write refused, or the next
// one hung (the user-interface thread stays there, as it would on a dead network drive).
class FichiersPilotes : public FichiersEnPanne {
public:
    bool bloquer = false;

    void EcrireAtomique(const std::string& chemin, const std::string& contenu) override
    {
        if (bloquer) {
            Dire("bloque");
            for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
        }
        FichiersEnPanne::EcrireAtomique(chemin, contenu);
    }
};
FichiersPilotes fichiers;

void Jouer(FenetreJeu& fenetre, const std::string& lettres)
{
    for (char lettre : lettres) {
        for (Panneau* p : Lettres(fenetre))
            if (p && p->Texte() == std::string(1, lettre)) QTest::mouseClick(p, Qt::LeftButton);
    }
}

void Commande(FenetreJeu& fenetre, const std::string& ligne)
{
    const auto espace = ligne.find(' ');
    const std::string verbe = ligne.substr(0, espace);
    const std::string reste = espace == std::string::npos ? std::string() : ligne.substr(espace + 1);
    if (verbe == "jouer") {
        Jouer(fenetre, reste);
    } else if (verbe == "longueur" || verbe == "essais") {
        GroupeRadio* groupe = verbe == "longueur" ? GroupeLongueur(fenetre) : GroupeEssais(fenetre);
        if (QRadioButton* bouton = groupe->Bouton(std::stoi(reste))) bouton->click();
    } else if (verbe == "panne") {
        fichiers.ProtegerDossier(fenetre.DossierDonnees());
    } else if (verbe == "annoter") {
        // The player writes in the history pane: the close has to write the file whole.
        fenetre.Historique().AjouterLigne(reste);
    } else if (verbe == "bloquer") {
        fichiers.bloquer = true;
    } else if (verbe == "quitter") {
        fenetre.close();
        return;
    } else {
        Dire("commande inconnue: " + ligne);
        return;
    }
    Dire("pret");
}

}   // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program path> <letters> [continuer] [accepter] [reduire]\n", argv[0]);
        return 2;
    }
    const std::string chemin_programme = argv[1];
    const std::string lettres = argv[2];
    bool continuer = false, accepter = false, reduire = false, geometrie = false;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        continuer = continuer || option == "continuer";
        accepter = accepter || option == "accepter";
        reduire = reduire || option == "reduire";
        geometrie = geometrie || option == "geometrie";
    }

    PlateformeQt plateforme;
    SessionFichiers session(chemin_programme, fichiers);
    ChoisirDossierDonnees(session, DossierJoueurDuSysteme());
    FenetreJeu fenetre(plateforme, std::move(session));

    // Watches for a modal box from inside its own event loop; each one is said once.
    QTimer veille;
    QPointer<QWidget> dernier_vu;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == dernier_vu) return;
        dernier_vu = modal;
        Dire("dialogue");
        if (geometrie && modal->windowHandle() && modal->windowHandle()->transientParent() == fenetre.windowHandle())
            Dire("transitoire");
        if (auto* boite = qobject_cast<QMessageBox*>(modal)) {
            Dire("boite " + boite->text().toStdString());
            if (accepter && !boite->buttons().isEmpty()) boite->buttons().first()->click();
        }
        if (auto* fin = qobject_cast<DialogueFin*>(modal); fin && continuer)
            fin->Bouton(ChoixFinPartie::Continuer)->click();
    });
    veille.start(20);

    if (geometrie) {
        const auto jouer = [&] {
            for (char lettre : lettres) {
                for (Panneau* p : Lettres(fenetre))
                    if (p && p->Texte() == std::string(1, lettre)) QTest::mouseClick(p, Qt::LeftButton);
            }
            Dire("pret");
        };

        // Settled: shown, exposed, and the same frame for 300 ms.
        QTimer suivi;
        int etape = 0, stable = 0, tours = 0;
        QRect dernier;
        QObject::connect(&suivi, &QTimer::timeout, [&] {
            const QRect cadre = fenetre.frameGeometry();
            const bool pose =
                fenetre.windowHandle() && fenetre.windowHandle()->isExposed() && (etape == 0 || !fenetre.isMaximized());
            stable = pose && cadre == dernier ? stable + 1 : 0;
            dernier = cadre;
            if (++tours > 300) {
                Dire("delai");
                stable = 6;
            }
            if (stable < 6) return;
            stable = 0;
            tours = 0;
            if (etape++ == 0) {
                DireGeometrie("fenetre", fenetre);
                fenetre.showNormal();
            } else {
                suivi.stop();
                DireGeometrie("restauree", fenetre);
                jouer();
            }
        });
        suivi.start(50);
        return ExecuterFenetre(fenetre);
    }

    QObject::connect(&fenetre, &FenetreJeu::VenueAuPremierPlan, [&fenetre] {
        Dire(fenetre.isMinimized() ? "premier plan reduite" : "premier plan normale");
    });

    // Once the window shows: never in a start that ends at once, nor under a box of the
    // start-up.
    QTimer depart;
    QObject::connect(&depart, &QTimer::timeout, &fenetre, [&] {
        if (!fenetre.isVisible()) return;
        depart.stop();
        Jouer(fenetre, lettres);
        if (reduire) fenetre.showMinimized();
        Dire("pret");
        // The commands, read apart so that the window never waits on them; from the file
        // descriptor itself, since a standard stream would hold its lock while it waits,
        // and an ending signal flushes every stream.
        QPointer<FenetreJeu> cible(&fenetre);
        std::thread([cible] {
            QFile entree;
            if (!entree.open(0, QIODevice::ReadOnly)) return;
            for (;;) {
                const QByteArray lue = entree.readLine();
                if (lue.isEmpty()) return;
                const std::string ligne = lue.trimmed().toStdString();
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [cible, ligne] {
                        if (cible) Commande(*cible, ligne);
                    },
                    Qt::QueuedConnection);
            }
        }).detach();
    });
    depart.start(20);
    return ExecuterFenetre(fenetre);
}
