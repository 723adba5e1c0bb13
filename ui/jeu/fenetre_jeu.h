// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window. It owns its controls, the 26 letter panels, the game's flow (a
// DeroulementJeu: the state of the current game, the loaded word list, the draws and the
// review) and the run's files (a SessionFichiers). It shows what the flow says and hands it
// what the player does. Every handler takes the object that started it (the sender)
// explicitly and hands it on.
//
// Its controls and its state are private. The program reaches it through the handlers and
// the few functions below; the tests find a control by its object name, which is its role
// ("bandeau", "historique", the letter panels "lettre_A" to "lettre_Z"), as
// tests/ui/controles_fenetre.h does.
//
// Where the code is (ui/jeu/):
//   fenetre_jeu.cpp            the controls built from the design table (disposition.*) and
//                              given to the layout, the letter panels, texts and looks, the
//                              end-of-game dialog and the web lookup
//   mise_en_page.*             the layout: the design at the window's size, the centred
//                              labels, the window on its screen
//   actions_jeu.*              the commands, one QAction each: menu, keys, tooltips, Aide
//   fenetre_jeu_commandes.cpp  the controls' events wired to the handlers, start-up, play,
//                              the commands, closing, the window's own events; what is saved
//                              and when is data/session_fichiers.*, the game's flow
//                              data/deroulement_jeu.*, which the handlers call
//   fenetre_jeu_revision.cpp   the review's status and the menu's rows
//   fenetre_jeu_clavier.cpp    keyboard order, the keys the window takes before any control
//   fenetre_jeu_atelier.cpp    the list workshop opened, and the list reloaded when it saves it

#include <QColor>
#include <QPushButton>
#include <QWidget>
#include <QKeySequence>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/deroulement_jeu.h"
#include "data/liste_mots.h"
#include "data/parametres.h"
#include "data/revision.h"
#include "data/session_fichiers.h"
#include "rules/partie.h"
#include "ui/commun/controles.h"
#include "ui/jeu/disposition.h"
#include "ui/jeu/mise_en_page.h"
#include "ui/plateforme/plateforme.h"
#include "ui/plateforme/plateforme_fenetre.h"

class ActionsJeu;
struct CommandeJeu;
class FenetreAide;
class FenetreAPropos;
class FenetreAtelier;
class FenetreResultats;
class QLabel;
class QMenu;
class NavigationAlphabet;
class QKeyEvent;

class FenetreJeu : public QWidget {
    Q_OBJECT
public:
    // session: the program's files (where the settings, the history and the lists are
    // read and written), its data folder already chosen by whoever starts the window
    // (ui/programme.h); unchosen, the files are the program folder's.
    FenetreJeu(Plateforme& plateforme, SessionFichiers session, QWidget* parent = nullptr);
    ~FenetreJeu() override;

    // ---- Start-up and shutdown, as the program runs them ---------------------------------
    // The folder of the settings and the history, as the session was handed over.
    const std::string& DossierDonnees() const { return session_.DossierDonnees(); }
    void Demarrer(QObject* sender);
    // Another start of the game on the same folder asked for this window: it comes forward.
    void VenirAuPremierPlan();
    // The desktop session or the program ends while the window is open: the close steps
    // run once, without any question.
    void FinDeSession();
    // An ending signal (a shutdown, a kill, Ctrl+C): the same steps, and no box at all,
    // since nobody may be there to answer it; a failure goes to the standard error.
    void FinParSignal();

    // Runs one handler at the event boundary: the outermost call catches what the
    // handler throws and shows it in the platform's error box; nested calls let it
    // through, so an error stops the whole chain as the original did.
    void Proteger(const std::function<void()>& gestionnaire);
    Plateforme& plateforme() { return plateforme_; }

