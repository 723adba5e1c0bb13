/*
 * A single window built from a table of control descriptions: the constructor makes one widget per
 * row, points the named members at those widgets, stacks the labels beneath the other controls and
 * chains the keyboard order. The letter panels are created later by CreerAlphabet, which
 * PremiersAspects calls, and CasseAlphabet and ReinitialiserPanels then walk the same
 * panneaux_lettres array, skipping empty slots. CentrerLabel centres a label and can shrink its
 * font. resizeEvent and showEvent keep Label13 at its right margin and fit the client area inside
 * the outer design size once. The remaining handlers build a web search for a word or open the
 * word list.
 */
#include "ui/fenetre.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "rules/cp1252.h"
#include "rules/texte.h"
#include "ui/disposition.h"
#include "ui/texte_qt.h"

namespace {

// The search engine of the web lookup: its search page is /search, the query goes in q.
constexpr const char* HOTE_RECHERCHE = "www.google.com";

// Gives a label its font, and gives any other control its font only when the row differs from the
// window's font.
QFont PoliceDe(const DescriptionControle& d)
{
    QFont police(FamillePolice(d.police));
    police.setPixelSize(d.pixels);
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
    // A radio group's keyboard stops are its buttons, so the chain enters it at the first button
    // and leaves from the last. An empty group falls back to the group widget itself.
    if (auto* g = qobject_cast<GroupeRadio*>(w)) return g->NbItems() > 0 ? g->Bouton(0) : w;
    return w;
}
QWidget* DernierFocus(QWidget* w)
{
    if (auto* g = qobject_cast<GroupeRadio*>(w)) return g->NbItems() > 0 ? g->Bouton(g->NbItems() - 1) : w;
    return w;
}

}  // namespace

// ConstruireControles runs first because it fills the control members from the layout table.
TForm1::TForm1(Plateforme& plateforme, std::string chemin_programme, QWidget* parent)
    : QWidget(parent), plateforme_(plateforme), chemin_programme_(std::move(chemin_programme))
{
    ConstruireControles();
    RelierEvenements();
}

TForm1::~TForm1() = default;

