// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real Plateforme: Qt's message boxes, file and colour dialogs, the end-of-game
// dialog, the desktop's browser and programs, the application cursor and a blocking pause.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "ui/plateforme/plateforme.h"

class PlateformeQt : public Plateforme {
public:
    void DefinirFenetre(QWidget* fenetre) override { fenetre_ = fenetre; }

    void BoiteErreur(const QString& texte) override;
    ReponseConfirmation Confirmer(const QString& texte) override;
    void Information(const QString& texte) override;
    void ErreurNonInterceptee(const QString& message) override;

    std::optional<ChoixFichier> ChoisirFichier(const DemandeOuverture& demande) override;
    std::optional<QColor> ChoisirCouleur(const QColor& initiale, std::vector<QColor>& personnalisees) override;
    ChoixFinPartie DialogueFinPartie(const QString& message) override;
    std::optional<QString> ChoisirFichierEnregistrement(const DemandeEnregistrement& demande) override;
    ReponseModifications DemanderEnregistrement(const QString& texte) override;

    bool OuvrirAdresse(const QUrl& adresse) override;
    bool LancerProgramme(const QString& programme, const QStringList& arguments) override;
    void SignalerEchec(const QString& texte, const QString& a_copier) override;

    void CurseurSablier() override;
    void CurseurFleche() override;
    void Pause(int millisecondes) override;

private:
    QPointer<QWidget> fenetre_;
};

// ---- What differs from one system to another -------------------------------------------

// The program that opens a word list for the player to read and edit, with its
// arguments; an empty program means the desktop's own opener for the file (POSIX), and
// `atelier` the game's own list workshop where no program can be started (a web page).
struct EditeurListe {
    QString programme;
    QStringList arguments;
    bool atelier = false;
};
EditeurListe EditeurDeListe(const QString& liste);

// Windows' choice: Notepad++ in the first of the Program Files folders that holds it,
// else Notepad. The list is one argument, never part of a command line.
EditeurListe EditeurWindows(const QString& liste, const QStringList& dossiers_programmes,
                            const std::function<bool(const QString&)>& existe);

// True when the folder lies in one of the system's folders for installed programs
// (Program Files on Windows; never elsewhere). A game installed there keeps the
// player's files in the player's own folder even when it could write beside itself,
// as an administrator or under Wine can.
bool DansDossierDesProgrammes(const QString& dossier);
bool DansUnDesDossiers(const QString& dossier, const QStringList& dossiers);
// For the one running game per data folder (ui/instance_unique.*): who the player is, as
// the system knows them (the user id, the account name on Windows), and the running
// program allowed to take the focus from this one, where the platform restricts it
// (Windows; nothing elsewhere).
QString IdentiteUtilisateur();
void CederPremierPlan(qint64 pid);
