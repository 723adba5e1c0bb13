// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real end-of-game dialog and message boxes, live on the offscreen platform.
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "tests/ui/impression_qt.h"
#include "ui/plateforme/dialogue_fin.h"
#include "ui/plateforme/plateforme_qt.h"

namespace {

// Runs `action` on the modal widget once the code under test has opened it.
// Closes the next modal dialog as soon as it shows, within a minute: a dialog that opened
// after its test stopped waiting must not leave the test blocked in exec().
void FermerLeModalQuandIlParait(int essais = 600)
{
    // The timer re-arms itself every 100 ms until a QDialog is the active modal widget, so the
    // default 600 tries make the minute named above. done(0) ends the exec() of the code under
    // test so the test can go on. A modal widget that is not a QDialog is not closed, and the
    // retries keep running until they run out.
    QTimer::singleShot(100, [essais] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
        else if (essais > 0) FermerLeModalQuandIlParait(essais - 1);
    });
}

// Call this before the code that opens the modal. singleShot(0) fires only once an event loop
// runs, and the modal's exec() provides that loop. The lambda therefore runs inside the nested
// loop while the call under test is still blocked, and action sees the live dialog.
void PendantLeModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        // Captured by reference in the wait predicate below, so the widget found on the successful
        // poll is the one kept.
        QWidget* modal = nullptr;
        // A loaded machine can take seconds to show a file dialog.
        if (!QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 20000)) {
            // With no dialog after 20 s, the failure is recorded and a closer is left armed. A
            // dialog that still comes late is then closed rather than leaving a later exec()
            // stuck.
            ADD_FAILURE() << "no modal dialog showed";
            FermerLeModalQuandIlParait();
            return;
        }
        // Activating the modal first lets key clicks sent through Focus() reach its focus widget.
        // The wait on the next line checks that the activation took hold.
        QApplication::setActiveWindow(modal);
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        action(modal);
        // A check that failed half-way must not leave the test waiting on an open dialog.
        if (testing::Test::HasFailure() && modal->isVisible())
            if (auto* d = qobject_cast<QDialog*>(modal)) d->done(0);
    });
}

// Keys go to the application's focus widget when there is one, else to the window itself, so a
// test presses keys where a user's would land. In DialogueFin that is the Continuer button at
// first, as the Clavier test checks.
QWidget* Focus(QWidget* fenetre) { return QApplication::focusWidget() ? QApplication::focusWidget() : fenetre; }

// Messages for the layout test: empty; leading spaces and a newline; markup that must stay
// literal; and a long unbroken run followed by 60 repeated words, which forces wrapping inside the
// fixed width.
const QString MESSAGES[] = {
    QString(),
    QStringLiteral("  gagné !\n  le mot était : chat"),
    QStringLiteral("<b>x</b> <img src=x>"),
    QString(40, QLatin1Char('W')) + QStringLiteral(" très long ").repeated(60),
};

