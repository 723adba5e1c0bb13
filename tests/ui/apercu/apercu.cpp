// A look at the real window with a game in play, for the README's picture: writes the
// window to the PNG file named on the command line, and the end-of-game dialog beside it
// ("<file>-fin.png"). A number of seconds as second argument keeps each on screen that
// long for an outside screenshot (for example under xvfb-run with QT_QPA_PLATFORM=xcb).
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "rules/partie.h"
#include "tests/ui/plateforme_scriptee.h"
#include "ui/dialogue_fin.h"
#include "ui/disposition.h"
#include "ui/fenetre.h"
#include "ui/texte_qt.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s image.png [seconds]\n", argv[0]);
        return 2;
    }
    const char* fichier = argv[1];
    const int secondes = argc > 2 ? std::atoi(argv[2]) : 0;

    PlateformeScriptee plateforme;
    TForm1 fenetre(plateforme, "/nulle-part/trivelle");
    fenetre.PremiersAspects();
    fenetre.DeuxiemesAspects();
    fenetre.Memo1->DefinirTexte("<chat>=4      (5 vies)\r\n<pomme de terre>=7\r\n<bœuf>=2 <b>x</b>\r\n"_w);

    fenetre.etat.liste_minuscule = true;
    fenetre.AfficherTitre();
    fenetre.CasseAlphabet();
    fenetre.Label14->DefinirTexte(TexteNbMots(1461));
    fenetre.Label15->DefinirTexte("mini liste 1461 mots.txt");
    NouvellePartie(fenetre.etat, "éléphant"_w, "grand mammifère à trompe"_w, 3);
    fenetre.Label_definition->DefinirTexte(fenetre.etat.definition);
    fenetre.CentrerLabel(fenetre.Label_definition);
    for (char lettre : {'e', 'z', 'p', 'k'}) {
        Panneau* p = fenetre.panneaux_lettres[static_cast<std::size_t>(lettre - 'a')];
        p->DefinirCouleur(CouleurQt(COULEUR_LETTRE_JOUEE));
        p->setEnabled(false);
        JouerLettre(fenetre.etat, lettre, 3);
    }
    fenetre.af_resultat_tirage();
    fenetre.Label5->DefinirTexte("");
    fenetre.CentrerLabel(fenetre.Label5);
    fenetre.etat.resultat_partie = "perdu";

    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre)) return 1;
    QTest::qWait(300);
    if (!fenetre.grab().save(QString::fromLocal8Bit(fichier))) return 1;
    if (secondes) QTest::qWait(1000 * secondes);

    // The end-of-game dialog over it, written beside the window's picture.
    DialogueFin fin(VersQString(MessageFinPartie(fenetre.etat)));
    fin.show();
    if (!QTest::qWaitForWindowExposed(&fin)) return 1;
    QTest::qWait(300);
    if (!fin.grab().save(QString::fromLocal8Bit(fichier) + QStringLiteral("-fin.png"))) return 1;
    if (secondes) QTest::qWait(1000 * secondes);
    return 0;
}
