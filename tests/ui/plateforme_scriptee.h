// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Plateforme whose answers the test sets in advance and which records every call, so
// handler tests run the real window without any modal box or outside program.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/plateforme/plateforme.h"

class PlateformeScriptee : public Plateforme {
public:
    // Answers, taken in order; when a queue is empty the default applies.
    std::deque<ReponseConfirmation> confirmations;        // default: Non
    std::deque<std::optional<ChoixFichier>> fichiers;     // default: Cancel
    std::deque<std::optional<QColor>> couleurs;           // default: Cancel
    std::deque<ChoixFinPartie> fins_de_partie;            // default: Continuer
    std::deque<std::optional<QString>> enregistrements;   // save dialog; default: Cancel
    std::deque<ReponseModifications> modifications;       // unsaved changes; default: Annuler
    std::deque<bool> demarrages;                          // outside programs; default: started
    // Runs while the end-of-game dialog is "open", to look at the window behind it.
    std::function<void(const QString&)> pendant_fin_de_partie;
    // The French voice: there by default. A test makes it missing, or unknown until it
    // calls ConnaitreVoix, which tells the window as a real platform would.
    VoixFrancaise voix{EtatVoix::Disponible, {}};

    // What the window asked for, in order.
    struct Appel {
        std::string genre;
        QString texte;
    };
    std::vector<Appel> appels;
    std::vector<DemandeOuverture> demandes_ouverture;
    std::vector<QColor> couleurs_initiales;
    std::vector<QUrl> adresses;
    std::vector<std::pair<QString, QStringList>> programmes;
    std::vector<std::pair<QString, QString>> echecs;   // text, what can be copied
    std::vector<int> pauses;
    std::vector<std::string> curseurs;   // "sablier" / "fleche"
    std::vector<QStringList> paroles;    // each request said, in order; what a missing voice drops too
    int recherches_voix = 0;             // ChercherVoix, and the first DireEnFrancais that looks

    // A test that means a handler to fail, or that prepares answers the window may not
    // ask for, says so here; otherwise Surprises() reports them.
    bool erreurs_attendues = false;
    bool reponses_en_trop_permises = false;

    // What the test did not announce: each error that reached the platform's error box
    // (a handler's exception) and each kind of prepared answer left unused. Empty when the
    // window did only what the test expected.
    std::vector<std::string> Surprises() const
    {
        std::vector<std::string> r;
        if (!erreurs_attendues)
            for (const auto& a : appels)
                if (a.genre == "exception") r.push_back("uncaught error shown: " + a.texte.toStdString());
        if (!reponses_en_trop_permises) {
            const auto inutilisees = [&r](std::size_t n, const char* quoi) {
                if (n > 0) r.push_back(std::to_string(n) + " " + quoi + " answer(s) never asked for");
            };
            inutilisees(confirmations.size(), "confirmation");
            inutilisees(fichiers.size(), "open-file");
            inutilisees(couleurs.size(), "colour");
            inutilisees(fins_de_partie.size(), "end-of-game");
            inutilisees(enregistrements.size(), "save-file");
            inutilisees(modifications.size(), "unsaved-changes");
            inutilisees(demarrages.size(), "outside-program");
        }
        return r;
    }

    std::vector<QString> textes(const std::string& genre) const
    {
        std::vector<QString> r;
        for (const auto& a : appels)
            if (a.genre == genre) r.push_back(a.texte);
        return r;
    }

    void BoiteErreur(const QString& texte) override { appels.push_back({"erreur", texte}); }
    ReponseConfirmation Confirmer(const QString& texte) override
    {
        appels.push_back({"confirmation", texte});
        return prendre(confirmations, ReponseConfirmation::Non);
    }
    void Information(const QString& texte) override { appels.push_back({"information", texte}); }
    void ErreurNonInterceptee(const QString& message) override { appels.push_back({"exception", message}); }
    std::optional<ChoixFichier> ChoisirFichier(const DemandeOuverture& demande) override
    {
        appels.push_back({"ouverture", demande.titre});
        demandes_ouverture.push_back(demande);
        return prendre(fichiers, std::optional<ChoixFichier>{});
    }
    std::optional<QColor> ChoisirCouleur(const QColor& initiale, std::vector<QColor>&) override
    {
        appels.push_back({"couleur", initiale.name()});
        couleurs_initiales.push_back(initiale);
        return prendre(couleurs, std::optional<QColor>{});
    }
    std::optional<QString> ChoisirFichierEnregistrement(const DemandeEnregistrement& demande) override
    {
        appels.push_back({"enregistrement", demande.titre});
        return prendre(enregistrements, std::optional<QString>{});
    }
    ReponseModifications DemanderEnregistrement(const QString& texte) override
    {
        appels.push_back({"modifications", texte});
        return prendre(modifications, ReponseModifications::Annuler);
    }
    ChoixFinPartie DialogueFinPartie(const QString& message) override
    {
        appels.push_back({"fin", message});
        if (pendant_fin_de_partie) pendant_fin_de_partie(message);
        return prendre(fins_de_partie, ChoixFinPartie::Continuer);
    }
    bool OuvrirAdresse(const QUrl& adresse) override
    {
        appels.push_back({"adresse", adresse.toString()});
        adresses.push_back(adresse);
        return prendre(demarrages, true);
    }
    bool LancerProgramme(const QString& programme, const QStringList& arguments) override
    {
        appels.push_back({"programme", programme});
        programmes.emplace_back(programme, arguments);
        return prendre(demarrages, true);
    }
    void SignalerEchec(const QString& texte, const QString& a_copier) override
    {
        appels.push_back({"echec", texte});
        echecs.emplace_back(texte, a_copier);
    }
    void CurseurSablier() override { curseurs.push_back("sablier"); }
    void CurseurFleche() override { curseurs.push_back("fleche"); }
    void Pause(int millisecondes) override { pauses.push_back(millisecondes); }
    VoixFrancaise Voix() override { return voix; }
    void SuivreVoix(std::function<void()> changement) override { changement_voix_ = std::move(changement); }
    void ChercherVoix() override { ++recherches_voix; }
    void DireEnFrancais(const QStringList& textes) override
    {
        if (voix.etat == EtatVoix::Inconnu) ++recherches_voix;
        paroles.push_back(textes);
    }
    // The voice is found (or found missing): the window's follower is told.
    void ConnaitreVoix(VoixFrancaise connue)
    {
        voix = std::move(connue);
        if (changement_voix_) changement_voix_();
    }

private:
    std::function<void()> changement_voix_;

    template <class T>
    static T prendre(std::deque<T>& file, T defaut)
    {
        if (!file.empty()) {
            defaut = std::move(file.front());
            file.pop_front();
        }
        return defaut;
    }
};