// For each message the dialog is shown modeless. The test checks its title, its fixed 490 client
// width, the plain-text label, the button row placed from HauteurMiseEnPage, the focus chain and
// centring on the screen.
TEST(DialogueFin, MiseEnPage)
{
    for (const QString& message : MESSAGES) {
        // The range-for binds a reference into the array, so &message - MESSAGES + 1 is the
        // 1-based index of the current message, for example 4 for the long one.
        SCOPED_TRACE(testing::Message() << "message " << &message - MESSAGES + 1);
        DialogueFin d(message);
        d.show();
        const bool montre = QTest::qWaitForWindowExposed(&d);
        EXPECT_TRUE(montre);
        // Geometry read from a window that was never exposed would only add noise, so the rest of
        // this iteration is skipped.
        if (!montre) continue;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Trivelle "));
        EXPECT_EQ(d.width(), 490) << "client width, whatever the message";
        EXPECT_EQ(d.Message()->textFormat(), Qt::PlainText);
        EXPECT_EQ(d.Message()->text(), message);
        EXPECT_LE(d.Message()->geometry().right(), 490) << "the message wraps inside the width";
        // h is the dialog's laid-out height; the button row and the outer height are both checked
        // against it.
        const int h = d.HauteurMiseEnPage();
        struct {
            ChoixFinPartie reponse;
            const char* texte;
            // gauche is the left x of each 140-wide button: 20, 170 and 320. Each button starts
            // 150 after the previous one, which leaves a 10 pixel gap, and the row ends at 460
            // inside the 490 width.
            int gauche;
        } const boutons[] = {{ChoixFinPartie::Continuer, "Continuer", 20},
                             {ChoixFinPartie::RechercheWeb, "Recherche WEB du mot", 170},
                             {ChoixFinPartie::Quitter, "Quitter", 320}};
        for (const auto& b : boutons) {
            SCOPED_TRACE(b.texte);
            QPushButton* bouton = d.Bouton(b.reponse);
            EXPECT_NE(bouton, nullptr);
            if (bouton == nullptr) continue;
            EXPECT_EQ(bouton->text(), QString::fromUtf8(b.texte));
            // Each button's top is 50 above the laid-out height and it is 25 tall. For h = 200 the
            // row spans y 150 to 174, which leaves 25 pixels below it.
            EXPECT_EQ(bouton->geometry(), QRect(b.gauche, h - 50, 140, 25));
            EXPECT_GE(bouton->geometry().top(), d.Message()->geometry().bottom()) << "below the message";
            EXPECT_LE(bouton->geometry().bottom(), d.height()) << "inside the client area";
        }
        // The focus chain runs Continuer, RechercheWeb, Quitter; the Tab and Backtab cases of the
        // Clavier test rely on this order.
        EXPECT_EQ(d.Bouton(ChoixFinPartie::Continuer)->nextInFocusChain(), d.Bouton(ChoixFinPartie::RechercheWeb));
        EXPECT_EQ(d.Bouton(ChoixFinPartie::RechercheWeb)->nextInFocusChain(), d.Bouton(ChoixFinPartie::Quitter));
        // Offscreen there is no frame: the outer height is the laid-out height + 20.
        EXPECT_EQ(d.frameGeometry().height(), h + 20);
        // Centred on the screen.
        const QPoint centre = d.screen()->geometry().center();
        // A tolerance of 1 absorbs the rounding of center() on odd sizes.
        EXPECT_NEAR(d.frameGeometry().center().x(), centre.x(), 1);
        EXPECT_NEAR(d.frameGeometry().center().y(), centre.y(), 1);
    }
}

// Each case sends its keys, in order, to the focus widget of the dialog opened by Demander and
// expects the answer given. Return, Enter and Space answer with the focused button. Tab, Backtab
// and the arrow keys move focus along the chain, and Escape is ignored.
TEST(DialogueFin, Clavier)
{
    struct {
        std::vector<Qt::Key> touches;
        ChoixFinPartie reponse;
    } const cas[] = {
        {{Qt::Key_Return}, ChoixFinPartie::Continuer},
        {{Qt::Key_Enter}, ChoixFinPartie::Continuer},
        {{Qt::Key_Space}, ChoixFinPartie::Continuer},
        {{Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return}, ChoixFinPartie::Continuer},   // Esc does nothing
        {{Qt::Key_Tab, Qt::Key_Return}, ChoixFinPartie::RechercheWeb},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}, ChoixFinPartie::Quitter},
        {{Qt::Key_Backtab, Qt::Key_Return}, ChoixFinPartie::Quitter},
        {{Qt::Key_Right, Qt::Key_Return}, ChoixFinPartie::RechercheWeb},
        {{Qt::Key_Right, Qt::Key_Left, Qt::Key_Return}, ChoixFinPartie::Continuer},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "keys " << testing::PrintToString(c.touches));
        // Value-initialised; it is always overwritten by the Demander call below.
        ChoixFinPartie reponse{};
        bool continuer_avait_le_focus = false;
        PendantLeModal([&](QWidget* modal) {
            auto* d = qobject_cast<DialogueFin*>(modal);
            ASSERT_NE(d, nullptr);
            // Read before any key is sent, so it records where focus starts.
            continuer_avait_le_focus = QApplication::focusWidget() == d->Bouton(ChoixFinPartie::Continuer);
            for (Qt::Key t : c.touches) {
                // Stops once a key has answered: later keys would go to whatever window holds
                // focus next.
                if (!d->isVisible()) break;
                QTest::keyClick(Focus(d), t);
            }
            if (d->isVisible()) d->done(0);   // a key that should have answered did not
        });
        // Demander blocks in the dialog's loop, where the hook armed just above presses the keys.
        reponse = DialogueFin::Demander(QStringLiteral("perdu"));
        EXPECT_TRUE(continuer_avait_le_focus);
        EXPECT_EQ(reponse, c.reponse) << "first key " << c.touches.front();
    }
}

