// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/jeu/fenetre_jeu.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "data/historique.h"
#include "rules/cp1252.h"
#include "rules/texte.h"
#include "ui/commun/accessibilite.h"
#include "ui/jeu/disposition.h"
#include "ui/plateforme/plateforme_qt.h"
#include "ui/resultats/resultats.h"
#include "ui/commun/texte_qt.h"

namespace {

// The search engine of the web lookup: its search page is /search, the query goes in q.
constexpr const char* HOTE_RECHERCHE = "www.google.com";

// When no browser or editor could be started; the box then shows the address or the
// list's path, ready to be copied (Windows-1252).
const std::string NAVIGATEUR_ABSENT =
    "Aucun navigateur web n'a pu être ouvert.\nCopiez cette adresse dans votre navigateur :"_w;
const std::string EDITEUR_ABSENT_DEBUT = "La liste « "_w;
const std::string EDITEUR_ABSENT_FIN = " » n'a pu être ouverte dans aucun éditeur de texte.\nElle se trouve ici :"_w;

// The control's design font at the window's scale.
QFont PoliceDe(const DescriptionControle& d, const Echelle& echelle)
{
    QFont police(FamillePolice(d.police));
    police.setPixelSize(echelle.PixelsPolice(d.pixels));
    police.setBold(d.gras);
    return police;
}

// The control's text colour through the palette roles its kind paints with.
void AppliquerCouleurTexte(QWidget* w, int32_t couleur)
{
    if (couleur == clWindowText) return;   // the palette's own text colour
    QPalette p = w->palette();
    const QColor c = CouleurQt(couleur);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The first and last widgets of a control in the keyboard cycle.
QWidget* PremierFocus(QWidget* w)
{
    if (auto* g = qobject_cast<GroupeRadio*>(w)) return g->NbItems() > 0 ? g->Bouton(0) : w;
    return w;
}
QWidget* DernierFocus(QWidget* w)
{
    if (auto* g = qobject_cast<GroupeRadio*>(w)) return g->NbItems() > 0 ? g->Bouton(g->NbItems() - 1) : w;
    return w;
}

}   // namespace

FenetreJeu::FenetreJeu(Plateforme& plateforme, SessionFichiers session, QWidget* parent)
    : QWidget(parent),
      flux_(session.Fichiers(), [this] { return historique_->Texte(); }),
      plateforme_fenetre_(plateforme, [this] { RendreFocusAlphabet(); }),
      plateforme_(plateforme_fenetre_),
      session_(std::move(session))
{
    // Before any control exists, so that each gets its own interface from the start.
    InstallerAccessibilite();
    ConstruireControles();
    RelierEvenements();
    plateforme_.DefinirFenetre(this);
    PreparerClavier();
}

FenetreJeu::~FenetreJeu() = default;

void FenetreJeu::ConstruireControles()
{
    Q_INIT_RESOURCE(trivelle);
    setWindowTitle(QString::fromLatin1(TITRE_FENETRE));
    setWindowIcon(QIcon(QStringLiteral(":/icones/trivelle.png")));
    // Built at the size it opens at on its screen (Demarrer places it there again), so that
    // no control is measured, and no font loaded, at a scale the window never shows.
    resize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
    // The platform's window now, so that its frame, where the platform knows it before any
    // show, sizes the window (MiseEnPage::Cadre).
    if (isWindow()) create();
    if (const QScreen* ecran = screen()) {
        const QRect zone =
            ZoneFenetre(ecran->availableGeometry(), ecran->geometry(), QGuiApplication::platformName().toStdString());
        resize(TailleClientPour(FacteurPourZone(zone.size(), mise_en_page_.Cadre())));
    }
    QFont police(FamillePolice(Police::Fenetre));
    police.setPixelSize(EchelleCourante().PixelsPolice(TAILLE_POLICE_FENETRE));
    setFont(police);
    setMinimumSize(TailleClientPour(FACTEUR_MINIMUM));
    couleur_fond_ = clBtnFace;
    QPalette fond = palette();
    fond.setColor(QPalette::Window, CouleurQt(clBtnFace));
    setPalette(fond);
    setAutoFillBackground(true);

    // Where each design name lands among the members.
    struct {
        const char* nom;
        Etiquette* FenetreJeu::*membre;
    } const etiquettes[] = {
        {"titre", &FenetreJeu::titre_},
        {"masque", &FenetreJeu::masque_},
        {"mot_secret", &FenetreJeu::mot_secret_},
        {"mot_sans_accents", &FenetreJeu::mot_sans_accents_},
        {"essais_restants", &FenetreJeu::essais_restants_},
        {"lettres_incorrectes", &FenetreJeu::lettres_incorrectes_},
        {"bandeau", &FenetreJeu::bandeau_},
        {"nombre_reussis", &FenetreJeu::nombre_reussis_},
        {"nombre_rates", &FenetreJeu::nombre_rates_},
        {"legende_reussis", &FenetreJeu::legende_reussis_},
        {"legende_rates", &FenetreJeu::legende_rates_},
        {"legende_essais", &FenetreJeu::legende_essais_},
        {"credit", &FenetreJeu::credit_},
        {"nombre_mots", &FenetreJeu::nombre_mots_},
        {"nombre_lettres", &FenetreJeu::nombre_lettres_},
        {"liste_courante", &FenetreJeu::liste_courante_},
        {"texte_definition", &FenetreJeu::texte_definition_},
        {"legende_liste", &FenetreJeu::legende_liste_},
        {"aide_historique", &FenetreJeu::aide_historique_},
        {"aide_couleur", &FenetreJeu::aide_couleur_},
    };
    struct {
        const char* nom;
        QPushButton* FenetreJeu::*membre;
    } const boutons[] = {
        {"bouton_liste", &FenetreJeu::bouton_liste_},
        {"bouton_effacer", &FenetreJeu::bouton_effacer_},
        {"bouton_afficher_liste", &FenetreJeu::bouton_afficher_liste_},
        {"bouton_quitter", &FenetreJeu::bouton_quitter_},
        {"bouton_web", &FenetreJeu::bouton_web_},
        {"bouton_indice", &FenetreJeu::bouton_indice_},
    };
    struct {
        const char* nom;
        Panneau* FenetreJeu::*membre;
    } const panneaux[] = {
        {"bouton_changer_mot", &FenetreJeu::bouton_changer_mot_},
        {"alphabet", &FenetreJeu::alphabet_},
        {"panneau_attente", &FenetreJeu::panneau_attente_},
    };
    struct {
        const char* nom;
        GroupeRadio* FenetreJeu::*membre;
    } const groupes[] = {
        {"groupe_longueur", &FenetreJeu::groupe_longueur_},
        {"groupe_essais", &FenetreJeu::groupe_essais_},
        {"groupe_definition", &FenetreJeu::groupe_definition_},
    };

    std::vector<Etiquette*> ordre_etiquettes;
    std::vector<std::pair<int, QWidget*>> tabulations;
    for (const DescriptionControle& d : Disposition()) {
        QWidget* w = nullptr;
        switch (d.genre) {
        case GenreControle::Etiquette: {
            auto* e = new Etiquette(this);
            e->DefinirCouleurTexte(CouleurQt(d.couleur_texte));
            // Its own font before its text: the text is measured once, in the font it shows.
            e->setFont(PoliceDe(d, EchelleCourante()));
            e->DefinirTexte(d.texte);
            for (const auto& m : etiquettes)
                if (d.nom == m.nom) this->*m.membre = e;
            ordre_etiquettes.push_back(e);
            w = e;
            break;
        }
        case GenreControle::BoutonRapide:
        case GenreControle::Bouton: {
            auto* b = new QPushButton(VersQString(d.texte), this);
            b->setAutoDefault(false);
            // A speed button takes the focus only from the keyboard, when it is a stop at all.
            if (d.genre == GenreControle::BoutonRapide)
                b->setFocusPolicy(d.tabulation >= 0 ? Qt::TabFocus : Qt::NoFocus);
            for (const auto& m : boutons)
                if (d.nom == m.nom) this->*m.membre = b;
            w = b;
            break;
        }
        case GenreControle::Panneau: {
            auto* p = new Panneau(this);
            p->DefinirTexte(d.texte);
            p->DefinirCouleur(CouleurQt(clBtnFace));
            p->DefinirCouleurTexte(CouleurQt(d.couleur_texte));
            if (d.tabulation >= 0) p->setFocusPolicy(Qt::TabFocus);
            for (const auto& m : panneaux)
                if (d.nom == m.nom) this->*m.membre = p;
            w = p;
            break;
        }
        case GenreControle::Memo: {
            historique_ = new Memo(this);
            historique_->DefinirTexte(d.texte);
            w = historique_;
            break;
        }
        case GenreControle::GroupeRadio: {
            const bool en_ligne = d.geometrie.width() > 4 * d.geometrie.height();
            auto* g = new GroupeRadio(this, d.texte, d.items, en_ligne ? Qt::Horizontal : Qt::Vertical);
            g->DefinirItemIndex(d.item_index);
            for (const auto& m : groupes)
                if (d.nom == m.nom) this->*m.membre = g;
            w = g;
            break;
        }
        }
        w->setObjectName(QString::fromStdString(d.nom));
        // A label always has its own font; other controls only where the design differs
        // from the window's font, which they then follow.
        const bool police_propre = d.genre == GenreControle::Etiquette || d.police != Police::Fenetre ||
                                   d.pixels != TAILLE_POLICE_FENETRE || d.gras;
        if (police_propre) w->setFont(PoliceDe(d, EchelleCourante()));
        if (d.genre != GenreControle::Etiquette && d.genre != GenreControle::Panneau)
            AppliquerCouleurTexte(w, d.couleur_texte);
        mise_en_page_.Ajouter(w, d.nom, d.pixels, police_propre);
        if (!d.infobulle.empty()) w->setToolTip(VersQString(d.infobulle));
        if (d.tabulation >= 0 && (w->focusPolicy() != Qt::NoFocus || qobject_cast<GroupeRadio*>(w)))
            tabulations.emplace_back(d.tabulation, w);
        w->setVisible(d.visible);
    }

    // Labels lie beneath every other control, in their own order.
    for (auto it = ordre_etiquettes.rbegin(); it != ordre_etiquettes.rend(); ++it) (*it)->lower();

    // credit has a background of its own; the banner shows the window's until told otherwise.
    credit_->DefinirCouleurFond(CouleurQt(clBtnFace));
    for (GroupeRadio* g : {groupe_longueur_, groupe_essais_, groupe_definition_}) mise_en_page_.SuivreEchelle(g);

    std::stable_sort(
        tabulations.begin(), tabulations.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabulations.size(); ++i)
        QWidget::setTabOrder(DernierFocus(tabulations[i - 1].second), PremierFocus(tabulations[i].second));
}

// ---- The design at the window's size -------------------------------------------------------

void FenetreJeu::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    mise_en_page_.MettreAEchelle();
    if (resultats_) resultats_->DefinirEchelle(EchelleCourante());
}

