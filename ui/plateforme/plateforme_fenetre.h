// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform as the window uses it: every call goes on to the program's platform (or a
// test's), and once a box or dialog has closed the keyboard goes back to where play goes
// on, never to whatever control Qt would restore.

#include <functional>

#include "ui/plateforme/plateforme.h"

class PlateformeFenetre : public Plateforme {
public:
    PlateformeFenetre(Plateforme& exterieure, std::function<void()> apres_dialogue)
        : exterieure_(exterieure), apres_dialogue_(std::move(apres_dialogue))
    {}

    void DefinirFenetre(QWidget* fenetre) override { exterieure_.DefinirFenetre(fenetre); }

    void BoiteErreur(const QString& texte) override
    {
        Apres apres(*this);
        exterieure_.BoiteErreur(texte);
    }
    ReponseConfirmation Confirmer(const QString& texte) override
    {
        Apres apres(*this);
        return exterieure_.Confirmer(texte);
    }
    void Information(const QString& texte) override
    {
        Apres apres(*this);
        exterieure_.Information(texte);
    }
    void ErreurNonInterceptee(const QString& message) override
    {
        Apres apres(*this);
        exterieure_.ErreurNonInterceptee(message);
    }
    std::optional<ChoixFichier> ChoisirFichier(const DemandeOuverture& demande) override
    {
        Apres apres(*this);
        return exterieure_.ChoisirFichier(demande);
    }
    std::optional<QColor> ChoisirCouleur(const QColor& initiale, std::vector<QColor>& personnalisees) override
    {
        Apres apres(*this);
        return exterieure_.ChoisirCouleur(initiale, personnalisees);
    }
    std::optional<QString> ChoisirFichierEnregistrement(const DemandeEnregistrement& demande) override
    {
        Apres apres(*this);
        return exterieure_.ChoisirFichierEnregistrement(demande);
    }
    ReponseModifications DemanderEnregistrement(const QString& texte) override
    {
        Apres apres(*this);
        return exterieure_.DemanderEnregistrement(texte);
    }
    ChoixFinPartie DialogueFinPartie(const QString& message) override
    {
        Apres apres(*this);
        return exterieure_.DialogueFinPartie(message);
    }

    bool OuvrirAdresse(const QUrl& adresse) override { return exterieure_.OuvrirAdresse(adresse); }
    bool LancerProgramme(const QString& programme, const QStringList& arguments) override
    {
        return exterieure_.LancerProgramme(programme, arguments);
    }
    void SignalerEchec(const QString& texte, const QString& a_copier) override
    {
        Apres apres(*this);
        exterieure_.SignalerEchec(texte, a_copier);
    }
    void CurseurSablier() override { exterieure_.CurseurSablier(); }
    void CurseurFleche() override { exterieure_.CurseurFleche(); }
    void Pause(int millisecondes) override { exterieure_.Pause(millisecondes); }
    VoixFrancaise Voix() override { return exterieure_.Voix(); }
    void SuivreVoix(std::function<void()> changement) override { exterieure_.SuivreVoix(std::move(changement)); }
    void ChercherVoix() override { exterieure_.ChercherVoix(); }
    void DireEnFrancais(const QStringList& textes) override { exterieure_.DireEnFrancais(textes); }

    // The program's (or the test's) platform, for another window whose boxes must leave
    // the keyboard where they found it.
    Plateforme& Exterieure() { return exterieure_; }

private:
    // Runs after the dialog however it ended, an exception included.
    struct Apres {
        PlateformeFenetre& p;
        explicit Apres(PlateformeFenetre& plateforme) : p(plateforme) {}
        ~Apres()
        {
            if (p.apres_dialogue_) p.apres_dialogue_();
        }
    };
    Plateforme& exterieure_;
    std::function<void()> apres_dialogue_;
};
