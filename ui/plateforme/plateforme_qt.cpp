// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plateforme/plateforme_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <QThread>

#include "ui/plateforme/dialogue_fin.h"

namespace {

// What a title bar takes besides its caption: the window icon and three buttons, with
// room to spare for the window manager's own margins and a bold title font.
constexpr int BARRE_TITRE_HORS_LEGENDE = 160;

// A message box that shows its text as plain text, can ignore Esc, and tells a close by
// its window close command apart from a button.
class BoiteMessage : public QMessageBox {
public:
    // Passes an empty text and no buttons to the base so that the text can be set only after its
    // format is fixed. The spacer width is the bold caption's advance plus a quarter, plus the
    // title-bar allowance: a caption 80 px wide gives 80*5/4 + 160 = 260 px.
    BoiteMessage(QMessageBox::Icon icone, const QString& titre, const QString& texte, bool echap_actif, QWidget* parent)
        : QMessageBox(icone, titre, QString(), QMessageBox::NoButton, parent), echap_actif_(echap_actif)
    {
        // With the format set first, any markup in texte is shown literally instead of being taken
        // as rich text.
        setTextFormat(Qt::PlainText);
        setText(texte);
        // A box sized to a short text would cut its caption in the title bar.
        QFont gras = font();
        gras.setBold(true);
        const int largeur = QFontMetrics(gras).horizontalAdvance(titre) * 5 / 4 + BARRE_TITRE_HORS_LEGENDE;
        // The spacer goes in a new bottom row spanning every column, so it widens the box without
        // moving its contents; a layout that is not a grid leaves the box at its natural width.
        if (auto* grille = qobject_cast<QGridLayout*>(layout()))
            grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                            grille->rowCount(),
                            0,
                            1,
                            grille->columnCount());
    }
    // True only after a close during which no button had been recorded as clicked.
    bool Fermee() const { return fermee_; }

protected:
    void keyPressEvent(QKeyEvent* evenement) override
    {
        // With Esc disabled the key is accepted and dropped here, so QMessageBox never sees it and
        // cannot trigger its escape behaviour.
        if (!echap_actif_ && evenement->key() == Qt::Key_Escape) {
            evenement->accept();
            return;
        }
        QMessageBox::keyPressEvent(evenement);
    }
    void closeEvent(QCloseEvent* evenement) override
    {
        // A close that follows a button press keeps that button's answer; only a close with no
        // clicked button counts as closed.
        if (!clickedButton()) fermee_ = true;
        QMessageBox::closeEvent(evenement);
    }

private:
    bool echap_actif_;
    bool fermee_ = false;
};

// The caption for the boxes that carry no fixed French title.
QString TitreApplication() { return QGuiApplication::applicationDisplayName(); }

}   // namespace

void PlateformeQt::BoiteErreur(const QString& texte)
{
    // Esc is disabled and the single button is the default, so Enter or a click are the only ways
    // to answer besides closing the window.
    BoiteMessage boite(QMessageBox::Critical, QStringLiteral("Erreur"), texte, false, fenetre_);
    QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::AcceptRole);
    boite.setDefaultButton(oui);
    boite.exec();
}

ReponseConfirmation PlateformeQt::Confirmer(const QString& texte)
{
    BoiteMessage boite(QMessageBox::Question, QStringLiteral("Confirmation"), texte, true, fenetre_);
    QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    boite.setDefaultButton(oui);
    // Esc clicks Non through the escape button, so it answers Non rather than Fermee.
    boite.setEscapeButton(non);
    boite.exec();
    // Checked before clickedButton, which is null after a close and would otherwise read as Non.
    if (boite.Fermee()) return ReponseConfirmation::Fermee;
    return boite.clickedButton() == oui ? ReponseConfirmation::Oui : ReponseConfirmation::Non;
}

void PlateformeQt::Information(const QString& texte)
{
    BoiteMessage boite(QMessageBox::NoIcon, TitreApplication(), texte, true, fenetre_);
    boite.addButton(QMessageBox::Ok);
    boite.exec();
}

void PlateformeQt::ErreurNonInterceptee(const QString& message)
{
    BoiteMessage boite(QMessageBox::Critical, TitreApplication(), message, true, fenetre_);
    boite.addButton(QMessageBox::Ok);
    boite.exec();
}

