// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's side of the list workshop: it opens the workshop, and takes the list
// in play again when the workshop has saved it.

#include <QFileInfo>

#include "ui/atelier/atelier.h"
#include "ui/jeu/fenetre_jeu.h"
#include "ui/commun/texte_qt.h"

namespace {

// Two paths to one file, links and ".." resolved where the file exists.
bool MemeFichier(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

}   // namespace

void FenetreJeu::AfficherAtelier(QObject*)
{
    if (!atelier_) {
        // The program's platform, not this window's: a box of the workshop leaves the
        // keyboard in the workshop.
        atelier_ = new FenetreAtelier(plateforme_fenetre_.Exterieure(), session_.Fichiers(), this);
        connect(atelier_, &FenetreAtelier::ListeEnregistree, this, [this](const QString& chemin) {
            Proteger([this, &chemin] {
                if (!MemeFichier(chemin, CheminVersQString(session_.CheminListe()))) return;
                ChargerListeFenetre(session_.CheminListe());
                flux_.OublierResultat();
                NouveauMot(atelier_);
            });
        });
        atelier_->Ouvrir(session_.CheminListe());
    }
    atelier_->Afficher(EchelleCourante());
}
