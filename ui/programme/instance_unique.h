// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running game per data folder (the folder of trivelle.ini and mem_1.txt). The first
// start on a folder holds a lock file there and answers on a local socket named from the
// folder and the player; a later start on the same folder asks it to come forward and
// ends without writing anything. A lock left by a program that died never blocks.

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class Plateforme;
class QLocalServer;
class QLockFile;
class QWidget;

class InstanceUnique : public QObject {
    Q_OBJECT
public:
    // How long a later start waits for the running program's answer.
    static constexpr std::chrono::milliseconds DELAI_REPONSE{3000};
    // Shown when the folder is held by a program that cannot be reached.
    static const QString DEJA_OUVERT;   // "Trivelle est déjà ouvert."

    enum class Issue {
        Seule,         // the folder is this program's: it goes on and answers later starts
        Amenee,        // the running program answered and comes forward: end, status 0
        Injoignable,   // held by a program that did not answer (another player's, a hung
                       // one): the box has been shown; end, status 0
    };

    // dossier: the data folder, which exists.
    explicit InstanceUnique(QString dossier, QObject* parent = nullptr);
    ~InstanceUnique() override;   // gives the folder up

    // Takes the folder, or asks the program that holds it to come forward. The box of an
    // unreachable program goes through `plateforme`. Until `delai` has passed, a folder
    // whose program has not started answering yet (or is ending) is asked again.
    // Writes nothing but the lock file, and only when the folder is free.
    Issue Prendre(Plateforme& plateforme, std::chrono::milliseconds delai = DELAI_REPONSE);

    // The window has closed: later starts no longer find this program, and wait for the
    // folder instead, which it keeps until its files are written and it gives the folder up.
    void CesserDEcouter();
    // Gives the folder up at once (the program is ending by a signal, its files written).
    void Liberer();

    bool Tenue() const;   // the lock is this program's
    int DemandesRecues() const { return demandes_recues_; }

    // The lock file in the data folder, and the socket's name: a hash of the player and
    // of the folder's canonical path, so that another folder or player never shares it.
    static QString CheminVerrou(const QString& dossier);
    static QString NomServeur(const QString& dossier);

signals:
    // A later start on the folder asked this program to come forward.
    void PremierPlanDemande();

private:
    void Ecouter(bool retirer_ancien);
    static bool DemanderPremierPlan(const QString& nom, const QDeadlineTimer& limite);

    QString dossier_;
    std::unique_ptr<QLockFile> verrou_;
    QLocalServer* serveur_ = nullptr;
    int demandes_recues_ = 0;
};