    // ---- Handlers that tests and other windows run directly ------------------------------
    void JouerPanneau(QObject* sender);               // a letter panel: plays its letter
    void NouveauMot(QObject* sender);                 // a new game
    void RechercherSurLeWeb(QObject* sender);         // the web lookup of the word in Etat().mot_web
    void RechercherMotDeLaLigne(QObject* sender);     // the lookup of the history line's word
    void AfficherListeDansEditeur(QObject* sender);   // the list in the text editor
    // The lookup of a word read from the history, as a double click on its line runs it:
    // mot_web := mot, then the web lookup with that sender (the pane: with the question).
    void RechercherMotDeLHistorique(const std::string& mot, QObject* sender);
    // The definition option, "à la fin", "indice" or "dès le début" (rules/options.h): a
    // change applies from the next game and reaches the settings file at once, as a click
    // on its group does. ModeDefinition is the option as chosen; the game in progress keeps
    // the rule it was set up with (Etat().indice_definition).
    void DefinirModeDefinition(int indice_definition);
    int ModeDefinition() const;
    // The hint (Ctrl+I, the "Indice" button): the definition now, for one try, in a game
    // set up under "indice"; otherwise a plain sentence says why not. The keyboard stays on
    // the alphabet.
    void Indice(QObject* sender);
    // "Mes résultats": the player's figures, counted from the history pane. Ctrl+R and the
    // pane's context menu open the window, or bring it forward; one for the run, non-modal.
    void AfficherResultats(QObject* sender);
    FenetreResultats* Resultats() const { return resultats_; }   // nullptr until opened
    // "À propos de Trivelle" and "Aide" (F1): windows of their own over this one, one each
    // for the run, non-modal; opened, or brought forward, at the window's scale. The help
    // shows the files of this run as they are when it is asked for.
    void AfficherAPropos(QObject* sender);
    void AfficherAide(QObject* sender);
    FenetreAPropos* APropos() const { return a_propos_; }   // nullptr until opened
    FenetreAide* Aide() const { return aide_; }             // nullptr until opened

    // "Atelier de listes" (ui/atelier.h): Ctrl+L opens it on the list in play, or brings it
    // forward; one for the run, non-modal. When it saves the list in play, the list is
    // loaded again and a new game starts, as after a list choice.
    void AfficherAtelier(QObject* sender);
    FenetreAtelier* Atelier() const { return atelier_; }   // nullptr until opened

    // ---- "Réviser" and the menu (ui/fenetre_revision.cpp) --------------------------------
    // Ctrl+E: a review starts at once on the due words of the list (the game in progress
    // given up, as "changer de mot" does), or a box says there is none and nothing changes.
    void Reviser(QObject* sender);
    bool RevisionEnCours() const { return flux_.RevisionEnCours(); }
    // "Mêler les révisions au jeu": one draw in four is a due word of the list. Stored at once.
    void DefinirMelerRevisions(bool meler);
    bool MelerRevisions() const { return flux_.MelerRevisions(); }
    // The queue as the history pane stands, kept up game after game.
    const SuiviRevision& Revision() { return flux_.Revision(); }
    // Every command of the game, one row each, in the menu's order: its text, shortcut,
    // explanation for Aide, what it runs, and the control whose tooltip shows its key
    // (ui/jeu/actions_jeu.h). The window makes one action of each, which the menu, the
    // keyboard, the tooltips and Aide share. Add a command by adding a row here.
    std::vector<CommandeJeu> CommandesDuMenu();
    // The actions, made with the window; the menu and its button come with the start-up.
    const ActionsJeu& Actions() const { return *actions_; }
    QMenu* Menu() const { return menu_; }   // nullptr before the start-up

    // ---- Steps of the display, each as the handlers run it -------------------------------
    void PremiersAspects();        // first group of start-up looks
    void DeuxiemesAspects();       // second group of start-up looks
    void CreerAlphabet();          // the 26 letter panels, made anew
    void CasseAlphabet();          // the letters in the list's case
    void ReinitialiserLettres();   // every letter playable again
    void AfficherTitre();
    void CentrerEtiquette(Etiquette* label) { mise_en_page_.Centrer(label); }   // MiseEnPage::Centrer
    void AfficherPartie();   // the game's figures, mask and wrong letters

    // ---- The design at the window's size ------------------------------------------------
    // The window's layout (ui/jeu/mise_en_page.h): every control's place and font, the
    // upright design, the window sized and placed on a screen.
    MiseEnPage& Page() { return mise_en_page_; }
    const MiseEnPage& Page() const { return mise_en_page_; }
    // The one mapping from design coordinates to the window's, for the client area's
    // current size and the design shown (MiseEnPage::EchelleCourante).
    Echelle EchelleCourante() const { return mise_en_page_.EchelleCourante(); }

    // Window background as the platform's colour value (red in the low byte; negative
    // values are system colours). credit follows it, and so does bandeau (the banner)
    // until the first game of the run has ended.
    void DefinirCouleurFond(int32_t couleur);
    int32_t CouleurFond() const { return couleur_fond_; }
    bool BandeauSuitFond() const { return bandeau_suit_fond; }
    void DefinirBandeauSuitFond(bool suit) { bandeau_suit_fond = suit; }