void TForm1::ConstruireControles()
{
    // The resource must be registered before the ":/icones/..." path on the next lines can
    // resolve.
    Q_INIT_RESOURCE(trivelle);
    setWindowTitle(QString::fromLatin1(TITRE_FENETRE));
    setWindowIcon(QIcon(QStringLiteral(":/icones/trivelle.png")));
    QFont police(FamillePolice(Police::Fenetre));
    police.setPixelSize(TAILLE_POLICE_FENETRE);
    setFont(police);
    resize(LARGEUR_CLIENT, HAUTEUR_CLIENT);
    // couleur_fond_ records the colour that is painted into the Window role just below.
    // DefinirCouleurFond later keeps the two in step.
    couleur_fond_ = clBtnFace;
    QPalette fond = palette();
    fond.setColor(QPalette::Window, CouleurQt(clBtnFace));
    setPalette(fond);
    setAutoFillBackground(true);

    // Where each design name lands among the members.
    struct { const char* nom; Etiquette* TForm1::*membre; } const etiquettes[] = {
        {"Label1", &TForm1::Label1}, {"Label_masque", &TForm1::Label_masque},
        {"Label_mot_a_deviner", &TForm1::Label_mot_a_deviner}, {"Label2", &TForm1::Label2},
        {"Label3", &TForm1::Label3}, {"Label4", &TForm1::Label4}, {"Label5", &TForm1::Label5},
        {"Label6", &TForm1::Label6}, {"Label7", &TForm1::Label7}, {"Label8", &TForm1::Label8},
        {"Label9", &TForm1::Label9}, {"Label10", &TForm1::Label10}, {"Label13", &TForm1::Label13},
        {"Label14", &TForm1::Label14}, {"Label11", &TForm1::Label11}, {"Label15", &TForm1::Label15},
        {"Label_definition", &TForm1::Label_definition}, {"Label16", &TForm1::Label16},
        {"Label17", &TForm1::Label17}, {"Label18", &TForm1::Label18},
    };
    struct { const char* nom; QPushButton* TForm1::*membre; } const boutons[] = {
        {"SpeedButton1", &TForm1::SpeedButton1}, {"Button1", &TForm1::Button1}, {"Button2", &TForm1::Button2},
        {"Button_quitter", &TForm1::Button_quitter}, {"Button_web_mot", &TForm1::Button_web_mot},
    };
    struct { const char* nom; Panneau* TForm1::*membre; } const panneaux[] = {
        {"Panel_tirage_new_mot", &TForm1::Panel_tirage_new_mot}, {"PanelAlphabet", &TForm1::PanelAlphabet},
        {"Panel1", &TForm1::Panel1},
    };
    struct { const char* nom; GroupeRadio* TForm1::*membre; } const groupes[] = {
        {"RadioGroup_longueur_mot", &TForm1::RadioGroup_longueur_mot},
        {"RadioGroup_nb_essais", &TForm1::RadioGroup_nb_essais},
    };

    // ordre_etiquettes keeps the labels in table order for the lowering pass. Each entry of
    // tabulations pairs a row's tab index with its widget.
    std::vector<Etiquette*> ordre_etiquettes;
    std::vector<std::pair<int, QWidget*>> tabulations;
    // Each widget is parented to the window. A row whose name appears in none of the member tables
    // still makes a control, but no member points at it.
    for (const DescriptionControle& d : Disposition()) {
        QWidget* w = nullptr;
        switch (d.genre) {
        case GenreControle::Etiquette: {
            auto* e = new Etiquette(this);
            e->setFont(PoliceDe(d));
            e->DefinirCouleurTexte(CouleurQt(d.couleur_texte));
            e->DefinirTexte(d.texte);
            // If two rows share a name, the member ends up pointing at the later one.
            for (const auto& m : etiquettes)
                if (d.nom == m.nom) this->*m.membre = e;
            ordre_etiquettes.push_back(e);
            w = e;
            break;
        }
        case GenreControle::BoutonRapide:
        case GenreControle::Bouton: {
            auto* b = new QPushButton(VersQString(d.texte), this);
            // Without this, a focused button could become the default button that Enter presses.
            b->setAutoDefault(false);
            // A speed button never takes focus, so the check further down keeps it out of the tab
            // chain.
            if (d.genre == GenreControle::BoutonRapide) b->setFocusPolicy(Qt::NoFocus);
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
            for (const auto& m : panneaux)
                if (d.nom == m.nom) this->*m.membre = p;
            w = p;
            break;
        }
        case GenreControle::Memo: {
            // Memo1 is assigned directly, so a second memo row would replace the pointer.
            Memo1 = new Memo(this);
            Memo1->DefinirTexte(d.texte);
            w = Memo1;
            break;
        }
        case GenreControle::GroupeRadio: {
            auto* g = new GroupeRadio(this, d.texte, d.items);
            g->DefinirItemIndex(d.item_index);
            for (const auto& m : groupes)
                if (d.nom == m.nom) this->*m.membre = g;
            w = g;
            break;
        }
        }
        // CentrerLabel finds a label's shrink rule through this object name, so the design name
        // must match the rule's.
        w->setObjectName(QString::fromStdString(d.nom));
        if (d.genre != GenreControle::Etiquette) {
            // A control whose row uses the window's family, size and weight keeps the font the
            // window already set.
            if (d.police != Police::Fenetre || d.pixels != TAILLE_POLICE_FENETRE || d.gras) w->setFont(PoliceDe(d));
            // Panels get their text colour through DefinirCouleurTexte, so their palette is left
            // alone.
            if (d.genre != GenreControle::Panneau) AppliquerCouleurTexte(w, d.couleur_texte);
            w->setGeometry(d.geometrie);
        } else {
            // A label keeps the size Etiquette gives it; only its top-left corner comes from the
            // row.
            w->move(d.geometrie.topLeft());
        }
        if (!d.infobulle.empty()) w->setToolTip(VersQString(d.infobulle));
        // A negative index means no stop. A radio group joins the chain even if the group itself
        // takes no focus, because its buttons do.
        if (d.tabulation >= 0 && (w->focusPolicy() != Qt::NoFocus || qobject_cast<GroupeRadio*>(w)))
            tabulations.emplace_back(d.tabulation, w);
        // Visibility is applied last, once the geometry, font and colours are in place.
        w->setVisible(d.visible);
    }

    // Labels lie beneath every other control, in their own order.
    for (auto it = ordre_etiquettes.rbegin(); it != ordre_etiquettes.rend(); ++it) (*it)->lower();

    // Label13 has a background of its own; the banner shows the window's until told otherwise.
    Label13->DefinirCouleurFond(CouleurQt(clBtnFace));
    // This is the gap from Label13's right edge to the window's right edge at design size. For
    // example, with a width of 1000 and the label at x 900 with width 80, the gap is 20; after a
    // resize to 1200, resizeEvent puts it at x 1100.
    marge_droite_label13_ = width() - (Label13->x() + Label13->width());

    // The sort is stable, so rows sharing a tab index keep their table order.
    std::stable_sort(tabulations.begin(), tabulations.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabulations.size(); ++i)
        QWidget::setTabOrder(DernierFocus(tabulations[i - 1].second), PremierFocus(tabulations[i].second));
}

