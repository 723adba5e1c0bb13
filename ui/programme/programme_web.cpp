// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a web page. One page is one game: no other program shares its files,
// no signal ends it. The page's files live in memory; the player's folder is mounted on
// the browser's storage (IndexedDB) and filled from it before the program starts
// (web/pre.js), and copied back after each write (data/conservation_web.cpp).

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <emscripten.h>
#include <memory>

#include "ui/jeu/fenetre_jeu.h"
#include "ui/plateforme/plateforme_web.h"
#include "ui/programme/programme.h"
#include "ui/commun/texte_qt.h"

namespace {

// The scripts below are JavaScript, which clang-format would lay out as C++.
// clang-format off

// The folder that the page keeps in the browser's storage (web/pre.js), as UTF-8, in a
// buffer the caller frees.
EM_JS(char*, RacineConservee, (), {
    const racine = Module["trivelleRacineConservee"] || "";
    const taille = lengthBytesUTF8(racine) + 1;
    const tampon = _malloc(taille);
    stringToUTF8(racine, tampon, taille);
    return tampon;
});

// The page is told that the window has closed (web/index.html.in).
EM_JS(void, SignalerFermeture, (), {
    if (typeof window != "undefined" && window.trivelleFermee) window.trivelleFermee();
});

// clang-format on

// The page's own copy of Liberation Sans: a browser has no fonts for the program, and the
// design's widths are measured in it.
void ChargerPolices()
{
    for (const char* fichier : {":/polices/LiberationSans-Regular.ttf", ":/polices/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(fichier));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans")));
}

}   // namespace

std::string CheminDuProgramme() { return "/trivelle"; }

void PreparerPlateforme(const std::string& dossier_joueur)
{
    ChargerPolices();
    // The page's script has mounted the storage before the program started, on the
    // platform's data location; a Qt that put the player's folder elsewhere would lose
    // every file at a reload, which the console says.
    char* racine = RacineConservee();
    const std::string conservee = racine;
    std::free(racine);
    if (conservee.empty() || dossier_joueur.rfind(conservee + "/", 0) != 0)
        qWarning("Trivelle: the player's folder %s is not kept by the browser (%s is)",
                 dossier_joueur.c_str(),
                 conservee.c_str());
}

std::unique_ptr<PlateformeQt> PlateformeDuProgramme(const SessionFichiers& session)
{
    return std::make_unique<PlateformeWeb>(session.Fichiers(), session.DossierDonnees() + "/listes");
}

int ExecuterFenetre(FenetreJeu& fenetre)
{
    fenetre.Proteger([&fenetre] { fenetre.Demarrer(&fenetre); });
    // The page is the window: it fills it, and follows it when the page is resized; held
    // upright, the page shows the upright design.
    fenetre.Page().PermettrePortrait();
    fenetre.showFullScreen();
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] { SignalerFermeture(); });
    return QApplication::exec();
}
