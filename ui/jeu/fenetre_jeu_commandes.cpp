// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's behaviour: start-up, play, commands and closing. Every handler takes the
// object that started its chain and hands it on; the event wiring runs each one through
// Proteger, so nothing a handler throws ever reaches Qt's event loop.

#include "ui/jeu/fenetre_jeu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSessionManager>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "data/fichiers.h"
#include "data/historique.h"
#include "data/liste_mots.h"
#include "data/parametres.h"
#include "data/session_fichiers.h"
#include "rules/cp1252.h"
#include "rules/options.h"
#include "rules/partie.h"
#include "rules/texte.h"
#include "ui/aide/a_propos.h"
#include "ui/aide/aide.h"
#include "ui/atelier/atelier.h"
#include "ui/jeu/actions_jeu.h"
#include "ui/jeu/disposition.h"
#include "ui/commun/premier_plan.h"
#include "ui/plateforme/plateforme_qt.h"
#include "ui/resultats/resultats.h"
#include "ui/commun/texte_qt.h"

namespace {

// Texts of the commands, in Windows-1252 like every text of the game.
const std::string TITRE_OUVERTURE = "fichier source des mots";
const std::string FILTRE_LISTES = "Listes de mots (*liste*.*)";
const std::string FILTRE_TOUS = " tous (*.*)";
const std::string QUESTION_EFFACER = "  Effacer le contenu du mémo ?\n"_w;
const std::string QUESTION_QUITTER = "  Quitter ?\n";
const std::string QUESTION_SANS_HISTORIQUE = "Quitter sans enregistrer l'historique ?";
const std::string LISTE_INTROUVABLE_DEBUT = "La liste « "_w;
const std::string LISTE_INTROUVABLE_FIN = " » est introuvable : choisissez une autre liste."_w;
const std::string AUCUNE_LISTE = "Aucune liste n'est choisie : choisissez une liste.";
const std::string ENTREE_RESULTATS = "Statistiques…"_w;   // the history pane's context menu

constexpr int PAUSE_CHANGER_MOT_MS = 250;

// The error box's text: a full stop is added after any last character whose code lies
// above that of ".", as the platform's own box did.
QString MessageAvecPoint(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return VersQString(message);
}

}   // namespace

// ---- Wiring ------------------------------------------------------------------------------

void FenetreJeu::RelierEvenements()
{
    bouton_changer_mot_->surClic = [this](Panneau* p) { Proteger([this, p] { NouveauMot(p); }); };
    // The letter panels are wired by CreerAlphabet, which makes them at start-up.

    // The flow starts from the options as the design shows them; each change follows.
    flux_.DefinirLongueur(groupe_longueur_->ItemIndex());
    flux_.DefinirEssais(groupe_essais_->ItemIndex());
    flux_.ChoisirModeDefinition(groupe_definition_->ItemIndex());
    groupe_longueur_->surChangement = [this] { Proteger([this] { ChangerLongueurMots(groupe_longueur_); }); };
    groupe_essais_->surChangement = [this] { Proteger([this] { ChangerNombreEssais(groupe_essais_); }); };
    groupe_definition_->surChangement = [this] { Proteger([this] { ChangerModeDefinition(groupe_definition_); }); };
    historique_->surDoubleClic = [this] { Proteger([this] { RechercherMotDeLaLigne(historique_); }); };
    historique_->surMenuContextuel = [this](QMenu* menu) {
        menu->addSeparator();
        menu->addAction(
            VersQString(ENTREE_RESULTATS), this, [this] { Proteger([this] { AfficherResultats(historique_); }); });
    };

    // An edit of the pane, or its clearing, reads the queue again at the next need; the
    // game's own line is followed as it goes in.
    connect(historique_, &QPlainTextEdit::textChanged, this, [this] { flux_.HistoriqueModifie(); });
    RelierEnregistrementDesNotes();

    connect(bouton_liste_, &QPushButton::clicked, this, [this] { Proteger([this] { ChoisirListe(bouton_liste_); }); });
    connect(bouton_effacer_, &QPushButton::clicked, this, [this] {
        Proteger([this] { EffacerResultats(bouton_effacer_); });
    });
    connect(bouton_afficher_liste_, &QPushButton::clicked, this, [this] {
        Proteger([this] { AfficherListeDansEditeur(bouton_afficher_liste_); });
    });
    connect(
        bouton_quitter_, &QPushButton::clicked, this, [this] { Proteger([this] { QuitterLeJeu(bouton_quitter_); }); });
    connect(bouton_indice_, &QPushButton::clicked, this, [this] { Proteger([this] { Indice(bouton_indice_); }); });
    connect(
        bouton_web_, &QPushButton::clicked, this, [this] { Proteger([this] { RechercherSurLeWeb(bouton_web_); }); });

    // Key preview: every key of this window passes here before its control gets it.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { FinDeSession(); });
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
            if (fermeture_faite_) return;
            const bool peut_demander = session.allowsInteraction();
            bool sauve = true;
            Proteger([&] { sauve = EtapesFermeture(peut_demander); });
            if (peut_demander) session.release();
            if (!sauve) session.cancel();
        });
    }
}