void FenetreJeu::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    if (!message_en_attente_.empty()) QTimer::singleShot(0, this, [this] { MontrerMessageEnAttente(); });
    mise_en_page_.FenetreMontree();
}

// ---- Letter panels ------------------------------------------------------------------------

void FenetreJeu::CreerAlphabet()
{
    for (Panneau*& p : lettres_) {
        delete p;
        p = nullptr;
    }
    for (int i = 0; i < NB_PANNEAUX_LETTRES; ++i) {
        auto* p = new Panneau(alphabet_);
        const std::string lettre(1, static_cast<char>('A' + i));
        p->setObjectName(QStringLiteral("lettre_") + QString::fromStdString(lettre));
        mise_en_page_.AjouterDans(p, GeometrieLettre(i), alphabet_, POINTS_LETTRE);
        p->DefinirTexte(lettre);
        p->DefinirCouleur(CouleurQt(clBtnFace));
        p->DefinirCouleurTexte(CouleurQt(COULEUR_TEXTE_LETTRE));
        p->show();
        lettres_[static_cast<std::size_t>(i)] = p;
    }
    mise_en_page_.Placer(alphabet_, GEOMETRIE_PANEL_ALPHABET_DEMARRAGE, GEOMETRIE_PANEL_ALPHABET_DEMARRAGE_PORTRAIT);
    RelierPanneauxLettres();
}

