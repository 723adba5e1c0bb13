// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's benchmarks time the window's own work: every box and dialog answers at
// once as the player's most common choice would, no outside program starts, and the
// pause of "changer de mot" does not block.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

#include "ui/plateforme/plateforme.h"

class PlateformeMuette : public Plateforme {
public:
    void BoiteErreur(const QString&) override {}
    ReponseConfirmation Confirmer(const QString&) override { return ReponseConfirmation::Non; }
    void Information(const QString&) override {}
    void ErreurNonInterceptee(const QString&) override {}
    std::optional<ChoixFichier> ChoisirFichier(const DemandeOuverture&) override { return std::nullopt; }
    std::optional<QColor> ChoisirCouleur(const QColor&, std::vector<QColor>&) override { return std::nullopt; }
    ChoixFinPartie DialogueFinPartie(const QString&) override { return ChoixFinPartie::Continuer; }
    std::optional<QString> ChoisirFichierEnregistrement(const DemandeEnregistrement&) override { return std::nullopt; }
    ReponseModifications DemanderEnregistrement(const QString&) override { return ReponseModifications::Annuler; }
    bool OuvrirAdresse(const QUrl&) override { return true; }
    bool LancerProgramme(const QString&, const QStringList&) override { return true; }
    void SignalerEchec(const QString&, const QString&) override {}
    void CurseurSablier() override {}
    void CurseurFleche() override {}
    void Pause(int) override {}
};
