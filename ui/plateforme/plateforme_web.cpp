// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateforme/plateforme_web.h"

#include <QFileInfo>
#include <cstdlib>
#include <emscripten.h>
#include <string>
#include <utility>

#include "ui/commun/texte_qt.h"

namespace {

// The scripts below are JavaScript, which clang-format would lay out as C++.
// clang-format off

// The page's file picker, awaited: the program sleeps (asyncify) until the player has
// chosen a file or closed the picker ("cancel", which Chromium and Firefox send). The
// file's name and bytes wait in the page for the two calls below. -1 when no file. The
// picker is in the page while it is open (#choix-liste), so that an automated test can
// give it a file as a player would.
EM_ASYNC_JS(int, ChoisirFichierDeLAppareil, (), {
    const fichier = await new Promise(function (resoudre) {
        const entree = document.createElement("input");
        entree.type = "file";
        entree.id = "choix-liste";
        entree.hidden = true;
        document.body.appendChild(entree);
        function fin(choisi) {
            entree.remove();
            resoudre(choisi);
        }
        entree.addEventListener("change", function () {
            fin(entree.files && entree.files.length ? entree.files[0] : null);
        });
        entree.addEventListener("cancel", function () { fin(null); });
        entree.click();
    });
    if (!fichier) return -1;
    const octets = new Uint8Array(await fichier.arrayBuffer());
    Module["trivelleFichierChoisi"] = {nom: fichier.name, octets: octets};
    return octets.length;
});

// The chosen file's name as UTF-8, in a buffer the caller frees.
EM_JS(char*, NomDuFichierChoisi, (), {
    const nom = Module["trivelleFichierChoisi"] ? Module["trivelleFichierChoisi"].nom : "";
    const taille = lengthBytesUTF8(nom) + 1;
    const tampon = _malloc(taille);
    stringToUTF8(nom, tampon, taille);
    return tampon;
});

// Copies the chosen file's bytes into destination (of the size announced) and forgets them.
EM_JS(void, OctetsDuFichierChoisi, (char* destination), {
    const choix = Module["trivelleFichierChoisi"];
    if (choix) HEAPU8.set(choix.octets, destination);
    delete Module["trivelleFichierChoisi"];
});

EM_JS(void, AnnoncerUtf8, (const char* texte), {
    if (typeof document == "undefined") return;
    const annonce = document.getElementById("annonce");
    if (annonce) annonce.textContent = UTF8ToString(texte);
});

// clang-format on

void Annoncer(const QString& texte) { AnnoncerUtf8(texte.toUtf8().constData()); }

}   // namespace

PlateformeWeb::PlateformeWeb(SystemeFichiers& fichiers, std::string dossier_listes)
    : fichiers_(fichiers), dossier_listes_(std::move(dossier_listes))
{}

std::optional<ChoixFichier> PlateformeWeb::ChoisirFichier(const DemandeOuverture& demande)
{
    const int taille = ChoisirFichierDeLAppareil();
    if (taille < 0) return std::nullopt;
    char* nom_brut = NomDuFichierChoisi();
    const std::string nom = NomDeListeConservee(nom_brut);
    std::free(nom_brut);
    std::string octets(static_cast<std::size_t>(taille), '\0');
    OctetsDuFichierChoisi(octets.data());

    // Kept where a reload finds it; an error (the storage full) reaches the player
    // through the handler, as any file that cannot be written.
    fichiers_.CreerDossier(dossier_listes_);
    const std::string chemin = dossier_listes_ + "/" + nom;
    fichiers_.EcrireAtomique(chemin, octets);
    ChoixFichier choix;
    choix.chemin = CheminVersQString(chemin);
    choix.filtre = demande.filtre;
    return choix;
}

std::optional<QString> PlateformeWeb::ChoisirFichierEnregistrement(const DemandeEnregistrement& demande)
{
    fichiers_.CreerDossier(dossier_listes_);
    DemandeEnregistrement ici = demande;
    const QString nom = QFileInfo(demande.fichier_initial).fileName();
    ici.fichier_initial = CheminVersQString(dossier_listes_) + QStringLiteral("/") + nom;
    return PlateformeQt::ChoisirFichierEnregistrement(ici);
}

void PlateformeWeb::BoiteErreur(const QString& texte)
{
    Annoncer(texte);
    PlateformeQt::BoiteErreur(texte);
}

ReponseConfirmation PlateformeWeb::Confirmer(const QString& texte)
{
    Annoncer(texte);
    return PlateformeQt::Confirmer(texte);
}

void PlateformeWeb::Information(const QString& texte)
{
    Annoncer(texte);
    PlateformeQt::Information(texte);
}

void PlateformeWeb::ErreurNonInterceptee(const QString& message)
{
    Annoncer(message);
    PlateformeQt::ErreurNonInterceptee(message);
}

ChoixFinPartie PlateformeWeb::DialogueFinPartie(const QString& message)
{
    Annoncer(message);
    return PlateformeQt::DialogueFinPartie(message);
}

void PlateformeWeb::SignalerEchec(const QString& texte, const QString& a_copier)
{
    Annoncer(texte + QLatin1Char(' ') + a_copier);
    PlateformeQt::SignalerEchec(texte, a_copier);
}