void TForm1::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // The check skips the move while Label13 has not been assigned yet.
    if (Label13) Label13->move(width() - marge_droite_label13_ - Label13->width(), Label13->y());
}

void TForm1::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    // The adjustment happens on the first show only, so a later show keeps whatever size the user
    // gave the window.
    if (cadre_ajuste_) return;
    cadre_ajuste_ = true;
    // Once the window manager has put its frame on, the client takes what the outer
    // size leaves; without a frame (no window manager) the design client size stays.
    QTimer::singleShot(0, this, [this] {
        const QSize cadre = frameGeometry().size() - geometry().size();
        // A maximised or full-screen window is left as it is, so this resize cannot undo it.
        if (cadre.width() > 0 && cadre.height() > 0 && !isMaximized() && !isFullScreen())
            resize(LARGEUR_EXTERIEURE - cadre.width(), HAUTEUR_EXTERIEURE - cadre.height());
    });
}

// ---- Letter panels ------------------------------------------------------------------------

void TForm1::CreerAlphabet()
{
    // A second call starts over: the old panels are deleted and their slots cleared before the new
    // ones are made.
    for (Panneau*& p : panneaux_lettres) {
        delete p;
        p = nullptr;
    }
    QFont police = PanelAlphabet->font();
    police.setPixelSize(PixelsDepuisPoints(POINTS_LETTRE));
    for (int i = 0; i < NB_PANNEAUX_LETTRES; ++i) {
        auto* p = new Panneau(PanelAlphabet);
        // Panel i carries the letter 'A' + i, so index 0 is A.
        const std::string lettre(1, static_cast<char>('A' + i));
        p->setObjectName(QStringLiteral("lettre_") + QString::fromStdString(lettre));
        p->setGeometry(GeometrieLettre(i));
        p->setFont(police);
        p->DefinirTexte(lettre);
        p->DefinirCouleur(CouleurQt(clBtnFace));
        p->DefinirCouleurTexte(CouleurQt(COULEUR_TEXTE_LETTRE));
        p->show();
        // This is the array that CasseAlphabet and ReinitialiserPanels walk.
        panneaux_lettres[static_cast<std::size_t>(i)] = p;
    }
    PanelAlphabet->resize(GEOMETRIE_PANEL_ALPHABET_DEMARRAGE.size());
    // The panels are linked only once all of them exist.
    RelierPanneauxLettres();
}