std::optional<ChoixFichier> PlateformeQt::ChoisirFichier(const DemandeOuverture& demande)
{
    QFileDialog dialogue(fenetre_, demande.titre, demande.dossier_initial);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    // A name typed by mistake is refused by the dialog itself, which says so.
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilters(demande.filtres);
    // Qt trims the filters' texts (" tous (*.*)"): go by position in its own list.
    const QStringList filtres = dialogue.nameFilters();
    // An index outside the dialog's list leaves Qt's own first filter selected.
    if (demande.filtre >= 0 && demande.filtre < filtres.size()) dialogue.selectNameFilter(filtres.at(demande.filtre));
    if (!demande.fichier_initial.isEmpty()) dialogue.selectFile(demande.fichier_initial);
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList choisis = dialogue.selectedFiles();
    if (choisis.isEmpty()) return std::nullopt;
    ChoixFichier choix;
    choix.chemin = choisis.first();
    // indexOf gives -1 when Qt reports a filter text not in its list; the requested index is then
    // kept. With filtre 1 and the player switching to the first filter, the result is 0.
    const auto filtre = filtres.indexOf(dialogue.selectedNameFilter());
    choix.filtre = filtre < 0 ? demande.filtre : static_cast<int>(filtre);
    return choix;
}

std::optional<QColor> PlateformeQt::ChoisirCouleur(const QColor& initiale, std::vector<QColor>& personnalisees)
{
    const int nb = QColorDialog::customCount();
    // Qt's custom colours are shared by the whole application, so they are reloaded from the
    // caller's row each time. With 16 slots and 3 colours given, slots 3 to 15 become white;
    // entries past the slot count are ignored.
    for (int i = 0; i < nb; ++i)
        QColorDialog::setCustomColor(i,
                                     i < static_cast<int>(personnalisees.size())
                                         ? personnalisees[static_cast<std::size_t>(i)]
                                         : QColor(Qt::white));
    QColorDialog dialogue(initiale, fenetre_);
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    // Only on OK is the row rewritten, always with every slot, so it comes back with customCount
    // entries; on Cancel it is left untouched.
    personnalisees.clear();
    for (int i = 0; i < nb; ++i) personnalisees.push_back(QColorDialog::customColor(i));
    return dialogue.selectedColor();
}

ChoixFinPartie PlateformeQt::DialogueFinPartie(const QString& message)
{
    // fenetre_ is a QPointer, so a window already destroyed reaches the dialog as null and it
    // centres on the screen.
    return DialogueFin::Demander(message, fenetre_);
}

// These two come from the list workshop, a window of its own: they open over whichever
// window the player is in.
std::optional<QString> PlateformeQt::ChoisirFichierEnregistrement(const DemandeEnregistrement& demande)
{
    // The active window comes first so the dialog opens over the list workshop when that is where
    // the player is; with no active window it falls back to the game window, which may be null.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : fenetre_.data();
    QFileDialog dialogue(parent, demande.titre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets a new name through; the overwrite question is QFileDialog's own, left at its
    // default.
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setNameFilters(demande.filtres);
    if (!demande.fichier_initial.isEmpty()) dialogue.selectFile(demande.fichier_initial);
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList choisis = dialogue.selectedFiles();
    if (choisis.isEmpty()) return std::nullopt;
    return choisis.first();
}

ReponseModifications PlateformeQt::DemanderEnregistrement(const QString& texte)
{
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : fenetre_.data();
    BoiteMessage boite(QMessageBox::Question, QStringLiteral("Confirmation"), texte, true, parent);
    QPushButton* enregistrer = boite.addButton(QStringLiteral("&Enregistrer"), QMessageBox::AcceptRole);
    boite.addButton(QStringLiteral("&Ne pas enregistrer"), QMessageBox::DestructiveRole);
    QPushButton* annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(enregistrer);
    // Esc clicks Annuler, so it answers the same as closing the box.
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.Fermee() || boite.clickedButton() == annuler) return ReponseModifications::Annuler;
    // Any other clicked button can only be "Ne pas enregistrer", which answers Abandonner.
    return boite.clickedButton() == enregistrer ? ReponseModifications::Enregistrer : ReponseModifications::Abandonner;
}

bool PlateformeQt::OuvrirAdresse(const QUrl& adresse)
{
    // False when the desktop has no opener at all (no xdg-open, no browser named).
    return QDesktopServices::openUrl(adresse);
}