void FenetreJeu::CasseAlphabet()
{
    for (Panneau* p : lettres_) {
        if (!p) continue;
        mise_en_page_.AppliquerPolice(p);
        p->DefinirTexte(Etat().liste_minuscule ? Minuscules(p->Texte()) : Majuscules(p->Texte()));
    }
}

void FenetreJeu::ReinitialiserLettres()
{
    flux_.RendreLettresJouables();
    for (Panneau* p : lettres_) {
        if (!p) continue;
        p->setEnabled(true);
        p->DefinirCouleur(CouleurQt(clBtnFace));
    }
}

// ---- Texts ------------------------------------------------------------------------------

void FenetreJeu::AfficherTitre() { titre_->DefinirTexte(Etat().liste_minuscule ? "trivelle" : "TRIVELLE"); }

// ---- Looks ----------------------------------------------------------------------------

void FenetreJeu::DefinirCouleurFond(int32_t couleur)
{
    couleur_fond_ = couleur;
    const QColor c = CouleurQt(couleur);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
    credit_->DefinirCouleurFond(c);
    if (bandeau_suit_fond) bandeau_->DefinirCouleurFond(c);
}

void FenetreJeu::PremiersAspects()
{
    CreerAlphabet();
    masque_->DefinirCouleurTexte(CouleurQt(COULEUR_MOT));
    nombre_lettres_->DefinirCouleurTexte(CouleurQt(COULEUR_MOT));
    bandeau_->DefinirCouleurTexte(CouleurQt(COULEUR_MOT));
    lettres_incorrectes_->DefinirCouleurTexte(CouleurQt(COULEUR_LETTRES_INCORRECTES));
    DefinirCouleurFond(COULEUR_FOND_DEFAUT);
    historique_->DefinirTexte("");
    // Centred on the screen the window opens on, 100 pixels up, then moved onto its
    // available area, the design scaled down when the area cannot hold it; maximised
    // under Wayland when it would not leave room for the panels.
    if (const QScreen* ecran = screen())
        mise_en_page_.OuvrirSurEcran(*ecran, QGuiApplication::platformName().toStdString());
}

