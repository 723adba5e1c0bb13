// The program in a process of its own, played from inside, for the tests that end it by a
// signal: the program's own start-up, signals and event loop (ExecuterFenetre) with the
// real platform, so the end-of-game dialog is the real modal one.
//
//   trivelle_pilote <program path> <letters> [continuer]
//
// Once the window is up it clicks the letter panels in order. It prints "dialogue" when a
// modal box opens (answering "Continuer" in the end-of-game dialog when asked to), and
// "pret" once every letter has been played and the window waits for the next event.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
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
        if (auto* fin = qobject_cast<DialogueFin*>(modal); fin && continuer) fin->Bouton(1)->click();
    });
    veille.start(20);

    QTimer::singleShot(0, &fenetre, [&] {
        for (char lettre : lettres) {
            for (Panneau* p : fenetre.panneaux_lettres)
                if (p && p->Texte() == std::string(1, lettre)) QTest::mouseClick(p, Qt::LeftButton);
        }
        Dire("pret");
    });
    return ExecuterFenetre(fenetre);
}