// Notes typed into the pane are saved a moment after the last key, as a game's line is
// at once: a kill, a power cut or a closed page keeps them. The history read at start-up
// is no edit; a game's line is already saved when the timer runs, which then writes nothing.
void FenetreJeu::RelierEnregistrementDesNotes()
{
    auto* minuterie = new QTimer(this);
    minuterie->setObjectName(QStringLiteral("enregistrement_notes"));
    minuterie->setSingleShot(true);
    minuterie->setInterval(DELAI_ENREGISTREMENT_NOTES_MS);
    connect(historique_, &QPlainTextEdit::textChanged, minuterie, [this, minuterie] {
        if (!session_.DemarrageEnCours() && !fermeture_faite_) minuterie->start();
    });
    connect(minuterie, &QTimer::timeout, this, [this] {
        if (session_.AEnregistrerALaFermeture() && !fermeture_faite_) Proteger([this] { EnregistrerHistorique(); });
    });
}

void FenetreJeu::RelierPanneauxLettres()
{
    for (Panneau* panneau : lettres_)
        if (panneau) panneau->surClic = [this](Panneau* p) { Proteger([this, p] { JouerPanneau(p); }); };
}

void FenetreJeu::Proteger(const std::function<void()>& gestionnaire)
{
    // Nested runs (a handler that sets a radio group, a close asked from a handler) let
    // the error through to the outermost run, so the whole chain stops at that point.
    if (profondeur_gestionnaire_ > 0) {
        ++profondeur_gestionnaire_;
        try {
            gestionnaire();
        } catch (...) {
            --profondeur_gestionnaire_;
            throw;
        }
        --profondeur_gestionnaire_;
        return;
    }

    std::string message;
    bool echec = true;
    ++profondeur_gestionnaire_;
    try {
        gestionnaire();
        echec = false;
    } catch (const ErreurConversion& e) {
        message = e.message();
    } catch (const std::exception& e) {   // ErreurFichier among them
        message = e.what();
    } catch (...) {
        message = "Exception inconnue";
    }
    --profondeur_gestionnaire_;
    // The box runs its own event loop: it is shown once this run is over.
    if (echec) SignalerErreur(message);
}

void FenetreJeu::SignalerErreur(const std::string& message)
{
    if (sans_boite_) {
        std::fprintf(stderr, "%s\n", MessageAvecPoint(message).toLocal8Bit().constData());
        return;
    }
    plateforme().ErreurNonInterceptee(MessageAvecPoint(message));
}

// ---- Start-up ----------------------------------------------------------------------------