void FenetreJeu::DeuxiemesAspects()
{
    mise_en_page_.Placer(panneau_attente_, GEOMETRIE_PANEL1_DEMARRAGE, GEOMETRIE_PANEL1_DEMARRAGE_PORTRAIT);
    panneau_attente_->hide();
    couleurs_personnalisees.clear();
    for (const std::string& texte : TextesCouleursPersonnalisees())
        couleurs_personnalisees.push_back(CouleurDepuisTexte(texte));
}

// ---- End-of-game dialog and outside programs ---------------------------------------------------

ChoixFinPartie FenetreJeu::DialogueFinPartie(const std::string& message)
{
    return plateforme_.DialogueFinPartie(VersQString(message));
}

void FenetreJeu::RechercherSurLeWeb(QObject* sender)
{
    if (sender == historique_) {
        const std::string question = "  recherche web : définition de <"_w + Etat().mot_web + ">";
        if (plateforme_.Confirmer(VersQString(question)) == ReponseConfirmation::Non) return;
    }
    // Every character of the query is percent-encoded as UTF-8, so nothing in the word
    // ("&", "#", "+", "/", spaces) can change the address or split the query.
    const QByteArray requete = QUrl::toPercentEncoding(VersQString("définition "_w + Etat().mot_web).toUtf8());
    QUrl adresse;
    adresse.setScheme(QStringLiteral("https"));
    adresse.setHost(QString::fromLatin1(HOTE_RECHERCHE));
    adresse.setPath(QStringLiteral("/search"));
    adresse.setQuery(QStringLiteral("q=") + QString::fromLatin1(requete), QUrl::StrictMode);
    if (!plateforme_.OuvrirAdresse(adresse))
        plateforme_.SignalerEchec(VersQString(NAVIGATEUR_ABSENT), adresse.toString(QUrl::FullyEncoded));
}

void FenetreJeu::RechercherMotDeLaLigne(QObject* sender)
{
    const int y = historique_->LigneDuCurseur();
    if (y < 0 || y >= historique_->NbLignes()) return;
    RechercherMotDeLHistorique(MotDeLigneHistorique(historique_->Ligne(y)), sender);
}

void FenetreJeu::RechercherMotDeLHistorique(const std::string& mot, QObject* sender)
{
    flux_.DefinirMotWeb(mot);
    RechercherSurLeWeb(sender);
}

void FenetreJeu::AfficherListeDansEditeur(QObject* sender)
{
    const QString liste = CheminVersQString(session_.CheminListe());
    const EditeurListe editeur = EditeurDeListe(liste);
    if (editeur.atelier) {
        AfficherAtelier(sender);
        return;
    }
    const bool lance = editeur.programme.isEmpty() ? plateforme_.OuvrirAdresse(QUrl::fromLocalFile(liste))
                                                   : plateforme_.LancerProgramme(editeur.programme, editeur.arguments);
    if (!lance)
        plateforme_.SignalerEchec(VersQString(EDITEUR_ABSENT_DEBUT) + CheminVersQString(session_.NomListe()) +
                                      VersQString(EDITEUR_ABSENT_FIN),
                                  QDir::toNativeSeparators(QDir::cleanPath(liste)));
}
