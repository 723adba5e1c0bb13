#pragma once
// The end-of-game dialog: the message beside the information icon and three buttons,
// "Continuer" (1), "Recherche WEB du mot" (2) and "Quitter" (3). Closing it by its window
// close command answers 2; Esc does nothing.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class DialogueFin : public QDialog {
    Q_OBJECT
public:
    explicit DialogueFin(const QString& message, QWidget* parent = nullptr);
    // The answer once the dialog has closed: 1, 2 or 3.
    int Reponse() const { return reponse_; }
    QPushButton* Bouton(int reponse) const;       // 1 to 3
    QLabel* Message() const { return message_; }
    // The client height laid out for the message with room for a row of buttons.
    int HauteurMiseEnPage() const { return hauteur_; }

    // Shows the dialog modally, centred on the window `parent` (on the screen without
    // one), and returns the answer.
    static int Demander(const QString& message, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;

private:
    void Repondre(int reponse);
    static int CadreVertical(const QWidget* fenetre);   // frame and title bar, 0 when unknown
    void AjusterHauteur(int cadre);   // outer height := laid-out client height + 20
    void Centrer();
    void VerifierCadre();
    QLabel* message_;
    QPushButton* boutons_[3];
    int reponse_ = 2;
    int hauteur_ = 0;
    bool cadre_verifie_ = false;
    int essais_cadre_ = 0;
};