void FenetreJeu::Demarrer(QObject* sender)
{
    // Until it ends (or stops on an error), the files hold everything there is to keep.
    const SessionFichiers::Demarrage demarrage = session_.CommencerDemarrage();
    PremiersAspects();
    PreparerMenu();

    ReprendreFichiersDuProgramme();

    // A history that exists but cannot be read is reported, and start-up goes on with an
    // empty pane; the file is then left alone at close, so its lines are not lost.
    const SessionFichiers::LectureHistorique historique = session_.LireHistorique();
    if (historique.texte) historique_->DefinirTexte(*historique.texte);
    if (historique.erreur) plateforme().ErreurNonInterceptee(MessageAvecPoint(*historique.erreur));

    flux_.DefinirListe(ListeMots{});

    if (session_.ParametresExistent()) {
        session_.ReprendreListeDesParametres();
        if (!session_.ListeExiste()) {
            // The open dialog alone would not say why it opens before the window.
            const std::string& nom_liste = session_.NomListe();
            plateforme().Information(nom_liste.empty()
                                         ? VersQString(AUCUNE_LISTE)
                                         : VersQString(LISTE_INTROUVABLE_DEBUT) + CheminVersQString(nom_liste) +
                                               VersQString(LISTE_INTROUVABLE_FIN));
            ChoisirListe(sender);
        }
        AfficherNomListe();
        groupe_longueur_->DefinirItemIndex(session_.IndiceLongueurEnregistre());
        groupe_essais_->DefinirItemIndex(session_.IndiceEssaisEnregistre());
        groupe_definition_->DefinirItemIndex(session_.IndiceDefinitionEnregistre());
    } else {
        session_.ListeParDefaut(OptionsCourantes());
    }

    DeuxiemesAspects();
    DefinirCouleurFond(session_.CouleurEnregistree());
    flux_.DefinirMelerRevisions(session_.MelerRevisionsEnregistre());

    ChargerListeFenetre(session_.CheminListe());
    NouveauMot(sender);
}

void FenetreJeu::ReprendreFichiersDuProgramme()
{
    if (const auto erreur = session_.ReprendreFichiersDuProgramme())
        plateforme().ErreurNonInterceptee(MessageAvecPoint(*erreur));
}

void FenetreJeu::AfficherNomListe() { liste_courante_->DefinirTexte(CheminEnTexte(session_.NomListe())); }

void FenetreJeu::ChargerListeFenetre(const std::string& chemin)
{
    plateforme().CurseurSablier();
    panneau_attente_->show();
    panneau_attente_->repaint();

    DeroulementJeu::Chargement chargement;
    try {
        chargement = flux_.ChargerListe(chemin, CheminEnTexte(session_.NomListe()));
    } catch (...) {
        // The previous list is still whole: the player goes on with it, not under a wait
        // panel that covers the whole game.
        plateforme().CurseurFleche();
        panneau_attente_->hide();
        throw;
    }
    if (chargement.trouvee) nombre_mots_->DefinirTexte(TexteNbMots(static_cast<int>(Liste().mots.size())));
    CasseAlphabet();
    AfficherTitre();
    plateforme().CurseurFleche();
    panneau_attente_->hide();

    message_en_attente_.clear();
    if (!Liste().mots.empty()) return;
    if (!chargement.trouvee) {
        // No file, and no list before it: the window keeps what it shows (the design texts
        // after a start-up), but no letter plays.
        alphabet_->setEnabled(false);
        return;
    }
    AucunePartie();
    // During the start-up the window is not there yet: the player is told once it shows.
    if (isVisible()) plateforme().Information(VersQString(chargement.message));
    else message_en_attente_ = chargement.message;
}

// No entry to draw a word from, so the flow holds no game: none shown. The options stay as
// the player set them; the next load that gives entries starts a game and gives the
// alphabet back.
void FenetreJeu::AucunePartie()
{
    alphabet_->setEnabled(false);
    bouton_indice_->hide();
    texte_definition_->hide();
    texte_definition_->setAccessibleName(QString());
    texte_definition_->DefinirTexte("");
    mot_secret_->DefinirTexte("");
    mot_sans_accents_->DefinirTexte("");
    bandeau_->DefinirCouleurFond(CouleurQt(CouleurFond()));
    bandeau_->DefinirTexte("");
    AfficherPartie();
}

void FenetreJeu::MontrerMessageEnAttente()
{
    const std::string message = std::move(message_en_attente_);
    message_en_attente_.clear();
    if (!message.empty()) Proteger([&] { plateforme().Information(VersQString(message)); });
}