    // ---- What the window holds, read-only ------------------------------------------------
    const EtatPartie& Etat() const { return flux_.Etat(); }
    const ListeMots& Liste() const { return flux_.Liste(); }
    // The list in play, and the history's state, as the files of this run hold them.
    const std::string& DossierListe() const { return session_.DossierListe(); }
    const std::string& NomListe() const { return session_.NomListe(); }
    const std::string& CheminListe() const { return session_.CheminListe(); }
    // The history file existed but could not be read: it must not be written over.
    bool HistoriqueIllisible() const { return session_.HistoriqueIllisible(); }
    // The colour dialog's custom colours for this run.
    const std::vector<QColor>& CouleursPersonnalisees() const { return couleurs_personnalisees; }
    // The history pane: one line per game ended, saved as each game ends.
    Memo& Historique() { return *historique_; }

    // A game's state or a list's place put in as they are, without a game played or a list
    // loaded: for the tests and the preview tool that show one directly.
    void DefinirEtat(EtatPartie etat_partie) { flux_.DefinirEtat(std::move(etat_partie)); }
    void DefinirListe(std::string dossier, std::string nom)
    {
        session_.DefinirListe(std::move(dossier), std::move(nom));
    }

    // ---- Keyboard ----------------------------------------------------------------------
    // Where play goes on: the alphabet takes the keyboard at start-up, after every box or
    // dialog, and when Esc leaves the history pane.
    void RendreFocusAlphabet();

signals:
    // The window came forward for another start of the game (the tests' witness).
    void VenueAuPremierPlan();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;   // key preview
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;   // the design at the new size
    void showEvent(QShowEvent* evenement) override;       // placement once the frame is known

private:
    // ---- Controls, under their role names -----------------------------------------
    Etiquette* titre_;                     // the title, "TRIVELLE" or "trivelle" after the list's case
    Etiquette* masque_;                    // the word to find, its letters not yet found as "_"
    Etiquette* mot_secret_;                // the word itself, shown while Ctrl+F12 is held
    Etiquette* mot_sans_accents_;          // the word without accents, shown while Ctrl+F12 is held
    Etiquette* essais_restants_;           // attempts left in this game
    Etiquette* lettres_incorrectes_;       // "Lettres incorrectes : " and the wrong letters played
    Etiquette* bandeau_;                   // the banner: the game just won or lost, with its word
    Etiquette* nombre_reussis_;            // letters played that are in the word, this game
    Etiquette* nombre_rates_;              // letters played that are not, this game
    Etiquette* legende_reussis_;           // caption "réussis : " beside nombre_reussis
    Etiquette* legende_rates_;             // caption "ratés : " beside nombre_rates
    Etiquette* legende_essais_;            // caption "essais restants : " beside essais_restants
    QPushButton* bouton_liste_;            // "Sélectionner une liste de mots": the open dialog
    Etiquette* credit_;                    // the credit line at the bottom right, on the window's colour
    Etiquette* nombre_mots_;               // how many words the list holds
    Etiquette* nombre_lettres_;            // how many letters the word has
    Etiquette* liste_courante_;            // the current list's file name
    Etiquette* texte_definition_;          // the word's definition, shown once the game has ended
    Etiquette* legende_liste_;             // caption "liste de mots =>" before liste_courante
    Etiquette* aide_historique_;           // hint under the history: a double click on a word looks it up on the web
    Etiquette* aide_couleur_;              // hint: a double click on the window changes its colour
    Panneau* bouton_changer_mot_;          // "changer de mot": a new game
    Panneau* alphabet_;                    // holds the 26 letter panels
    Memo* historique_;                     // the history pane, one line per game ended
    GroupeRadio* groupe_longueur_;         // the length of the words drawn
    GroupeRadio* groupe_essais_;           // the number of attempts of a game
    QPushButton* bouton_effacer_;          // "effacer les résultats": clears the history
    QPushButton* bouton_afficher_liste_;   // "Afficher les mots de la liste": the list in an editor
    QPushButton* bouton_quitter_;          // "Quitter"
    QPushButton* bouton_web_;              // the web lookup of the last word's definition
    Panneau* panneau_attente_;             // "patienter, lecture de la liste ..." while a list loads
    QPushButton* bouton_indice_;           // "Indice": the definition for one try, in games that offer it
    GroupeRadio* groupe_definition_;       // when the definition shows: at the end, as a hint, from the start
    std::array<Panneau*, NB_PANNEAUX_LETTRES> lettres_{};   // A to Z, from CreerAlphabet

    // The colour dialog's state for this run: custom colours and the last colour chosen.
    std::vector<QColor> couleurs_personnalisees;
    QColor derniere_couleur_choisie{0, 0, 0};
    // The open dialog's state for this run: last filter and file confirmed with OK.
    int filtre_ouverture = 0;
    QString dernier_fichier_ouvert;

    // ---- State for the whole run ----------------------------------------------------
    // The game, the list in play, the options' effect on the next game, the draws and the
    // review: the window only shows them.
    DeroulementJeu flux_;