void TForm1::CasseAlphabet()
{
    // Each letter switches to lower or upper case according to the list's case. Empty slots,
    // present before CreerAlphabet runs, are skipped.
    for (Panneau* p : panneaux_lettres) {
        if (!p) continue;
        QFont police = p->font();
        police.setPixelSize(PixelsDepuisPoints(POINTS_LETTRE));
        p->setFont(police);
        p->DefinirTexte(etat.liste_minuscule ? Minuscules(p->Texte()) : Majuscules(p->Texte()));
    }
}

void TForm1::ReinitialiserPanels()
{
    for (Panneau* p : panneaux_lettres) {
        if (!p) continue;
        // For a new game, every letter is enabled again and gets back the neutral colour.
        p->setEnabled(true);
        p->DefinirCouleur(CouleurQt(clBtnFace));
    }
}

// ---- Texts ------------------------------------------------------------------------------

void TForm1::AfficherTitre()
{
    Label1->DefinirTexte(etat.liste_minuscule ? "trivelle" : "TRIVELLE");
}

void TForm1::CentrerLabel(Etiquette* label)
{
    if (!label) return;
    const QString t = label->text();   // what the label shows, which a huge text is cut to
    const auto marge = [&] {
        const int largeur_texte = QFontMetrics(label->font()).horizontalAdvance(t);
        return (width() - largeur_texte) / 2;
    };
    // The shrink rule is looked up by the label's object name, which was set from the design name
    // when the control was built.
    const auto regle = std::find_if(LabelsRetrecis().begin(), LabelsRetrecis().end(),
                                    [&](const Retrecissement& r) { return label->objectName().toStdString() == r.nom; });
    int m = 0;
    if (regle != LabelsRetrecis().end()) {
        int points = regle->points_depart;
        // The label restarts from its starting size on every call, so one shrunk for a long word
        // grows back for a short one.
        label->DefinirTaillePoints(points);
        m = marge();
        // A first margin of exactly 40 stands; once shrinking, it goes on to 41 or more.
        if (m < MARGE_CENTRAGE) {
            // For example, with a start of 50 and a step of 5, the sizes tried are 50, 45, 40 and
            // so on, re-measuring each time. The last step is clamped to POINTS_MINIMUM, and at
            // that size the loop stops whatever the margin.
            do {
                if (points <= POINTS_MINIMUM) break;
                points = std::max(points - regle->pas, POINTS_MINIMUM);
                label->DefinirTaillePoints(points);
                m = marge();
            } while (m <= MARGE_CENTRAGE);
        }
    } else {
        // A label without a rule keeps its font and is only centred.
        m = marge();
    }
    // Only the x coordinate changes; the row stays as it was.
    label->move(m, label->y());
}

// ---- Looks ----------------------------------------------------------------------------

void TForm1::DefinirCouleurFond(int32_t couleur)
{
    // Label13 always follows the window's background; the banner follows it only while
    // bandeau_suit_fond is set.
    couleur_fond_ = couleur;
    const QColor c = CouleurQt(couleur);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
    Label13->DefinirCouleurFond(c);
    if (bandeau_suit_fond) Label5->DefinirCouleurFond(c);
}

void TForm1::PremiersAspects()
{
    // The letter panels are created before the colours and the cleared history are applied.
    CreerAlphabet();
    Label_masque->DefinirCouleurTexte(CouleurQt(COULEUR_MOT));
    Label11->DefinirCouleurTexte(CouleurQt(COULEUR_MOT));
    Label5->DefinirCouleurTexte(CouleurQt(COULEUR_MOT));
    Label4->DefinirCouleurTexte(CouleurQt(COULEUR_LETTRES_INCORRECTES));
    DefinirCouleurFond(COULEUR_FOND_DEFAUT);
    Memo1->DefinirTexte("");
    // The outer size is the design's until the window manager has framed the window.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // While the window is still hidden, the real frame size is unknown, so the design's outer size
    // stands in. For example, a 1920 by 1080 screen and a 1366 by 768 window give x 277, and y 156
    // minus DECALAGE_HAUT_FENETRE.
    const QSize exterieur = isVisible() ? frameGeometry().size() : QSize(LARGEUR_EXTERIEURE, HAUTEUR_EXTERIEURE);
    const QSize taille_ecran = ecran ? ecran->geometry().size() : QSize(0, 0);
    move((taille_ecran.width() - exterieur.width()) / 2,
         (taille_ecran.height() - exterieur.height()) / 2 - DECALAGE_HAUT_FENETRE);
}

