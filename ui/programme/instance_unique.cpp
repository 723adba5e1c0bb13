// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/programme/instance_unique.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/plateforme/plateforme.h"
#include "ui/plateforme/plateforme_qt.h"

const QString InstanceUnique::DEJA_OUVERT = QStringLiteral("Trivelle est d\u00e9j\u00e0 ouvert.");

namespace {

// Hidden on Linux, beside the settings and the history.
constexpr const char* NOM_VERROU = ".trivelle.lock";
// What a later start sends, and what the running program answers once it has it.
constexpr const char* DEMANDE = "trivelle premier-plan\n";
constexpr const char* REPONSE = "ok\n";
// Between two tries while the folder is held by a program that does not listen yet (or
// any more).
constexpr int PAUSE_ESSAIS_MS = 50;

int Restant(const QDeadlineTimer& limite) { return static_cast<int>(std::max<qint64>(1, limite.remainingTime())); }

}   // namespace

InstanceUnique::InstanceUnique(QString dossier, QObject* parent) : QObject(parent), dossier_(std::move(dossier)) {}

InstanceUnique::~InstanceUnique() { Liberer(); }

QString InstanceUnique::CheminVerrou(const QString& dossier)
{
    return QDir(dossier).filePath(QString::fromLatin1(NOM_VERROU));
}

QString InstanceUnique::NomServeur(const QString& dossier)
{
    const QFileInfo info(dossier);
    QString chemin = info.canonicalFilePath();
    if (chemin.isEmpty()) chemin = info.absoluteFilePath();
    QCryptographicHash empreinte(QCryptographicHash::Sha256);
    empreinte.addData(IdentiteUtilisateur().toUtf8());
    empreinte.addData(QByteArrayView("\n", 1));
    empreinte.addData(chemin.toUtf8());
    return QStringLiteral("trivelle-") + QString::fromLatin1(empreinte.result().toHex().left(32));
}

bool InstanceUnique::Tenue() const { return verrou_ && verrou_->isLocked(); }

InstanceUnique::Issue InstanceUnique::Prendre(Plateforme& plateforme, std::chrono::milliseconds delai)
{
    const QString nom = NomServeur(dossier_);
    const QDeadlineTimer limite(delai);
    verrou_ = std::make_unique<QLockFile>(CheminVerrou(dossier_));
    // A game runs for hours: a lock is stale only when its program is gone (the same
    // machine, no such process since the last boot), never by its age.
    verrou_->setStaleLockTime(0);
    for (;;) {
        if (verrou_->tryLock(0)) {
            // Nobody else can be on this folder: a socket left by a program that died is
            // no one's.
            Ecouter(true);
            return Issue::Seule;
        }
        if (verrou_->error() != QLockFile::LockFailedError) {
            // No lock can be made here: the folder cannot be written, so nothing of this
            // run can be saved there either. A program already running on it still comes
            // forward; otherwise this one goes on, and answers the next start if it can.
            if (DemanderPremierPlan(nom, limite)) return Issue::Amenee;
            Ecouter(false);
            return Issue::Seule;
        }
        // Held: the program that holds it may take the focus from this one, which the
        // player has just started.
        qint64 pid = 0;
        if (verrou_->getLockInfo(&pid, nullptr, nullptr)) CederPremierPlan(pid);
        if (DemanderPremierPlan(nom, limite)) return Issue::Amenee;
        if (limite.hasExpired()) break;
        QThread::msleep(static_cast<unsigned long>(std::min(PAUSE_ESSAIS_MS, Restant(limite))));
    }
    plateforme.Information(DEJA_OUVERT);
    return Issue::Injoignable;
}

bool InstanceUnique::DemanderPremierPlan(const QString& nom, const QDeadlineTimer& limite)
{
    QLocalSocket prise;
    prise.connectToServer(nom);
    if (!prise.waitForConnected(Restant(limite))) return false;
    prise.write(DEMANDE);
    if (!prise.waitForBytesWritten(Restant(limite))) return false;
    while (!prise.canReadLine()) {
        if (limite.hasExpired() || !prise.waitForReadyRead(Restant(limite))) return false;
    }
    return prise.readLine() == REPONSE;
}

void InstanceUnique::Ecouter(bool retirer_ancien)
{
    const QString nom = NomServeur(dossier_);
    serveur_ = new QLocalServer(this);
    serveur_->setSocketOptions(QLocalServer::UserAccessOption);
    if (retirer_ancien) QLocalServer::removeServer(nom);
    // Without its socket the program still holds the folder: a later start then says so
    // in its box rather than open a second window.
    if (!serveur_->listen(nom)) return;
    connect(serveur_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* prise = serveur_->nextPendingConnection()) {
            connect(prise, &QLocalSocket::disconnected, prise, &QObject::deleteLater);
            connect(prise, &QLocalSocket::readyRead, this, [this, prise] {
                if (!prise->canReadLine()) return;
                const bool demande = prise->readLine() == DEMANDE;
                if (demande) prise->write(REPONSE);
                prise->disconnectFromServer();
                if (!demande) return;
                ++demandes_recues_;
                emit PremierPlanDemande();
            });
        }
    });
}

void InstanceUnique::CesserDEcouter()
{
    if (!serveur_) return;
    serveur_->close();
    delete serveur_;
    serveur_ = nullptr;
}

void InstanceUnique::Liberer()
{
    CesserDEcouter();
    if (verrou_) verrou_->unlock();
}