// ---- Play --------------------------------------------------------------------------------

void FenetreJeu::AfficherPartie()
{
    const EtatPartie& etat = Etat();
    essais_restants_->DefinirTexte(TexteEssaisRestants(etat));
    nombre_reussis_->DefinirTexte(TexteDecimal(etat.nb_reussis));
    nombre_rates_->DefinirTexte(TexteDecimal(etat.nb_rates));
    lettres_incorrectes_->DefinirTexte(TexteLettresIncorrectes(etat));
    masque_->DefinirTexte(etat.masque);
    nombre_lettres_->DefinirTexte(TexteNbLettres(etat));
    CentrerEtiquette(lettres_incorrectes_);
    CentrerEtiquette(masque_);
    CentrerEtiquette(nombre_lettres_);
}

void FenetreJeu::NouveauMot(QObject* sender)
{
    if (Liste().mots.empty()) return;

    if (sender == bouton_changer_mot_) {
        plateforme().CurseurSablier();
        bouton_changer_mot_->DefinirCouleur(CouleurQt(clAqua));
        bouton_changer_mot_->repaint();
        plateforme().Pause(PAUSE_CHANGER_MOT_MS);
        bouton_changer_mot_->DefinirCouleur(CouleurQt(clBtnFace));
        plateforme().CurseurFleche();
        flux_.ChangerDeMot();
    }

    ReinitialiserLettres();
    alphabet_->setEnabled(true);

    if (const std::optional<std::string> question = flux_.QuestionFinPartie()) {
        switch (DialogueFinPartie(*question)) {
        case ChoixFinPartie::RechercheWeb: RechercherSurLeWeb(sender); break;
        case ChoixFinPartie::Quitter: QuitterLeJeu(sender); break;
        case ChoixFinPartie::Continuer: break;
        }
    }

    const DeroulementJeu::Tirage tirage = TirerPartie();
    flux_.CommencerPartie(tirage);
    const EtatPartie& etat = Etat();

    texte_definition_->hide();
    texte_definition_->setAccessibleName(QString());
    // Fitted when it shows (MontrerDefinition): each size tried loads a font, which the
    // first frame need not wait for.
    texte_definition_->DefinirTexte(etat.definition);
    bouton_indice_->setVisible(etat.indice_definition == INDICE_DEFINITION_INDICE);
    mot_secret_->DefinirTexte(etat.mot);
    mot_sans_accents_->DefinirTexte(etat.mot_sans_accents);
    bandeau_->DefinirCouleurFond(CouleurQt(CouleurFond()));
    bandeau_->DefinirTexte("");
    AfficherPartie();
    if (etat.definition_montree) MontrerDefinition();

    if (const std::string& message = tirage.partie.message; !message.empty()) {
        // During the start-up the window is not there yet: the player is told once it shows.
        if (isVisible()) plateforme().Information(VersQString(message));
        else message_en_attente_ = message;
    }
}

void FenetreJeu::MontrerDefinition()
{
    CentrerEtiquette(texte_definition_);
    texte_definition_->show();
    // The name changes as the text appears, which a screen reader announces; the keyboard
    // stays where it was.
    texte_definition_->setAccessibleName(VersQString(Etat().definition));
}

void FenetreJeu::JouerPanneau(QObject* sender)
{
    auto* panneau = qobject_cast<Panneau*>(sender);
    if (!panneau) return;
    // No game (the list holds no entry): a letter plays nothing.
    if (flux_.SansPartie()) return;

    panneau->DefinirCouleur(CouleurQt(COULEUR_LETTRE_JOUEE));
    panneau->setEnabled(false);

    const std::string legende = panneau->Texte();
    const DeroulementJeu::Coup coup = flux_.JouerLettre(legende.empty() ? '\0' : legende.front());
    if (!coup.joue) return;
    if (coup.resultat == ResultatCoup::ErreurCasse) {
        plateforme().BoiteErreur(VersQString(MessageErreurCasse(Etat(), CheminEnTexte(session_.NomListe()))));
        return;
    }

    AfficherPartie();
    if (coup.resultat == ResultatCoup::EnCours) return;

    if (coup.resultat == ResultatCoup::Gagnee) {
        bandeau_->DefinirCouleurFond(CouleurQt(clLime));
        bandeau_->DefinirCouleurTexte(CouleurQt(clNavy));
    } else {
        bandeau_->DefinirCouleurFond(CouleurQt(clPurple));
        bandeau_->DefinirCouleurTexte(CouleurQt(clYellow));
    }
    bandeau_suit_fond = false;
    bandeau_->DefinirTexte(coup.bandeau);
    CentrerEtiquette(bandeau_);
    MontrerDefinition();
    flux_.AjouterLigneHistorique(coup.ligne_historique, [&] { historique_->AjouterLigne(coup.ligne_historique); });
    EnregistrerHistorique();

    NouveauMot(sender);
}

