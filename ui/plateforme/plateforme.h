// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything that stops for the player or leaves the program goes through Plateforme:
// the modal boxes, the file and colour dialogs, the end-of-game dialog, the browser, the
// editor, the cursor, the blocking pause and the French voice. The window receives one; the
// program gives it PlateformeQt, tests give it a scripted one.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

#include "data/dictee.h"

class QWidget;

enum class ReponseConfirmation { Oui, Non, Fermee };   // Fermee: the box's close button

// The end-of-game dialog's answers, by what its buttons do: "Continuer" goes on to the
// next game, "Recherche WEB du mot" looks the word up on the web (closing the dialog
// answers that too), "Quitter" asks whether to quit.
enum class ChoixFinPartie { Continuer, RechercheWeb, Quitter };

struct DemandeOuverture {   // the open-file dialog as the window sets it up
    QString titre;
    QString dossier_initial;
    QStringList filtres;       // "Listes de mots (*liste*.*)", " tous (*.*)"
    int filtre = 0;            // selected entry
    QString fichier_initial;   // empty at the first opening
};
struct ChoixFichier {
    QString chemin;
    int filtre = 0;
};
struct DemandeEnregistrement {   // the save-file dialog
    QString titre;
    QString fichier_initial;   // a full path: its folder and its name
    QStringList filtres;       // "Listes de mots (*.txt)"
};

// Unsaved changes, at a close: save them, drop them, or stay.
enum class ReponseModifications { Enregistrer, Abandonner, Annuler };

// What the platform knows of its French voice and, when it has none, why and how to add one,
// in a sentence or two for a tooltip and Aide.
struct VoixFrancaise {
    EtatVoix etat = EtatVoix::Absente;
    QString raison;
};

class Plateforme {
public:
    virtual ~Plateforme() = default;

    // The window that the boxes and dialogs belong to: they stay above it and open
    // centred on it. The window gives itself when it is built.
    virtual void DefinirFenetre(QWidget* fenetre) { (void)fenetre; }

    // "Erreur", error icon, one "&Oui" button (Enter = Oui, Esc does nothing).
    virtual void BoiteErreur(const QString& texte) = 0;
    // "Confirmation", question icon, "&Oui" (default) and "&Non"; Esc answers Non.
    virtual ReponseConfirmation Confirmer(const QString& texte) = 0;
    // A plain message box.
    virtual void Information(const QString& texte) = 0;
    // The platform's error box for an error no handler caught: application title as
    // caption, one OK button. The text arrives with its full stop already added.
    virtual void ErreurNonInterceptee(const QString& message) = 0;

    // Open-file dialog; nullopt on Cancel.
    virtual std::optional<ChoixFichier> ChoisirFichier(const DemandeOuverture& demande) = 0;
    // Colour dialog opened on `initiale` with the custom-colour row `personnalisees`
    // (updated in place on OK); nullopt on Cancel.
    virtual std::optional<QColor> ChoisirCouleur(const QColor& initiale, std::vector<QColor>& personnalisees) = 0;
    // Save-file dialog (asks before replacing a file); nullopt on Cancel.
    virtual std::optional<QString> ChoisirFichierEnregistrement(const DemandeEnregistrement& demande) = 0;
    // "Enregistrer", "Ne pas enregistrer" and "Annuler" (Esc, or the box closed).
    virtual ReponseModifications DemanderEnregistrement(const QString& texte) = 0;
    // The end-of-game dialog: the player's choice; closed, it answers RechercheWeb.
    virtual ChoixFinPartie DialogueFinPartie(const QString& message) = 0;

    // Outside programs: true once the desktop's opener or the program has started. What
    // it does after that (a browser that shows nothing, an editor that fails) is its own.
    virtual bool OuvrirAdresse(const QUrl& adresse) = 0;
    virtual bool LancerProgramme(const QString& programme, const QStringList& arguments) = 0;
    // Tells the player that an outside program did not start: warning icon, the text,
    // then a_copier (an address, a path) in a read-only field, selected so that it can be
    // copied at once; no field when a_copier is empty.
    virtual void SignalerEchec(const QString& texte, const QString& a_copier) = 0;

    // Application-wide cursor: the hourglass, or the arrow forced over every control.
    virtual void CurseurSablier() = 0;
    virtual void CurseurFleche() = 0;
    // Blocks the thread (the flash of "changer de mot").
    virtual void Pause(int millisecondes) = 0;

    // Speech in French. None of these blocks: the platform looks for its voice at the first
    // need (ChercherVoix or DireEnFrancais), never before, and away from the window's
    // thread. A platform that cannot speak keeps these defaults: no voice, and why.
    virtual VoixFrancaise Voix() { return {EtatVoix::Absente, RaisonSansParole()}; }
    // `changement` runs on the window's thread each time Voix() changes; one follower, the
    // last given.
    virtual void SuivreVoix(std::function<void()> changement) { (void)changement; }
    virtual void ChercherVoix() {}
    // Says the texts one after the other, cutting off whatever it was saying; nothing
    // without a French voice, and never with a voice of another language.
    virtual void DireEnFrancais(const QStringList& textes) { (void)textes; }

protected:
    static QString RaisonSansParole() { return QStringLiteral("Cette version du jeu ne sait pas parler."); }
};