void PlateformeQt::SignalerEchec(const QString& texte, const QString& a_copier)
{
    // Every widget below is created with the dialog as parent, so all are destroyed with it when
    // the function returns.
    QDialog boite(fenetre_);
    boite.setWindowTitle(TitreApplication());
    auto* grille = new QGridLayout(&boite);

    auto* icone = new QLabel(&boite);
    const int taille = boite.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &boite);
    icone->setPixmap(boite.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &boite).pixmap(taille, taille));
    // The icon spans the message row and the field row, aligned to the top.
    grille->addWidget(icone, 0, 0, 2, 1, Qt::AlignTop);

    auto* message = new QLabel(&boite);
    message->setTextFormat(Qt::PlainText);
    message->setText(texte);
    message->setWordWrap(true);
    grille->addWidget(message, 0, 1);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, &boite);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
    boutons->button(QDialogButtonBox::Ok)->setDefault(true);

    if (!a_copier.isEmpty()) {
        auto* champ = new QLineEdit(a_copier, &boite);
        champ->setObjectName(QStringLiteral("a_copier"));
        champ->setReadOnly(true);
        message->setBuddy(champ);   // the text names the field for a screen reader
        // Shows the start of an address longer than the field.
        champ->setCursorPosition(0);
        // Wide enough for a usual address, never wider than half the screen.
        const int largeur =
            champ->fontMetrics().horizontalAdvance(a_copier) + 2 * champ->fontMetrics().averageCharWidth();
        const QScreen* ecran = fenetre_ ? fenetre_->screen() : QGuiApplication::primaryScreen();
        // A text 400 px wide with an average character of 7 px asks for 414 px; on a screen 1920
        // px wide the cap is 960, so 414 is kept. Without any screen the cap is 600.
        const int plafond = ecran ? ecran->availableGeometry().width() / 2 : 600;
        champ->setMinimumWidth(qMin(largeur, plafond));
        grille->addWidget(champ, 1, 1);

        // ActionRole does not close the dialog; the button copies, then reselects and refocuses
        // the field so another copy works by keyboard.
        QPushButton* copier = boutons->addButton(QStringLiteral("&Copier"), QDialogButtonBox::ActionRole);
        QObject::connect(copier, &QPushButton::clicked, champ, [champ] {
            if (QClipboard* presse_papiers = QGuiApplication::clipboard()) presse_papiers->setText(champ->text());
            champ->selectAll();
            champ->setFocus();
        });
        // Focus on the field, not on the default OK button, so that Ctrl+C copies at once.
        champ->selectAll();
        champ->setFocus();
    }
    grille->addWidget(boutons, 2, 0, 1, 2);
    boite.exec();
}

void PlateformeQt::CurseurSablier()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void PlateformeQt::CurseurFleche()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
}

void PlateformeQt::Pause(int millisecondes)
{
    // Zero or negative durations return at once; otherwise the calling thread sleeps without
    // processing events.
    if (millisecondes > 0) QThread::msleep(static_cast<unsigned long>(millisecondes));
}

// ---- What differs from one system to another -------------------------------------------

EditeurListe EditeurWindows(const QString& liste, const QStringList& dossiers_programmes,
                            const std::function<bool(const QString&)>& existe)
{
    for (const QString& dossier : dossiers_programmes) {
        // An empty entry comes from an unset variable and is skipped.
        if (dossier.isEmpty()) continue;
        QString racine = dossier;
        while (racine.endsWith(QLatin1Char('\\')) || racine.endsWith(QLatin1Char('/'))) racine.chop(1);
        const QString notepadpp = racine + QStringLiteral("\\Notepad++\\notepad++.exe");
        if (existe(notepadpp)) return {notepadpp, {liste}};
    }
    // Notepad is named without a path, leaving its lookup to the system.
    return {QStringLiteral("notepad.exe"), {liste}};
}

bool DansUnDesDossiers(const QString& dossier, const QStringList& dossiers)
{
    // Windows' paths, whatever system reads them: both slashes separate.
    const auto forme = [](QString c) {
        // The trailing slash makes the test whole-folder: "C:/Program Files (x86)/Jeu/" does not
        // start with "C:/Program Files/", so the 32-bit folder is not mistaken for the 64-bit one.
        return QDir::cleanPath(c.replace(QLatin1Char('\\'), QLatin1Char('/'))) + QLatin1Char('/');
    };
    const QString chemin = forme(dossier);
    for (const QString& d : dossiers) {
        if (d.isEmpty()) continue;
        const QString racine = forme(d);
        // Case is ignored, as Windows paths are.
        if (chemin.startsWith(racine, Qt::CaseInsensitive)) return true;
    }
    return false;
}
