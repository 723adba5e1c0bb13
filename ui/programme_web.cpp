// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a web page. One page is one game: no other program shares its files,
// no signal ends it. The page's files live in memory; the player's folder is mounted on
// the browser's storage (IndexedDB), filled from it before anything is read, and copied
// back after each write (data/conservation_web.cpp).

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <emscripten.h>
#include <memory>

#include "ui/fenetre.h"
#include "ui/plateforme_web.h"
#include "ui/programme.h"
#include "ui/texte_qt.h"

namespace {

// The script is JavaScript, which clang-format would lay out as C++.
// clang-format off

// Mounts the browser's storage on the folder and waits (asyncify) until what it kept is
// back in the page's files. 0 when the browser refuses its storage (a private window, a
// storage turned off): the page says so and the game goes on with files that a reload
// forgets.
EM_ASYNC_JS(int, MonterStockage, (const char* dossier), {
    const chemin = UTF8ToString(dossier);
    try {
        FS.mkdirTree(chemin);
        FS.mount(IDBFS, {}, chemin);
    } catch (e) {
        Module["trivelleStockageEnPanne"](String(e));
        return 0;
    }
    const erreur = await new Promise(function (fini) { FS.syncfs(true, fini); });
    if (erreur) {
        Module["trivelleStockageEnPanne"](String(erreur));
        return 0;
    }
    return 1;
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
    MonterStockage(dossier_joueur.c_str());
}

std::unique_ptr<PlateformeQt> PlateformeDuProgramme(const SessionFichiers& session)
{
    return std::make_unique<PlateformeWeb>(session.Fichiers(), session.DossierDonnees() + "/listes");
}

int ExecuterFenetre(TForm1& fenetre)
{
    fenetre.Proteger([&fenetre] { fenetre.FormCreate(&fenetre); });
    // The page is the window: it fills it, and follows it when the page is resized.
    fenetre.showFullScreen();
    return QApplication::exec();
}