void TForm1::DeuxiemesAspects()
{
    // Panel1 goes back to its starting place, hidden.
    Panel1->setGeometry(GEOMETRIE_PANEL1_DEMARRAGE);
    Panel1->hide();
    // Clearing first keeps repeated calls from piling up colours. A text that does not parse still
    // adds an invalid QColor.
    couleurs_personnalisees.clear();
    for (const std::string& texte : TextesCouleursPersonnalisees())
        couleurs_personnalisees.push_back(CouleurDepuisTexte(texte));
}

// ---- End-of-game dialog and outside programs ---------------------------------------------------

int TForm1::DialogueFinPartie(const std::string& message)
{
    // The platform dialog's integer answer is passed back unchanged.
    return plateforme_.DialogueFinPartie(VersQString(message));
}

void TForm1::Button_web_motClick(QObject* sender)
{
    // Only the double-click path through the memo asks for confirmation; the button searches at
    // once.
    if (sender == Memo1) {
        const std::string question = "  recherche web : définition de <"_w + etat.mot_web + ">";
        if (plateforme_.Confirmer(VersQString(question)) == ReponseConfirmation::Non) return;
    }
    // Every character of the query is percent-encoded as UTF-8, so nothing in the word
    // ("&", "#", "+", "/", spaces) can change the address or split the query.
    const QByteArray requete = QUrl::toPercentEncoding(VersQString("définition "_w + etat.mot_web).toUtf8());
    QUrl adresse;
    adresse.setScheme(QStringLiteral("https"));
    adresse.setHost(QString::fromLatin1(HOTE_RECHERCHE));
    adresse.setPath(QStringLiteral("/search"));
    // The query is already percent-encoded, so StrictMode takes it as it stands.
    adresse.setQuery(QStringLiteral("q=") + QString::fromLatin1(requete), QUrl::StrictMode);
    plateforme_.OuvrirAdresse(adresse);
}

void TForm1::Memo1DblClick(QObject* sender)
{
    // A double click outside the memo's lines does nothing.
    const int y = Memo1->LigneDuCurseur();
    if (y < 0 || y >= Memo1->NbLignes()) return;
    // The word is field 1 of the line, split on '>', taken from its second character on (up to
    // 255).
    const std::string t = SousTexte(Memo1->Ligne(y), 2, 255);
    etat.mot_web = ExtraireChamp(t, 1, '>');
    // Passing the sender on means Button_web_motClick sees Memo1 and asks for confirmation.
    Button_web_motClick(sender);
}

void TForm1::Button2Click(QObject*)
{
    // On Windows, Notepad++ at either of its usual paths is preferred, with notepad.exe as the
    // fallback. Elsewhere, the file URL opens with the desktop's default program.
    const QString liste = CheminVersQString(chemin_liste);
#ifdef _WIN32
    // The path is one argument of the program, never part of a command line.
    static const char* const editeurs[] = {
        "C:\\Program Files\\Notepad++\\notepad++.exe",
        "C:\\Program Files (x86)\\Notepad++\\notepad++.exe",
    };
    QString programme = QStringLiteral("notepad.exe");
    for (const char* e : editeurs)
        if (QFileInfo(QString::fromLatin1(e)).isFile()) {
            programme = QString::fromLatin1(e);
            break;
        }
    plateforme_.LancerProgramme(programme, {liste});
#else
    plateforme_.OuvrirAdresse(QUrl::fromLocalFile(liste));
#endif
}