// The dialog is shown modeless and activated by hand. Escape, which rejects a plain QDialog, must
// leave this one visible.
TEST(DialogueFin, EchapNeFermePas)
{
    DialogueFin d(QStringLiteral("x"));
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(Focus(&d), Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
}

// The dialog is closed through its window rather than a button; Demander must then return
// RechercheWeb.
TEST(DialogueFin, FermetureParLaFenetreRepondDeux)
{
    PendantLeModal([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(DialogueFin::Demander(QStringLiteral("gagné")), ChoixFinPartie::RechercheWeb);
}

TEST(DialogueFin, ClicSurChaqueBouton)
{
    // Each of the three answers is clicked once. This goes through PlateformeQt::DialogueFinPartie
    // rather than Demander, so the platform must hand back the clicked button's answer.
    for (ChoixFinPartie attendu : {ChoixFinPartie::Continuer, ChoixFinPartie::RechercheWeb, ChoixFinPartie::Quitter}) {
        SCOPED_TRACE(testing::PrintToString(attendu));
        PendantLeModal([attendu](QWidget* modal) {
            QTest::mouseClick(qobject_cast<DialogueFin*>(modal)->Bouton(attendu), Qt::LeftButton);
        });
        // A fresh platform is created each iteration, with no window set, after the hook is armed.
        PlateformeQt plateforme;
        EXPECT_EQ(plateforme.DialogueFinPartie(QStringLiteral("gagné")), attendu);
    }
}

// ---- Above the window they belong to ----------------------------------------------------------

// A shown window off the screen's centre, so that centring on it and on the screen differ.
class AuDessusDeLaFenetre : public testing::Test {
protected:
    // The window is placed at 60,40 with size 700x500, so its centre differs from the screen's.
    // DefinirFenetre then gives the platform this window as the parent for its dialogs.
    void SetUp() override
    {
        fenetre.resize(700, 500);
        fenetre.move(60, 40);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        plateforme.DefinirFenetre(&fenetre);
    }
    // The dialog's frame centred on the window's, to the pixel, once it has settled (its
    // frame known, then its place): waited for up to a deadline, never for a fixed time.
    void VerifierCentre(QWidget* dialogue)
    {
        // Waits until the frame geometry differs from the client geometry, that is until a frame
        // is known. Before that, the centre would be measured on the wrong rectangle.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogue->frameGeometry() != dialogue->geometry(); }));
        // ecart is the Manhattan distance between the two frame centres. The limit of 2 allows one
        // pixel of rounding on each axis.
        const auto ecart = [&] {
            return (dialogue->frameGeometry().center() - fenetre.frameGeometry().center()).manhattanLength();
        };
        (void)QTest::qWaitFor([&] { return ecart() <= 2; }, 5000);   // the assertion below says why
        EXPECT_LE(ecart(), 2) << testing::PrintToString(dialogue->frameGeometry()) << " over "
                              << testing::PrintToString(fenetre.frameGeometry());
    }
    // Members are destroyed in reverse order, so plateforme goes before the window it was given.
    QWidget fenetre;
    PlateformeQt plateforme;
};

// Every kind of box and dialog the platform opens must have fenetre as its parent. All of them
// except the file dialog must also be centred on fenetre.
TEST_F(AuDessusDeLaFenetre, BoitesEtDialogues)
{
    struct {
        const char* nom;
        std::function<void()> ouvrir;
    } const cas[] = {
        {"Confirmation", [&] { plateforme.Confirmer(QStringLiteral("  Quitter ?\n")); }},
        {"Erreur", [&] { plateforme.BoiteErreur(QStringLiteral("x")); }},
        {"Information", [&] { plateforme.Information(QStringLiteral("x")); }},
        {"ErreurNonInterceptee", [&] { plateforme.ErreurNonInterceptee(QStringLiteral("x.")); }},
        {"DialogueFinPartie", [&] { plateforme.DialogueFinPartie(QStringLiteral("gagné")); }},
        {"ChoisirCouleur",
         [&] {
             // An empty list of custom colours; only the dialog's parent and placement matter in
             // this case.
             std::vector<QColor> personnalisees;
             plateforme.ChoisirCouleur(Qt::black, personnalisees);
         }},
        {"ChoisirFichier", [&] { plateforme.ChoisirFichier(DemandeOuverture{}); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QWidget* parent = nullptr;
        PendantLeModal([&](QWidget* modal) {
            parent = modal->parentWidget();
            // For a QFileDialog only the parent is checked.
            if (!qobject_cast<QFileDialog*>(modal)) VerifierCentre(modal);
            // done(0) closes any of these dialogs. Its result is ignored because this test reads
            // only the parent.
            qobject_cast<QDialog*>(modal)->done(0);
        });
        c.ouvrir();
        // parent stays nullptr when no modal showed, so this check fails in that case as well.
        EXPECT_EQ(parent, &fenetre) << c.nom;
    }
}

TEST_F(AuDessusDeLaFenetre, LegendeEntiere)
{
    // A short question leaves the box narrow: it is still wide enough for its caption,
    // the window's buttons and the window manager's margins.
    int largeur = 0, legende = 0;
    // legende is the width of the caption in bold. The box's frame must be at least 150 wider, so
    // a 90-pixel caption needs a frame of 240 or more.
    PendantLeModal([&](QWidget* modal) {
        largeur = modal->frameGeometry().width();
        QFont gras = modal->font();
        gras.setBold(true);
        legende = QFontMetrics(gras).horizontalAdvance(modal->windowTitle());
        qobject_cast<QDialog*>(modal)->done(0);
    });
    plateforme.Confirmer(QStringLiteral("  Quitter ?\n"));
    EXPECT_GE(largeur, legende + 150);
}

// cadre is the frame height of the shown window minus its client height.
TEST_F(AuDessusDeLaFenetre, HauteurAvantLeCadreDuDialogue)
{
    // Before the dialog's own frame is known, its window's frame stands for it: the
    // outer height is H + 20 from the first show.
    const int cadre = fenetre.frameGeometry().height() - fenetre.geometry().height();
    ASSERT_GT(cadre, 0) << "the offscreen platform frames its windows";
    DialogueFin d(QStringLiteral("gagné"), &fenetre);
    // Checked before show(), while the dialog's own frame is still unknown: adding the parent's
    // frame must already give H + 20.
    EXPECT_EQ(d.height() + cadre, d.HauteurMiseEnPage() + 20);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.frameGeometry().height(), d.HauteurMiseEnPage() + 20);
}

// ---- The message boxes of the real platform --------------------------------------------------

QPushButton* BoutonNomme(QWidget* boite, const QString& texte)
{
    // Returns the first push button whose text matches exactly, mnemonic ampersand included, or
    // nullptr when none does.
    for (auto* b : boite->findChildren<QPushButton*>())
        if (b->text() == texte) return b;
    return nullptr;
}

// Each gesture answers the same confirmation. Enter gives Oui through the default button, Escape
// and the Non button give Non, and closing the window gives Fermee.
TEST(PlateformeQt, Confirmation)
{
    struct {
        const char* geste;
        std::function<void(QMessageBox*)> faire;
        ReponseConfirmation reponse;
    } const cas[] = {
        {"Enter", [](QMessageBox* b) { QTest::keyClick(Focus(b), Qt::Key_Return); }, ReponseConfirmation::Oui},
        {"Esc", [](QMessageBox* b) { QTest::keyClick(Focus(b), Qt::Key_Escape); }, ReponseConfirmation::Non},
        {"&Non", [](QMessageBox* b) { BoutonNomme(b, QStringLiteral("&Non"))->click(); }, ReponseConfirmation::Non},
        {"&Oui", [](QMessageBox* b) { BoutonNomme(b, QStringLiteral("&Oui"))->click(); }, ReponseConfirmation::Oui},
        {"close", [](QMessageBox* b) { b->close(); }, ReponseConfirmation::Fermee},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.geste);
        // The box is checked the same way for every gesture before the gesture is made.
        PendantLeModal([&](QWidget* modal) {
            auto* boite = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(boite, nullptr);
            EXPECT_EQ(boite->windowTitle(), QStringLiteral("Confirmation"));
            EXPECT_EQ(boite->icon(), QMessageBox::Question);
            EXPECT_EQ(boite->textFormat(), Qt::PlainText);
            // The text is the argument verbatim, spaces, tags and trailing newline included,
            // because the box shows plain text.
            EXPECT_EQ(boite->text(), QStringLiteral("  Quitter ? <b>x</b>\n"));
            EXPECT_EQ(boite->buttons().size(), 2);
            EXPECT_NE(BoutonNomme(boite, QStringLiteral("&Oui")), nullptr);
            // Oui being the default button is what makes Enter answer Oui.
            EXPECT_EQ(boite->defaultButton(), BoutonNomme(boite, QStringLiteral("&Oui")));
            c.faire(boite);
        });
        PlateformeQt plateforme;
        EXPECT_EQ(plateforme.Confirmer(QStringLiteral("  Quitter ? <b>x</b>\n")), c.reponse) << c.geste;
    }
}

// The error box has a single Oui button. Escape must leave it open, and Return then closes it so
// that BoiteErreur returns.
TEST(PlateformeQt, ErreurSansEchap)
{
    bool encore_ouverte_apres_echap = false;
    PendantLeModal([&](QWidget* modal) {
        auto* boite = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(boite, nullptr);
        EXPECT_EQ(boite->windowTitle(), QStringLiteral("Erreur"));
        EXPECT_EQ(boite->icon(), QMessageBox::Critical);
        EXPECT_EQ(boite->textFormat(), Qt::PlainText);
        ASSERT_EQ(boite->buttons().size(), 1);
        EXPECT_EQ(boite->buttons().first()->text(), QStringLiteral("&Oui"));
        QTest::keyClick(Focus(boite), Qt::Key_Escape);
        // Read between the two keys; the Return that follows ends the box.
        encore_ouverte_apres_echap = boite->isVisible();
        QTest::keyClick(Focus(boite), Qt::Key_Return);
    });
    PlateformeQt plateforme;
    plateforme.BoiteErreur(QStringLiteral("<i>mot</i> en minuscule"));
    EXPECT_TRUE(encore_ouverte_apres_echap);
}

TEST(PlateformeQt, ErreurNonInterceptee)
{
    // The application name is saved and set here because the box's title is expected to be that
    // name. It is restored after the call so other tests see the name as before.
    const QString nom_avant = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Trivelle"));
    QString titre, texte;
    PendantLeModal([&](QWidget* modal) {
        auto* boite = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(boite, nullptr);
        titre = boite->windowTitle();
        texte = boite->text();
        EXPECT_EQ(boite->textFormat(), Qt::PlainText);
        QTest::keyClick(Focus(boite), Qt::Key_Return);
    });
    PlateformeQt plateforme;
    plateforme.ErreurNonInterceptee(QStringLiteral("'x' n'est pas une valeur entière correcte."));
    QApplication::setApplicationName(nom_avant);
    EXPECT_EQ(titre, QStringLiteral("Trivelle"));
    EXPECT_EQ(texte, QStringLiteral("'x' n'est pas une valeur entière correcte."));
}

// Nine custom colours go in. The dialog must start on the initial colour and show them in slots 0
// to 8. OK must return the chosen colour and append the edited slot 9. Cancel must return nullopt
// and leave the vector untouched.
TEST(PlateformeQt, CouleursPersonnalisees)
{
    const std::vector<QColor> neuf = {{232, 232, 208},
                                      {215, 255, 215},
                                      {0, 0, 255},
                                      {0, 255, 0},
                                      {255, 246, 176},
                                      {232, 208, 232},
                                      {208, 232, 232},
                                      {215, 215, 255},
                                      {255, 215, 215}};
    struct {
        bool ok;
    } const cas[] = {{true}, {false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ok ? "OK" : "cancelled");
        std::vector<QColor> personnalisees = neuf;
        QColor initiale_vue;
        std::vector<QColor> montrees;
        PendantLeModal([&](QWidget* modal) {
            auto* d = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(d, nullptr);
            initiale_vue = d->currentColor();
            // QColorDialog's custom colours are static and shared by every colour dialog, so
            // reading slots 0 to 8 shows what the platform loaded.
            for (int i = 0; i < 9; ++i) montrees.push_back(QColorDialog::customColor(i));
            QColorDialog::setCustomColor(9, QColor(1, 2, 3));   // the player edits a slot
            d->setCurrentColor(QColor(10, 20, 30));
            c.ok ? d->accept() : d->reject();
        });
        PlateformeQt plateforme;
        const std::optional<QColor> choisie = plateforme.ChoisirCouleur(QColor(0, 0, 0), personnalisees);
        EXPECT_EQ(initiale_vue, QColor(0, 0, 0));
        EXPECT_EQ(montrees, neuf);
        if (c.ok) {
            EXPECT_EQ(choisie, QColor(10, 20, 30));
            // At least ten entries are expected: the nine given plus slot 9. The check on the next
            // line skips the indexing when there are fewer.
            EXPECT_GE(personnalisees.size(), 10u);
            if (personnalisees.size() < 10u) continue;
            EXPECT_EQ(std::vector<QColor>(personnalisees.begin(), personnalisees.begin() + 9), neuf);
            EXPECT_EQ(personnalisees[9], QColor(1, 2, 3)) << "kept for the rest of the run";
        } else {
            EXPECT_EQ(choisie, std::nullopt);
            EXPECT_EQ(personnalisees, neuf) << "Cancel forgets the edits";
        }
    }
}

// The file dialog must open with the given title, filter 1 selected and the temp folder shown. A
// name that does not exist is refused, an existing one is accepted, and a second call that is
// rejected gives nullopt.
TEST(PlateformeQt, OuvertureDeFichier)
{
    DemandeOuverture demande;
    demande.titre = QStringLiteral("fichier source des mots");
    demande.dossier_initial = QDir::tempPath();
    demande.filtres = QStringList{QStringLiteral("Listes de mots (*liste*.*)"), QStringLiteral(" tous (*.*)")};
    demande.filtre = 1;
    const QString absent = QDir::tempPath() + QStringLiteral("/absente liste #1.txt");
    // Removed first, so the absent file really is missing whatever an earlier run left behind.
    QFile::remove(absent);
    const QString presente = QDir::tempPath() + QStringLiteral("/présente liste #1.txt");
    {
        // The file is closed at the end of the block, so it exists on disk before the dialog lists
        // the folder.
        QFile f(presente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("chat;félin\r\n");
    }
    bool refusee = false;
    PendantLeModal([&](QWidget* modal) {
        auto* d = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), demande.titre);
        ASSERT_EQ(d->nameFilters().size(), 2);
        EXPECT_EQ(d->selectedNameFilter(), d->nameFilters()[1]);
        // Compared without surrounding spaces, since the given filter " tous (*.*)" starts with
        // one.
        EXPECT_EQ(d->selectedNameFilter().trimmed(), demande.filtres[1].trimmed());
        EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(QDir::tempPath()).canonicalPath());
        // The player types the name of a file that does not exist: the dialog says so in a
        // box of its own and stays open.
        auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // The name field is found by its object name; the test types into it as a player would.
        ASSERT_NE(nom, nullptr);
        nom->setText(QFileInfo(absent).fileName());
        // accept() opens the warning in a nested loop of its own, so this closer must be queued
        // before that call. It waits until some other modal replaces d. If that modal is a
        // QMessageBox, it records the refusal and closes it.
        QTimer::singleShot(0, [&refusee, d] {
            if (!QTest::qWaitFor([d] { return QApplication::activeModalWidget() != d; }, 20000)) return;
            if (auto* avertissement = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                refusee = true;
                avertissement->done(0);
            }
        });
        // With a name that does not exist, accept() shows the warning and returns without closing
        // the dialog.
        static_cast<QDialog*>(d)->accept();
        EXPECT_TRUE(d->isVisible()) << "a missing file was accepted";
        // Then an existing one.
        nom->setText(QFileInfo(presente).fileName());
        static_cast<QDialog*>(d)->accept();
    });
    PlateformeQt plateforme;
    const std::optional<ChoixFichier> choix = plateforme.ChoisirFichier(demande);
    // Removed before any assertion, so a failing ASSERT does not leave the file behind.
    QFile::remove(presente);
    EXPECT_TRUE(refusee);
    ASSERT_TRUE(choix.has_value());
    EXPECT_EQ(QFileInfo(choix->chemin).fileName(), QStringLiteral("présente liste #1.txt"));
    // filtre is the index of the selected filter, here the second one.
    EXPECT_EQ(choix->filtre, 1);

    // The same request is made again; rejecting the dialog must give nullopt.
    PendantLeModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(plateforme.ChoisirFichier(demande), std::nullopt);
}

// A failure box shows the message together with a read-only, preselected field holding the address
// and a Copier button that puts it on the clipboard. With an empty address the box shows the text
// alone.
TEST(PlateformeQt, EchecDUnProgrammeExterieur)
{
    const QString message = QStringLiteral("Aucun navigateur web n'a pu être ouvert.\nCopiez cette adresse :");
    const QString adresse = QStringLiteral("https://www.google.com/search?q=d%C3%A9finition%20pomme%20de%20terre");
    // The clipboard is cleared first, so the final check proves that the Copier click filled it.
    QGuiApplication::clipboard()->clear();
    bool vue = false;
    PendantLeModal([&](QWidget* modal) {
        vue = true;
        EXPECT_EQ(modal->windowTitle(), QApplication::applicationDisplayName());
        bool texte_montre = false;
        // Passes if any label holds exactly the message.
        for (const QLabel* l : modal->findChildren<QLabel*>()) texte_montre |= l->text() == message;
        EXPECT_TRUE(texte_montre);
        // The address waits selected in a field that can be copied from but not changed.
        auto* champ = modal->findChild<QLineEdit*>(QStringLiteral("a_copier"));
        ASSERT_NE(champ, nullptr);
        EXPECT_TRUE(champ->isReadOnly());
        EXPECT_EQ(champ->text(), adresse);
        EXPECT_EQ(champ->selectedText(), adresse);
        // Focus starts in the field, so the preselected address is what a copy shortcut takes.
        EXPECT_EQ(QApplication::focusWidget(), champ);
        QPushButton* copier = nullptr;
        for (auto* b : modal->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Copier")) copier = b;
        ASSERT_NE(copier, nullptr);
        copier->click();
        QTest::keyClick(Focus(modal), Qt::Key_Return);   // OK, the default button
    });
    PlateformeQt plateforme;
    plateforme.SignalerEchec(message, adresse);
    EXPECT_TRUE(vue);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), adresse);

    // Nothing to copy: the text alone.
    bool sans_champ = false;
    PendantLeModal([&](QWidget* modal) {
        sans_champ = modal->findChildren<QLineEdit*>().isEmpty();
        // Escape closes this box.
        QTest::keyClick(Focus(modal), Qt::Key_Escape);
    });
    plateforme.SignalerEchec(message, QString());
    EXPECT_TRUE(sans_champ);
}

}   // namespace