    // bandeau takes the window's colour until the first game of the run has ended.
    bool bandeau_suit_fond = true;

    // ---- Handlers the controls' events run ---------------------------------------------
    void ChangerLongueurMots(QObject* sender);
    void ChangerNombreEssais(QObject* sender);
    void ChangerModeDefinition(QObject* sender);
    // The definition on screen for the rest of the game, read by a screen reader as it
    // appears; hidden again by the next game.
    void MontrerDefinition();
    void ChoisirListe(QObject* sender);
    void EffacerResultats(QObject* sender);
    void QuitterLeJeu(QObject* sender);
    void ChoisirCouleurFond(QObject* sender);
    void ClicSurLeFond(QObject* sender);
    void ToucheEnfoncee(QObject* sender, int touche, Qt::KeyboardModifiers etat_touches);
    void ToucheRelachee(QObject* sender, int touche, Qt::KeyboardModifiers etat_touches);
    // Returns false when the window must stay open (the history could not be saved and
    // the player chose to stay).
    bool Fermer(QObject* sender);
    ChoixFinPartie DialogueFinPartie(const std::string& message);

    void ConstruireControles();                            // the design of the window, before Demarrer
    void RelierEvenements();                               // controls' events -> handlers, through Proteger
    void ChargerListeFenetre(const std::string& chemin);   // the window side of a load
    void RelierPanneauxLettres();               // letter panels -> JouerPanneau, once CreerAlphabet made them
    void RelierEnregistrementDesNotes();        // the pane's typing -> its file, a moment after the last key
    void AfficherNomListe();                    // liste_courante := the list's name
    bool EtapesFermeture(bool peut_demander);   // false: the player keeps the window open
    void ReprendreFichiersDuProgramme();        // the program folder's files into the player's, once
    // A change of option, colour or list reaches the settings file at once, in the same
    // one atomic write as the close; nothing during the start-up.
    void EnregistrerParametresModifies();
    void SauverTousParametres();                       // the five settings as they stand, in one write
    OptionsEnregistrees OptionsCourantes() const;      // the options as the window shows them
    void EnregistrerHistorique();                      // the pane to its file as a game ends
    void SignalerErreur(const std::string& message);   // the error box, or stderr on a signal
    void AucunePartie();                               // no entry in the list: no game, the alphabet disabled
    void MontrerMessageEnAttente();                    // a message of the start-up, once the window shows
    void PreparerClavier();                            // keyboard stops, shortcuts, the alphabet's mark
    // The keys the window takes before any control: a typed letter plays its panel unless
    // the history pane has the keyboard, and Esc there hands the keyboard back to the
    // alphabet. True when the key was taken (a letter already played included).
    bool ToucheDeJeu(QWidget* cible, const QKeyEvent& touche);

    FenetreResultats* resultats_ = nullptr;   // a child window of this one
    FenetreAPropos* a_propos_ = nullptr;      // likewise
    FenetreAide* aide_ = nullptr;             // likewise
    FenetreAtelier* atelier_ = nullptr;       // likewise

    // ---- "Réviser" and the menu -------------------------------------------------------
    QPushButton* bouton_menu_ = nullptr;   // top right: every command, F10
    QLabel* etat_revision_ = nullptr;      // "Révision : 3 mots" while a review is on
    QMenu* menu_ = nullptr;
    ActionsJeu* actions_ = nullptr;   // made by PreparerClavier, a child of the window
    CommandeJeu OuvertureDuMenu();    // F10: the menu, opened under its button
    void PreparerMenu();              // at start-up: the menu button, its menu, the status
    // The next game's word, the review's or the list's draw, with its definition rule; the
    // review's status and its end shown as the draw says.
    DeroulementJeu::Tirage TirerPartie();
    void AfficherEtatRevision(int restants);
    PlateformeFenetre plateforme_fenetre_;
    Plateforme& plateforme_;
    NavigationAlphabet* navigation_alphabet_ = nullptr;
    // The files of this run, and the rules that keep them: where they live, when they are saved.
    SessionFichiers session_;
    int32_t couleur_fond_ = 0;
    int profondeur_gestionnaire_ = 0;
    bool fermeture_faite_ = false;
    // Every control's place and font, from the design table and the controls added after it.
    MiseEnPage mise_en_page_{*this};
    bool sans_boite_ = false;          // ending on a signal: errors to the standard error
    std::string message_en_attente_;   // said once the window shows (Windows-1252)
    // The key event being previewed, to tell its climb through the parents from a new key.
    struct {
        const QEvent* evenement = nullptr;
        int type = 0;
        int touche = 0;
        const QWidget* parent_suivant = nullptr;
    } cle_en_cours_;
};