// ---- Commands ----------------------------------------------------------------------------

void FenetreJeu::ChangerLongueurMots(QObject* sender)
{
    flux_.DefinirLongueur(groupe_longueur_->ItemIndex());
    // The option stays chosen even when the list cannot be read again.
    try {
        ChargerListeFenetre(session_.CheminListe());
    } catch (...) {
        EnregistrerParametresModifies();
        throw;
    }
    EnregistrerParametresModifies();
    flux_.OublierResultat();
    NouveauMot(sender);
}

void FenetreJeu::ChangerNombreEssais(QObject* sender)
{
    flux_.DefinirEssais(groupe_essais_->ItemIndex());
    EnregistrerParametresModifies();
    flux_.OublierResultat();
    NouveauMot(sender);
}

void FenetreJeu::ChangerModeDefinition(QObject*)
{
    // The game in progress keeps its rule; the next one is drawn under the new one, and a
    // list without definitions says so again.
    flux_.ChoisirModeDefinition(groupe_definition_->ItemIndex());
    EnregistrerParametresModifies();
}

void FenetreJeu::DefinirModeDefinition(int indice_definition)
{
    groupe_definition_->DefinirItemIndex(indice_definition);
}

int FenetreJeu::ModeDefinition() const { return flux_.ModeDefinition(); }

void FenetreJeu::Indice(QObject*)
{
    const std::optional<ResultatIndice> resultat = flux_.DemanderIndice();
    if (!resultat) return;   // no game
    if (*resultat != ResultatIndice::Accorde) {
        plateforme().Information(VersQString(MessageRefusIndice(*resultat)));
        return;
    }
    AfficherPartie();
    MontrerDefinition();
    // A click on the button took the keyboard: play goes on from the alphabet.
    RendreFocusAlphabet();
}

void FenetreJeu::ChoisirListe(QObject* sender)
{
    DemandeOuverture demande;
    demande.titre = VersQString(TITRE_OUVERTURE);
    demande.dossier_initial = CheminVersQString(session_.DossierListe());
    demande.filtres = {VersQString(FILTRE_LISTES), VersQString(FILTRE_TOUS)};
    demande.filtre = filtre_ouverture;
    demande.fichier_initial = dernier_fichier_ouvert;

    const std::optional<ChoixFichier> choix = plateforme().ChoisirFichier(demande);
    if (!choix) return;
    filtre_ouverture = choix->filtre;
    dernier_fichier_ouvert = choix->chemin;

    const std::string chemin = CheminDepuisQString(QDir::toNativeSeparators(choix->chemin));
    const auto separateur = chemin.rfind(SEPARATEUR);
    const auto debut_nom = separateur == std::string::npos ? 0 : separateur + 1;

    // A list that exists but cannot be read leaves the previous one in play, and with it
    // the path that the editor, the length option and the next start use.
    const std::string ancien_dossier = session_.DossierListe(), ancien_nom = session_.NomListe();
    session_.DefinirListe(chemin.substr(0, debut_nom), chemin.substr(debut_nom));
    try {
        ChargerListeFenetre(session_.CheminListe());
    } catch (...) {
        session_.DefinirListe(ancien_dossier, ancien_nom);
        throw;
    }

    session_.ListeChoisie(session_.DossierListe() != ancien_dossier || session_.NomListe() != ancien_nom,
                          OptionsCourantes());
    AfficherNomListe();
    // Another list: whether it lacks definitions is said anew (not when the length option
    // reads the same list again), and a review ends, its words being those of the list left.
    flux_.AutreListe();
    AfficherEtatRevision(0);
    NouveauMot(sender);
}

