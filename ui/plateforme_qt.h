#pragma once
// The real Plateforme: Qt's message boxes, file and colour dialogs, the end-of-game
// dialog, the desktop's browser and programs, the application cursor and a blocking pause.

#include <QPointer>
#include <QWidget>

#include "ui/plateforme.h"

class PlateformeQt : public Plateforme {
public:
    void DefinirFenetre(QWidget* fenetre) override { fenetre_ = fenetre; }

    void BoiteErreur(const QString& texte) override;
    ReponseConfirmation Confirmer(const QString& texte) override;
    void Information(const QString& texte) override;
    void ErreurNonInterceptee(const QString& message) override;

    std::optional<ChoixFichier> ChoisirFichier(const DemandeOuverture& demande) override;
    std::optional<QColor> ChoisirCouleur(const QColor& initiale, std::vector<QColor>& personnalisees) override;
    int DialogueFinPartie(const QString& message) override;

    bool OuvrirAdresse(const QUrl& adresse) override;
    bool LancerProgramme(const QString& programme, const QStringList& arguments) override;
    void SignalerEchec(const QString& texte, const QString& a_copier) override;

    void CurseurSablier() override;
    void CurseurFleche() override;
    void Pause(int millisecondes) override;

private:
    QPointer<QWidget> fenetre_;
};

// For the one running game per data folder (ui/instance_unique.*): who the player is, as
// the system knows them (the user id, the account name on Windows), and the running
// program allowed to take the focus from this one, where the platform restricts it
// (Windows; nothing elsewhere).
QString IdentiteUtilisateur();
void CederPremierPlan(qint64 pid);
