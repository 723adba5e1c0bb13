// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "ui/plateforme/dialogue_fin.h"
#include "ui/jeu/disposition.h"
#include "tests/ui/controles_fenetre.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/commun/texte_qt.h"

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
    FenetreJeu fenetre(plateforme, SessionFichiers("/nulle-part/trivelle", SystemeFichiers::Systeme()));
    fenetre.PremiersAspects();
    fenetre.DeuxiemesAspects();
    HistoriqueDesParties(fenetre)->DefinirTexte(
        "<chat>=4      (5 vies)\r\n<pomme de terre>=7\r\n<bœuf>=2 <b>x</b>\r\n"_w);

    EtatPartie etat = fenetre.Etat();
    etat.liste_minuscule = true;
    fenetre.DefinirEtat(etat);
    fenetre.AfficherTitre();
    fenetre.CasseAlphabet();
    NombreMots(fenetre)->DefinirTexte(TexteNbMots(1461));
    ListeCourante(fenetre)->DefinirTexte("mini liste 1461 mots.txt");
    NouvellePartie(etat, "éléphant"_w, "grand mammifère à trompe"_w, 3);
    TexteDefinition(fenetre)->DefinirTexte(etat.definition);
    fenetre.CentrerEtiquette(TexteDefinition(fenetre));
    for (char lettre : {'e', 'z', 'p', 'k'}) {
        Panneau* p = Lettre(fenetre, lettre - 'a');
        p->DefinirCouleur(CouleurQt(COULEUR_LETTRE_JOUEE));
        p->setEnabled(false);
        JouerLettre(etat, lettre, 3);
    }
    fenetre.DefinirEtat(etat);
    fenetre.AfficherPartie();
    Bandeau(fenetre)->DefinirTexte("");
    fenetre.CentrerEtiquette(Bandeau(fenetre));
    etat.resultat_partie = "perdu";
    fenetre.DefinirEtat(etat);

    fenetre.show();
    if (!QTest::qWaitForWindowExposed(&fenetre)) return 1;
    QTest::qWait(300);
    if (!fenetre.grab().save(QString::fromLocal8Bit(fichier))) return 1;
    if (secondes) QTest::qWait(1000 * secondes);

    // The end-of-game dialog over it, written beside the window's picture.
    DialogueFin fin(VersQString(MessageFinPartie(etat)));
    fin.show();
    if (!QTest::qWaitForWindowExposed(&fin)) return 1;
    QTest::qWait(300);
    if (!fin.grab().save(QString::fromLocal8Bit(fichier) + QStringLiteral("-fin.png"))) return 1;
    if (secondes) QTest::qWait(1000 * secondes);
    return 0;
}