void FenetreJeu::AfficherResultats(QObject*)
{
    if (!resultats_) {
        resultats_ = new FenetreResultats(
            *this, [this] { return historique_->Texte(); }, Liste());
        resultats_->DefinirEchelle(EchelleCourante());
        connect(historique_, &QPlainTextEdit::textChanged, resultats_, &FenetreResultats::HistoriqueModifie);
        // The word comes from the history: the pane is the sender, and the question is asked.
        connect(resultats_, &FenetreResultats::RevisionDemandee, this, [this] {
            Proteger([this] { Reviser(resultats_); });
        });
        connect(resultats_, &FenetreResultats::RechercheDemandee, this, [this](const std::string& mot) {
            Proteger([this, &mot] { RechercherMotDeLHistorique(mot, historique_); });
        });
    }
    resultats_->Afficher();
}

void FenetreJeu::AfficherAPropos(QObject*)
{
    if (!a_propos_) {
        InfosAPropos infos;
        infos.version = TRIVELLE_VERSION;
        QFile licence(QStringLiteral(":/licence/COPYING"));
        if (licence.open(QIODevice::ReadOnly)) infos.licence = licence.readAll().toStdString();
        // The Windows program carries its notices in LICENCES beside it; elsewhere Qt is the
        // system's.
        infos.avis = LireAvisTiers(session_.Fichiers(), session_.CheminsProgrammeSeul().dossier_programme + "LICENCES");
        if (infos.avis.empty()) infos.avis.push_back(AvisQtDuSysteme());
        a_propos_ = new FenetreAPropos(this, std::move(infos));
    }
    a_propos_->Afficher(EchelleCourante());
}

void FenetreJeu::AfficherAide(QObject*)
{
    const CheminsProgramme& chemins = session_.Chemins();
    // The commands as the actions hold them: the help cannot fall behind the menu.
    const InfosAide infos{chemins.fichier_parametres,
                          chemins.fichier_historique,
                          session_.CheminListe(),
                          session_.CheminsProgrammeSeul().dossier_programme,
                          actions_->PourAide()};
    if (!aide_) aide_ = new FenetreAide(this, infos);
    else aide_->Definir(infos);
    aide_->Afficher(EchelleCourante());
}

void FenetreJeu::EffacerResultats(QObject*)
{
    if (plateforme().Confirmer(VersQString(QUESTION_EFFACER)) == ReponseConfirmation::Oui)
        historique_->DefinirTexte("");
}

void FenetreJeu::QuitterLeJeu(QObject*)
{
    if (plateforme().Confirmer(VersQString(QUESTION_QUITTER)) == ReponseConfirmation::Oui) close();
}

void FenetreJeu::ChoisirCouleurFond(QObject*)
{
    const std::optional<QColor> couleur =
        plateforme().ChoisirCouleur(derniere_couleur_choisie, couleurs_personnalisees);
    if (!couleur) return;
    derniere_couleur_choisie = *couleur;
    const int32_t choisie = CouleurPlateforme(*couleur);
    if (choisie == CouleurFond()) return;
    DefinirCouleurFond(choisie);
    EnregistrerParametresModifies();
}

void FenetreJeu::ClicSurLeFond(QObject*) {}

void FenetreJeu::ToucheEnfoncee(QObject*, int touche, Qt::KeyboardModifiers etat_touches)
{
    if (touche == Qt::Key_F12 && etat_touches.testFlag(Qt::ControlModifier)) {
        mot_sans_accents_->show();
        mot_secret_->show();
    }
}

void FenetreJeu::ToucheRelachee(QObject*, int, Qt::KeyboardModifiers)
{
    mot_sans_accents_->hide();
    mot_secret_->hide();
}

// ---- Closing -----------------------------------------------------------------------------

