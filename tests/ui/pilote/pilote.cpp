// The program in a process of its own, played from inside, for the tests that end it by a
// signal: the program's own start-up, signals and event loop (ExecuterFenetre) with the
// real platform, so the end-of-game dialog is the real modal one.
//
//   trivelle_pilote <program path> <letters> [continuer | geometrie]
//
// Once the window is up it clicks the letter panels in order. It prints "dialogue" when a
// modal box opens (answering "Continuer" in the end-of-game dialog when asked to), and
// "pret" once every letter has been played and the window waits for the next event.
//
// With "geometrie" (the window on a real display), it first waits until the platform has
// settled the window, prints "fenetre <agrandie|normale> <frame width> <frame height>
// <client width> <client height> <screen width> <screen height>", restores the window
// (showNormal), prints "restauree" and the same numbers once settled, then plays the
// letters; a modal box is followed by "transitoire" when it is transient for the window.
// Each wait ends after 15 seconds, with "delai".
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <string>

#include "ui/dialogue_fin.h"
#include "ui/fenetre.h"
#include "ui/plateforme_qt.h"
#include "ui/programme.h"
#include "ui/texte_qt.h"

namespace {

void Dire(const char* texte)
{
    std::printf("%s\n", texte);
    std::fflush(stdout);
}

// The window's state and sizes, as the geometry mode prints them.
void DireGeometrie(const char* quoi, const QWidget& fenetre)
{
    const QSize cadre = fenetre.frameGeometry().size(), client = fenetre.size();
    const QSize ecran = fenetre.screen() ? fenetre.screen()->size() : QSize();
    std::printf("%s %s %d %d %d %d %d %d\n", quoi, fenetre.isMaximized() ? "agrandie" : "normale", cadre.width(),
                cadre.height(), client.width(), client.height(), ecran.width(), ecran.height());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program path> <letters> [continuer]\n", argv[0]);
        return 2;
    }
    const std::string chemin_programme = argv[1];
    const std::string lettres = argv[2];
    const bool continuer = argc > 3 && std::string(argv[3]) == "continuer";
    const bool geometrie = argc > 3 && std::string(argv[3]) == "geometrie";

    PlateformeQt plateforme;
    TForm1 fenetre(plateforme, chemin_programme);

    // Watches for a modal box from inside its own event loop.
    QTimer veille;
    bool dialogue_vu = false;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || dialogue_vu) return;
        dialogue_vu = true;
        Dire("dialogue");
        if (geometrie && modal->windowHandle() && modal->windowHandle()->transientParent() == fenetre.windowHandle())
            Dire("transitoire");
        if (auto* fin = qobject_cast<DialogueFin*>(modal); fin && continuer) fin->Bouton(1)->click();
    });
    veille.start(20);

    const auto jouer = [&] {
        for (char lettre : lettres) {
            for (Panneau* p : fenetre.panneaux_lettres)
                if (p && p->Texte() == std::string(1, lettre)) QTest::mouseClick(p, Qt::LeftButton);
        }
        Dire("pret");
    };
    if (!geometrie) {
        QTimer::singleShot(0, &fenetre, jouer);
        return ExecuterFenetre(fenetre);
    }

    // Settled: shown, exposed, and the same frame for 300 ms.
    QTimer suivi;
    int etape = 0, stable = 0, tours = 0;
    QRect dernier;
    QObject::connect(&suivi, &QTimer::timeout, [&] {
        const QRect cadre = fenetre.frameGeometry();
        const bool pose = fenetre.windowHandle() && fenetre.windowHandle()->isExposed() &&
                          (etape == 0 || !fenetre.isMaximized());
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
