// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Trivelle: the application object, the one window, its start-up and the event loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <utility>

#include "data/parametres.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/plateforme/plateforme_qt.h"
#include "ui/programme/programme.h"
#include "ui/commun/texte_qt.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);

    // The game speaks French: Qt's own dialogs (open file, colour) do too, from the
    // system's translations, or from the program's own copy where it carries one (Windows).
    QTranslator traduction_qt;
    const QLocale francais(QLocale::French);
    if (traduction_qt.load(francais,
                           QStringLiteral("qtbase"),
                           QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        traduction_qt.load(francais, QStringLiteral("qtbase"), QStringLiteral("_"), QStringLiteral(":/traductions")))
        QApplication::installTranslator(&traduction_qt);

    const std::string chemin_programme = CheminDuProgramme();
    // Only the name, not the display name: Qt would add a display name to the caption.
    QApplication::setApplicationName(CheminVersQString(TitreApplication(chemin_programme)));

    // The machine's own files, and the folder they live in, chosen here once.
    const std::string dossier_joueur = DossierJoueurDuSysteme();
    PreparerPlateforme(dossier_joueur);
    SessionFichiers session(chemin_programme, SystemeFichiers::Systeme());
    ChoisirDossierDonnees(session, dossier_joueur);
    const std::unique_ptr<PlateformeQt> plateforme = PlateformeDuProgramme(session);
    FenetreJeu fenetre(*plateforme, std::move(session));
    QApplication::setWindowIcon(fenetre.windowIcon());
    return ExecuterFenetre(fenetre);
}