bool FenetreJeu::Fermer(QObject*)
{
    if (fermeture_faite_) return true;
    // The workshop's unsaved list is asked about first: "Annuler" keeps the game open too.
    if (atelier_ && !atelier_->AccepterPerteModifications()) return false;
    if (!EtapesFermeture(true)) return false;
    fermeture_faite_ = true;
    return true;
}

// The history, then the settings. A history that cannot be written is reported; when
// the player can still be asked, the close goes on only if they accept to lose it.
bool FenetreJeu::EtapesFermeture(bool peut_demander)
{
    if (!session_.AEnregistrerALaFermeture()) return true;
    if (const auto erreur = session_.EnregistrerHistoriqueALaFermeture(historique_->Texte())) {
        SignalerErreur(*erreur);
        if (peut_demander && plateforme().Confirmer(VersQString(QUESTION_SANS_HISTORIQUE)) != ReponseConfirmation::Oui)
            return false;
    }
    SauverTousParametres();
    return true;
}

OptionsEnregistrees FenetreJeu::OptionsCourantes() const
{
    return {groupe_longueur_->ItemIndex(), groupe_essais_->ItemIndex(), CouleurFond(), ModeDefinition()};
}

void FenetreJeu::SauverTousParametres() { session_.SauverParametres(OptionsCourantes()); }

void FenetreJeu::EnregistrerParametresModifies() { session_.EnregistrerParametresModifies(OptionsCourantes()); }

void FenetreJeu::EnregistrerHistorique()
{
    if (const auto erreur = session_.EnregistrerHistorique(historique_->Texte()))
        plateforme().ErreurNonInterceptee(MessageAvecPoint(*erreur));
}

void FenetreJeu::FinDeSession()
{
    // A session end may still be cancelled after its commit request, so only the end of
    // the program marks the close steps as done.
    if (fermeture_faite_) return;
    Proteger([this] { EtapesFermeture(false); });
    fermeture_faite_ = true;
}

void FenetreJeu::FinParSignal()
{
    sans_boite_ = true;
    FinDeSession();
}

void FenetreJeu::VenirAuPremierPlan()
{
    AmenerAuPremierPlan(*this);
    emit VenueAuPremierPlan();
}

// ---- Events ------------------------------------------------------------------------------

bool FenetreJeu::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return QWidget::eventFilter(objet, evenement);

    auto* widget = qobject_cast<QWidget*>(objet);
    if (!widget || (widget != this && !isAncestorOf(widget))) return false;

    // An ignored key climbs from the focused control to its parents and passes the
    // application's filter at each step: only its first delivery is the key.
    auto* touche = static_cast<QKeyEvent*>(evenement);
    const bool suite = touche == cle_en_cours_.evenement && type == cle_en_cours_.type &&
                       touche->key() == cle_en_cours_.touche && widget == cle_en_cours_.parent_suivant;
    cle_en_cours_ = {touche, type, touche->key(), widget->parentWidget()};
    if (suite) return false;

    if (type == QEvent::KeyPress) {
        Proteger([&] { ToucheEnfoncee(this, touche->key(), touche->modifiers()); });
        if (ToucheDeJeu(widget, *touche)) return true;
    } else if (!touche->isAutoRepeat()) {
        // A held key repeats as release and press pairs here; only the real release counts.
        Proteger([&] { ToucheRelachee(this, touche->key(), touche->modifiers()); });
    }
    return false;
}

void FenetreJeu::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton && !childAt(evenement->position().toPoint()))
        Proteger([this] { ClicSurLeFond(this); });
    QWidget::mousePressEvent(evenement);
}

void FenetreJeu::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    // Only the bare background: a double click that a control let through is not one.
    if (evenement->button() == Qt::LeftButton && !childAt(evenement->position().toPoint()))
        Proteger([this] { ChoisirCouleurFond(this); });
    QWidget::mouseDoubleClickEvent(evenement);
}

void FenetreJeu::closeEvent(QCloseEvent* evenement)
{
    bool fermer = true;
    Proteger([&] { fermer = Fermer(this); });
    if (fermer) evenement->accept();
    else evenement->ignore();
}
