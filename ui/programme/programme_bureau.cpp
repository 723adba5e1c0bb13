// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a desktop (Linux, Windows): one game per data folder, the ending
// signals, the real program file.

#include <QApplication>
#include <memory>

#include "ui/jeu/fenetre_jeu.h"
#include "ui/programme/instance_unique.h"
#include "ui/plateforme/plateforme_qt.h"
#include "ui/programme/programme.h"
#include "ui/programme/signaux.h"
#include "ui/commun/texte_qt.h"

std::string CheminDuProgramme()
{
    // The real path, links resolved: the settings, the history and the default list
    // live beside the program file itself.
    return CheminDepuisQString(QCoreApplication::applicationFilePath());
}

void PreparerPlateforme(const std::string&) {}

std::unique_ptr<PlateformeQt> PlateformeDuProgramme(const SessionFichiers&) { return std::make_unique<PlateformeQt>(); }

int ExecuterFenetre(FenetreJeu& fenetre)
{
    // One game per data folder: a start on a folder where a game already runs brings that
    // one forward and ends, before anything of its own is written or shown.
    InstanceUnique instance(CheminVersQString(fenetre.DossierDonnees()));
    if (instance.Prendre(fenetre.plateforme()) != InstanceUnique::Issue::Seule) return 0;
    QObject::connect(
        &instance, &InstanceUnique::PremierPlanDemande, &fenetre, [&fenetre] { fenetre.VenirAuPremierPlan(); });
    // Once the window has closed, a new start waits for the folder rather than for this
    // window: the folder is given up when the program ends, its files written.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &instance, &InstanceUnique::CesserDEcouter);

    // Before the start-up: a signal that comes while it runs waits in the socket until the
    // event loop, where the window knows whether it has anything to save.
    InstallerArretParSignaux([&fenetre, &instance](int signal) {
        fenetre.FinParSignal();
        instance.Liberer();
        TerminerParSignal(signal);
    });
    fenetre.Proteger([&fenetre] { fenetre.Demarrer(&fenetre); });
    fenetre.show();
    return QApplication::exec();
}
