// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/atelier/atelier.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QCloseEvent>
#include <QColor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "data/liste_mots.h"
#include "rules/cp1252.h"
#include "rules/texte.h"
#include "ui/commun/texte_qt.h"

// Edits a word list of (word, definition) entries in a two-column table, with a problem list
// beside it that follows every change. Each edit, whether typed, pasted, moved, sorted, imported
// or corrected, goes through Pousser as a CommandeRemplacer on the undo stack. Pushing runs the
// command at once, and the command calls ModeleAtelier::Remplacer. Remplacer emits Remplaces,
// which moves the current cell and schedules Verifier. Verifier colours the rows in the table
// model and refills ModeleProblemes. Opening a file resets the model and clears the stack, and
// saving sets the stack clean. The stack's clean state drives the "*" in the title and the
// questions asked before losing changes.
const std::string TITRE_ATELIER = "Atelier de listes";

namespace {

// Shorthand for turning CP-1252 text into a QString, used for every message and label built from
// std::string.
QString Q(const std::string& cp1252) { return VersQString(cp1252); }

// A cell as the player sees it: a character that was lost shows as the replacement mark.
QString Cellule(const std::string& cp1252)
{
    QString texte = VersQString(cp1252);
    texte.replace(QChar(0x1A), QChar(0xFFFD));
    return texte;
}
// Undoes Cellule: a U+FFFD left in or typed into a cell goes back to 0x1A before the text becomes
// entry text. An unchanged cell therefore converts back to equal bytes, and setData sees no
// change.
std::string DepuisCellule(const QString& texte)
{
    QString t = texte;
    t.replace(QChar(0xFFFD), QChar(0x1A));
    return EntreeDepuisUtf8(t.toStdString());
}

// Design sizes, scaled as the game is.
constexpr int PIXELS_TEXTE = 15;
// Design size of the window, scaled and used only on the first showing.
constexpr int LARGEUR_FENETRE = 980;
constexpr int HAUTEUR_FENETRE = 640;
// Past this many entries the checker waits for a pause in the typing.
constexpr std::size_t ENTREES_VERIFIEES_AUSSITOT = 20000;

// One edit: rows [debut, debut + avant.size()) become `apres`, and back.
class CommandeRemplacer : public QUndoCommand {
public:
    // avant and apres may differ in size, so this one command covers a cell edit, an insert (avant
    // empty), a delete (apres empty), a move, a sort and a trim.
    CommandeRemplacer(ModeleAtelier& modele, int debut, std::vector<EntreeListe> avant, std::vector<EntreeListe> apres,
                      const QString& texte)
        : QUndoCommand(texte), modele_(modele), debut_(debut), avant_(std::move(avant)), apres_(std::move(apres))
    {}
    // Both take the vectors by value, so the command keeps its own copies for any later undo or
    // redo. Example: deleting rows 5 to 7 gives debut 5, three entries in avant and none in apres;
    // redo removes 3 rows at 5, and undo inserts the 3 back at 5.
    void redo() override { modele_.Remplacer(debut_, static_cast<int>(avant_.size()), apres_); }
    void undo() override { modele_.Remplacer(debut_, static_cast<int>(apres_.size()), avant_); }

private:
    ModeleAtelier& modele_;
    int debut_;
    std::vector<EntreeListe> avant_, apres_;
};

// Folds text through SansAccents then Minuscules; sorting and searching both compare these folded
// forms, never the raw text.
std::string Plie(const std::string& t) { return Minuscules(SansAccents(t)); }

}   // namespace

// ---- The models ------------------------------------------------------------------------------

ModeleAtelier::ModeleAtelier(QObject* parent) : QAbstractTableModel(parent) {}

// Same count: entries are moved over in place and one dataChanged covers both columns. Different
// count: the old rows are removed and the new ones inserted, each inside its begin/end pair so
// views stay consistent. Example: replacing 2 rows at 4 with 3 removes rows 4 and 5, inserts rows
// 4 to 6, and emits Remplaces(4, 3). The range [debut, debut + nombre) must lie inside the list;
// it is not checked here.
void ModeleAtelier::Remplacer(int debut, int nombre, std::vector<EntreeListe> nouvelles)
{
    const auto d = static_cast<std::ptrdiff_t>(debut);
    const int ajoutees = static_cast<int>(nouvelles.size());
    if (nombre == ajoutees) {
        std::move(nouvelles.begin(), nouvelles.end(), entrees_.begin() + d);
        // With no rows on either side there is nothing to report, and index(debut + nombre - 1)
        // would not name a row.
        if (nombre > 0) emit dataChanged(index(debut, 0), index(debut + nombre - 1, 1));
    } else {
        if (nombre > 0) {
            beginRemoveRows({}, debut, debut + nombre - 1);
            entrees_.erase(entrees_.begin() + d, entrees_.begin() + d + nombre);
            // Row numbers after debut have shifted, so the old marks no longer match rows; they
            // stay empty until the next Verifier, and data() then shows no colour.
            avec_probleme_.clear();
            endRemoveRows();
        }
        if (ajoutees > 0) {
            beginInsertRows({}, debut, debut + ajoutees - 1);
            entrees_.insert(entrees_.begin() + d,
                            std::make_move_iterator(nouvelles.begin()),
                            std::make_move_iterator(nouvelles.end()));
            avec_probleme_.clear();
            endInsertRows();
        }
    }
    // Emitted once the rows are in place, including when no rows were added, so the window's
    // handler always schedules a check.
    emit Remplaces(debut, ajoutees);
}

// Replaces the whole list with one reset, as on opening a file, rather than with per-row signals;
// nothing goes on the undo stack here.
void ModeleAtelier::Reinitialiser(std::vector<EntreeListe> entrees)
{
    beginResetModel();
    entrees_ = std::move(entrees);
    avec_probleme_.clear();
    endResetModel();
}

// Keeps one flag per entry. Problems of genre SansDefinition or TropCourt do not colour their row,
// and a rang outside the list is skipped. Example: with 5 entries and problems at rangs 2 and 7,
// the flags are [no, no, yes, no, no].
void ModeleAtelier::MarquerProblemes(const std::vector<ProblemeListe>& problemes)
{
    avec_probleme_.assign(entrees_.size(), false);
    for (const ProblemeListe& p : problemes)
        if (p.rang >= 0 && static_cast<std::size_t>(p.rang) < avec_probleme_.size() &&
            p.genre != GenreProbleme::SansDefinition && p.genre != GenreProbleme::TropCourt)
            avec_probleme_[static_cast<std::size_t>(p.rang)] = true;
    // One signal over every cell, limited to BackgroundRole, so the views repaint the colours
    // without reading the text again.
    if (!entrees_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 1), {Qt::BackgroundRole});
}

int ModeleAtelier::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entrees_.size());
}
// Column 0 is the word, column 1 the definition.
int ModeleAtelier::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ModeleAtelier::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto rang = static_cast<std::size_t>(index.row());
    const EntreeListe& e = entrees_[rang];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Cellule(index.column() == 0 ? e.mot : e.definition);
    case Qt::BackgroundRole:
        // The flags can be shorter than the list (cleared after a row-count change), hence the
        // size check before reading one.
        if (rang < avec_probleme_.size() && avec_probleme_[rang]) return QBrush(QColor(255, 228, 196));
        return {};
    default: return {};
    }
}

QVariant ModeleAtelier::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1, as in the problem list's "Ligne N" and in the undo texts.
    if (orientation == Qt::Vertical) return section + 1;
    return section == 0 ? QStringLiteral("Mot") : Q("Définition"_w);
}

Qt::ItemFlags ModeleAtelier::flags(const QModelIndex& index) const
{
    // Every cell can be edited in place.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// The entry is not changed here. The edited copy goes to surEdition, which pushes an undo command,
// so a typed edit reaches the list only through the stack. The result is true even when nothing
// changed or no handler is set, so the view closes its editor without complaint; with no handler,
// the edit is dropped.
bool ModeleAtelier::setData(const QModelIndex& index, const QVariant& valeur, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
    EntreeListe nouvelle = entrees_[static_cast<std::size_t>(index.row())];
    (index.column() == 0 ? nouvelle.mot : nouvelle.definition) = DepuisCellule(valeur.toString());
    // An equal entry pushes nothing, so opening and leaving a cell does not mark the list as
    // modified.
    if (nouvelle == entrees_[static_cast<std::size_t>(index.row())]) return true;
    if (surEdition) surEdition(index.row(), std::move(nouvelle));
    return true;
}

// The whole problem list is swapped in one reset; any current row and selection in the view are
// lost.
void ModeleProblemes::Definir(std::vector<ProblemeListe> problemes)
{
    beginResetModel();
    problemes_ = std::move(problemes);
    endResetModel();
}

int ModeleProblemes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(problemes_.size());
}

QVariant ModeleProblemes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ProblemeListe& p = problemes_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
        return Q("Ligne " + TexteDecimal(p.rang + 1) + " : " + p.texte);
    return {};
}

// ---- The window ------------------------------------------------------------------------------

// The undo stack is one of this window's children: deleted with them, it says that its
// clean state changed, when this window is no longer whole to hear it.
FenetreAtelier::~FenetreAtelier() { annulations_->disconnect(this); }

// The constructor builds the models, toolbars, table and checker, then wires every change to the
// check. Its last step checks the empty list, so the summary and the count show before any file is
// opened.
FenetreAtelier::FenetreAtelier(Plateforme& plateforme, SystemeFichiers& fichiers, QWidget* parent)
    // A dialog window for the window manager, so that it stays over the game; not modal.
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      plateforme_(plateforme),
      fichiers_(fichiers),
      modele_(new ModeleAtelier(this)),
      problemes_(new ModeleProblemes(this)),
      annulations_(new QUndoStack(this)),
      verification_(new QTimer(this))
{
    setObjectName(QStringLiteral("atelier"));
    if (parent) setWindowIcon(parent->windowIcon());
    setAccessibleName(Q(TITRE_ATELIER));

    // Each cell edit becomes a one-row replacement on the stack, labelled with the row numbered
    // from 1.
    modele_->surEdition = [this](int rang, EntreeListe nouvelle) {
        Pousser(rang, 1, {std::move(nouvelle)}, QStringLiteral("Modifier la ligne %1").arg(rang + 1));
    };
    connect(modele_, &ModeleAtelier::Remplaces, this, [this](int debut, int nombre) {
        // The first row changed becomes the current one, one cell selected: a paste that
        // follows goes on appending rather than replacing what was just pasted.
        if (nombre > 0 && nombre < modele_->rowCount()) {
            // Skipped when nothing was added (a deletion) or when every row was replaced (a sort,
            // the trim on save), so the view keeps its place in those cases.
            const QModelIndex premier = modele_->index(debut, 0);
            tableau_->selectionModel()->setCurrentIndex(premier, QItemSelectionModel::ClearAndSelect);
            tableau_->scrollTo(premier);
        }
        // This runs after every redo and undo too, so an undo is checked like an edit.
        PlanifierVerification();
    });

    // ---- Commands -----------------------------------------------------------------------
    auto* barre = new QToolBar(this);
    barre->setObjectName(QStringLiteral("commandes"));
    barre->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barre->setAccessibleName(QStringLiteral("Commandes de l'atelier"));
    // Makes an action owned by the window. Its tooltip shows the shortcut in the platform's own
    // notation. Window-wide actions are attached to the window itself, so their shortcuts work
    // from any child, even when the action is on no toolbar.
    const auto action = [&](const QString& texte,
                            QKeySequence touches,
                            auto gestionnaire,
                            Qt::ShortcutContext contexte = Qt::WindowShortcut) {
        auto* a = new QAction(texte, this);
        a->setShortcut(touches);
        a->setShortcutContext(contexte);
        if (!touches.isEmpty()) a->setToolTip(texte + " (" + touches.toString(QKeySequence::NativeText) + ")");
        connect(a, &QAction::triggered, this, gestionnaire);
        if (contexte == Qt::WindowShortcut) addAction(a);
        return a;
    };
    barre->addAction(action(QStringLiteral("Nouvelle"), {}, [this] { Nouvelle(); }));
    barre->addAction(action(QStringLiteral("Ouvrir…"), {}, [this] { OuvrirAutre(); }));
    barre->addAction(
        action(QStringLiteral("Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Enregistrer(); }));
    barre->addAction(action(QStringLiteral("Enregistrer sous…"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                            [this] { EnregistrerSous(); }));
    barre->addSeparator();
    barre->addAction(action(QStringLiteral("Importer…"), {}, [this] { Importer(); }));
    barre->addAction(action(QStringLiteral("Exporter…"), {}, [this] { Exporter(); }));
    barre->addSeparator();
    // The stack's actions enable themselves and take the text of the command they would undo or
    // redo. Adding them to the window makes their shortcuts work from anywhere in it.
    QAction* annuler = annulations_->createUndoAction(this, QStringLiteral("Annuler"));
    annuler->setShortcut(QKeySequence::Undo);
    QAction* retablir = annulations_->createRedoAction(this, QStringLiteral("Rétablir"));
    retablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(annuler);
    addAction(retablir);
    barre->addAction(annuler);
    barre->addAction(retablir);

    auto* barre_lignes = new QToolBar(this);
    barre_lignes->setObjectName(QStringLiteral("lignes"));
    barre_lignes->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barre_lignes->setAccessibleName(QStringLiteral("Lignes"));

    tableau_ = new QTableView(this);
    tableau_->setObjectName(QStringLiteral("entrees"));
    tableau_->setAccessibleName(QStringLiteral("Entrées de la liste"));
    tableau_->setModel(modele_);
    tableau_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tableau_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableau_->setWordWrap(false);
    tableau_->horizontalHeader()->setStretchLastSection(true);
    // Every row the same height, so that 350,000 rows scroll without measuring any.
    tableau_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Typing on a selected cell starts editing it, as in a spreadsheet.
    tableau_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);

    // Paste and Delete act only while the table, or an editor inside it, has the focus, so Ctrl+V
    // and Delete in the search field stay with the field.
    const auto sur_tableau = Qt::WidgetWithChildrenShortcut;
    QAction* coller = action(
        QStringLiteral("Coller"), QKeySequence::Paste, [this] { Coller(); }, sur_tableau);
    tableau_->addAction(coller);
    barre_lignes->addAction(action(QStringLiteral("Ajouter"), QKeySequence(Qt::Key_Insert), [this] { Ajouter(); }));
    QAction* supprimer = action(
        QStringLiteral("Supprimer"), QKeySequence(Qt::Key_Delete), [this] { Supprimer(); }, sur_tableau);
    tableau_->addAction(supprimer);
    barre_lignes->addAction(supprimer);
    barre_lignes->addAction(
        action(QStringLiteral("Monter"), QKeySequence(Qt::ALT | Qt::Key_Up), [this] { Deplacer(-1); }));
    barre_lignes->addAction(
        action(QStringLiteral("Descendre"), QKeySequence(Qt::ALT | Qt::Key_Down), [this] { Deplacer(1); }));
    barre_lignes->addAction(action(QStringLiteral("Trier"), {}, [this] { Trier(); }));
    barre_lignes->addAction(coller);
    barre_lignes->addSeparator();

    recherche_ = new QLineEdit(this);
    recherche_->setObjectName(QStringLiteral("rechercher"));
    recherche_->setPlaceholderText(QStringLiteral("Rechercher (Ctrl+F)"));
    recherche_->setAccessibleName(QStringLiteral("Rechercher un mot ou une définition"));
    recherche_->setClearButtonEnabled(true);
    connect(recherche_, &QLineEdit::returnPressed, this, [this] { RechercherSuivant(); });
    barre_lignes->addWidget(recherche_);
    // This action and the next two are on no toolbar; they exist only for their shortcuts.
    action(QStringLiteral("Rechercher"), QKeySequence::Find, [this] {
        recherche_->setFocus(Qt::ShortcutFocusReason);
        recherche_->selectAll();
    });
    action(QStringLiteral("Suivant"), QKeySequence(Qt::Key_F3), [this] { RechercherSuivant(); });
    // Esc goes through closeEvent, which may ask to save first.
    action(QStringLiteral("Fermer"), QKeySequence(Qt::Key_Escape), [this] { close(); });

    nombre_entrees_ = new QLabel(this);
    nombre_entrees_->setObjectName(QStringLiteral("nombre_entrees"));

    // ---- The checker, always in view ---------------------------------------------------------
    auto* cadre_verif = new QWidget(this);
    auto* titre_verif = new QLabel(QStringLiteral("Vérification"), cadre_verif);
    resume_problemes_ = new QLabel(cadre_verif);
    resume_problemes_->setObjectName(QStringLiteral("resume_problemes"));
    resume_problemes_->setWordWrap(true);
    liste_problemes_ = new QListView(cadre_verif);
    liste_problemes_->setObjectName(QStringLiteral("problemes"));
    liste_problemes_->setAccessibleName(QStringLiteral("Problèmes trouvés"));
    liste_problemes_->setModel(problemes_);
    liste_problemes_->setResizeMode(QListView::Adjust);
    liste_problemes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    titre_verif->setBuddy(liste_problemes_);
    // A click and an activation (Enter or a double-click) both lead to the problem's row.
    connect(liste_problemes_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        AllerAuProbleme(i.row());
    });
    connect(liste_problemes_, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
        AllerAuProbleme(i.row());
    });
    corriger_ = new QPushButton(QStringLiteral("&Corriger"), cadre_verif);
    corriger_->setObjectName(QStringLiteral("corriger"));
    corriger_->setEnabled(false);
    corriger_->setAccessibleDescription(QStringLiteral("Applique la correction proposée pour le problème choisi"));
    // With no current problem the row is -1, which Corriger turns down.
    connect(corriger_, &QPushButton::clicked, this, [this] { Corriger(liste_problemes_->currentIndex().row()); });
    connect(
        liste_problemes_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
            // The correction is tried on a throwaway entry only to learn whether one exists; the
            // button is enabled just when it does.
            EntreeListe corrigee;
            const auto& p = Problemes();
            const bool possible = i.isValid() && i.row() < static_cast<int>(p.size()) &&
                                  CorrigerEntree(Entrees()[static_cast<std::size_t>(p[i.row()].rang)],
                                                 p[static_cast<std::size_t>(i.row())].genre,
                                                 corrigee);
            corriger_->setEnabled(possible);
        });
    auto* disposition_verif = new QVBoxLayout(cadre_verif);
    disposition_verif->setContentsMargins(0, 0, 0, 0);
    disposition_verif->addWidget(titre_verif);
    disposition_verif->addWidget(resume_problemes_);
    disposition_verif->addWidget(liste_problemes_, 1);
    disposition_verif->addWidget(corriger_, 0, Qt::AlignRight);

    auto* separation = new QSplitter(Qt::Horizontal, this);
    separation->setChildrenCollapsible(false);
    separation->addWidget(tableau_);
    separation->addWidget(cadre_verif);
    // The table takes three fifths of the extra width and the checker two fifths.
    separation->setStretchFactor(0, 3);
    separation->setStretchFactor(1, 2);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(barre);
    disposition->addWidget(barre_lignes);
    disposition->addWidget(separation, 1);
    disposition->addWidget(nombre_entrees_);

    // Single-shot: each change restarts it, so a burst of changes ends in a single check.
    verification_->setSingleShot(true);
    connect(verification_, &QTimer::timeout, this, [this] { Verifier(); });
    // The title's "*" follows the stack's clean state, so undoing back to the saved list removes
    // it.
    connect(annulations_, &QUndoStack::cleanChanged, this, [this] { MettreAJourTitre(); });
    // Tab goes from the table to the problems, then to Corriger, then to the search field.
    setTabOrder(tableau_, liste_problemes_);
    setTabOrder(liste_problemes_, corriger_);
    setTabOrder(corriger_, recherche_);
    MettreAJourTitre();
    Verifier();
}

// Modified means the stack is away from its clean index, either by new commands or by undoing past
// a save.
bool FenetreAtelier::Modifiee() const { return !annulations_->isClean(); }

// Gives, for example, "*mots.txt — Atelier de listes" for a modified file, or "nouvelle liste —
// Atelier de listes" before the first save.
void FenetreAtelier::MettreAJourTitre()
{
    const QString nom =
        chemin_.empty() ? QStringLiteral("nouvelle liste") : QFileInfo(CheminVersQString(chemin_)).fileName();
    setWindowTitle((Modifiee() ? QStringLiteral("*") : QString()) + nom + QStringLiteral(" — ") + Q(TITRE_ATELIER));
}

void FenetreAtelier::Afficher(const Echelle& echelle)
{
    // facteur_ is 0 only until the first AppliquerEchelle, so this test must come before that
    // call; size and place are set once, and later showings keep the player's.
    const bool premiere = facteur_ == 0;
    AppliquerEchelle(echelle);
    if (premiere) {
        const QSize taille(echelle.Longueur(LARGEUR_FENETRE), echelle.Longueur(HAUTEUR_FENETRE));
        const QWidget* jeu = parentWidget();
        // With no parent screen, the window is only resized and the window system chooses where it
        // goes.
        const QScreen* ecran = jeu ? jeu->screen() : nullptr;
        if (ecran) {
            // Whole on the screen, also where the game is drawn at full size on a narrow
            // page (a tablet held upright).
            const PlaceAuDessus place = PlacerAuDessus(taille, jeu->frameGeometry(), ecran->availableGeometry());
            resize(place.taille);
            move(place.position);
        } else {
            resize(taille);
        }
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    // The focus goes to the table unless it is already somewhere inside this window.
    if (!isAncestorOf(focusWidget())) tableau_->setFocus(Qt::OtherFocusReason);
}

void FenetreAtelier::AppliquerEchelle(const Echelle& echelle)
{
    // An unchanged scale returns at once, so showing the window again does not reset a column
    // width the player has set.
    if (echelle.Facteur() == facteur_) return;
    facteur_ = echelle.Facteur();
    QFont police(FamillePolice(Police::Fenetre));
    police.setPixelSize(echelle.PixelsPolice(PIXELS_TEXTE));
    setFont(police);
    // Row height is the font's line height plus a scaled margin; with Fixed sections every row
    // takes this default size.
    const int ligne = QFontMetrics(police).height() + echelle.Longueur(6);
    // The minimum is lowered first, so the default size set next is not held up by a larger
    // minimum at a small scale.
    tableau_->verticalHeader()->setMinimumSectionSize(1);
    tableau_->verticalHeader()->setDefaultSectionSize(ligne);
    tableau_->setColumnWidth(0, echelle.Longueur(220));
    recherche_->setMinimumWidth(echelle.Longueur(220));
}

// ---- Files --------------------------------------------------------------------------------

bool FenetreAtelier::AccepterPerteModifications()
{
    // True means the caller may drop the list. A save that fails or is cancelled returns false,
    // which stops the caller.
    if (!Modifiee()) return true;
    switch (plateforme_.DemanderEnregistrement(
        Q("La liste a des modifications qui ne sont pas enregistrées. Les enregistrer ?"_w))) {
    case ReponseModifications::Enregistrer: return Enregistrer();
    case ReponseModifications::Abandonner: return true;
    case ReponseModifications::Annuler: return false;
    }
    return false;
}

// An empty path or a missing file gives an empty list under that path, so the title shows the name
// and the first save writes there. A read error shows a message and keeps the current list and
// path. The question about unsaved changes comes before anything is read.
bool FenetreAtelier::Ouvrir(const std::string& chemin)
{
    if (!AccepterPerteModifications()) return false;
    ListeOuverte ouverte;
    try {
        if (!chemin.empty() && fichiers_.Existe(chemin)) ouverte = LireFichierListe(fichiers_.Lire(chemin));
    } catch (const ErreurFichier& e) {
        plateforme_.BoiteErreur(Q(e.what()));
        return false;
    }
    modele_->Reinitialiser(std::move(ouverte.entrees));
    // Clearing the stack makes it clean, so the opened list counts as unmodified and undo cannot
    // reach the previous list.
    annulations_->clear();
    chemin_ = chemin;
    // The file's encoding is kept so that saving writes it back the same way.
    utf8_ = ouverte.utf8;
    MettreAJourTitre();
    Verifier();
    return true;
}

bool FenetreAtelier::Nouvelle() { return Ouvrir(""); }

bool FenetreAtelier::OuvrirAutre()
{
    DemandeOuverture demande;
    demande.titre = QStringLiteral("Ouvrir une liste de mots");
    // The dialog starts in the folder of the current file, if it has one.
    demande.dossier_initial = chemin_.empty() ? QString() : QFileInfo(CheminVersQString(chemin_)).absolutePath();
    demande.filtres = {QStringLiteral("Listes de mots (*.txt)"), QStringLiteral("tous (*.*)")};
    const std::optional<ChoixFichier> choix = plateforme_.ChoisirFichier(demande);
    if (!choix) return false;
    // Cancelling the dialog returns false and leaves the list as it is.
    return Ouvrir(CheminDepuisQString(choix->chemin));
}

bool FenetreAtelier::Enregistrer()
{
    // A list that has no file yet is given a name first.
    if (chemin_.empty()) return EnregistrerSous();
    return EcrireVers(chemin_);
}

bool FenetreAtelier::EnregistrerSous()
{
    DemandeEnregistrement demande;
    demande.titre = QStringLiteral("Enregistrer la liste sous");
    demande.fichier_initial = chemin_.empty() ? QStringLiteral("ma liste.txt") : CheminVersQString(chemin_);
    demande.filtres = {QStringLiteral("Listes de mots (*.txt)"), QStringLiteral("tous (*.*)")};
    const std::optional<QString> choix = plateforme_.ChoisirFichierEnregistrement(demande);
    if (!choix) return false;
    return EcrireVers(CheminDepuisQString(*choix));
}

// Saves a trimmed copy and does not touch the model until the file is written. Only then is the
// trim pushed as an undoable step, before setClean, so the clean state includes it and the list
// does not show as modified right after saving. A failure at either step returns false with the
// table unchanged, which AccepterPerteModifications and closeEvent rely on.
bool FenetreAtelier::EcrireVers(const std::string& chemin)
{
    // The ends of the fields are trimmed on save: the table then shows what the file holds.
    std::vector<EntreeListe> rognees = Entrees();
    bool a_rogner = false;
    for (EntreeListe& e : rognees) {
        EntreeListe corrigee;
        CorrigerEntree(e, GenreProbleme::EspacesAuxBords, corrigee);
        if (corrigee == e) continue;
        e = std::move(corrigee);
        a_rogner = true;
    }

    std::string octets;
    try {
        octets = EcrireListe(rognees, utf8_);
    } catch (const ErreurTableau& e) {
        // The checker's list is refreshed at once, not after the timer, so it matches the entries
        // alongside the error.
        Verifier();
        plateforme_.BoiteErreur(Q("La liste n'a pas été enregistrée.\n\n"_w + e.what()));
        return false;
    }
    try {
        fichiers_.EcrireAtomique(chemin, octets);
    } catch (const ErreurFichier& e) {
        plateforme_.BoiteErreur(Q("La liste n'a pas été enregistrée : "_w + e.what() +
                                  ".\n\nLe fichier tel qu'il était avant reste intact."_w));
        return false;
    }
    if (a_rogner)
        Pousser(
            0, static_cast<int>(rognees.size()), std::move(rognees), QStringLiteral("Retirer les espaces aux bords"));
    // Saving under another name moves the window to that file for later saves.
    chemin_ = chemin;
    annulations_->setClean();
    MettreAJourTitre();
    emit ListeEnregistree(CheminVersQString(chemin));
    return true;
}

void FenetreAtelier::Importer()
{
    DemandeOuverture demande;
    demande.titre = QStringLiteral("Importer un tableau");
    demande.filtres = {QStringLiteral("Tableaux (*.csv *.tsv *.txt)"), QStringLiteral("tous (*.*)")};
    const std::optional<ChoixFichier> choix = plateforme_.ChoisirFichier(demande);
    if (!choix) return;
    std::vector<EntreeListe> lues;
    try {
        lues = LireTableau(fichiers_.Lire(CheminDepuisQString(choix->chemin)));
    } catch (const std::runtime_error& e) {   // ErreurTableau, ErreurFichier
        plateforme_.BoiteErreur(Q("Rien n'a été importé.\n\n"_w + e.what()));
        return;
    }
    // The imported rows are appended after the last one as a single undoable step.
    const int fin = static_cast<int>(Entrees().size());
    // For example "Importer 12 lignes".
    const QString texte = QStringLiteral("Importer %1 lignes").arg(lues.size());
    Pousser(fin, 0, std::move(lues), texte);
}

void FenetreAtelier::Exporter()
{
    DemandeEnregistrement demande;
    demande.titre = QStringLiteral("Exporter en CSV");
    // The suggested name keeps the list's folder and base name with ".csv": "/x/mots.txt" gives
    // "/x/mots.csv". A new list uses "ma liste", whose relative path QFileInfo resolves against
    // the current directory.
    const QFileInfo liste(CheminVersQString(chemin_.empty() ? std::string("ma liste.txt") : chemin_));
    demande.fichier_initial =
        liste.absolutePath() + QStringLiteral("/") + liste.completeBaseName() + QStringLiteral(".csv");
    demande.filtres = {QStringLiteral("CSV (*.csv)")};
    const std::optional<QString> choix = plateforme_.ChoisirFichierEnregistrement(demande);
    if (!choix) return;
    try {
        // The export writes the entries as they stand, untrimmed, and changes neither the path nor
        // the clean state.
        fichiers_.EcrireAtomique(CheminDepuisQString(*choix), EcrireTableau(Entrees()));
    } catch (const ErreurFichier& e) {
        plateforme_.BoiteErreur(Q("Le tableau n'a pas été exporté : "_w + e.what() + "."));
    }
}

// ---- Edits --------------------------------------------------------------------------------

void FenetreAtelier::Pousser(int debut, int nombre, std::vector<EntreeListe> nouvelles, const QString& texte)
{
    // The rows about to be replaced are copied so that undo can put them back; [debut, debut +
    // nombre) must lie inside the list.
    const auto d = Entrees().begin() + debut;
    std::vector<EntreeListe> avant(d, d + nombre);
    // A replacement equal to what is there pushes nothing, so a sort of a sorted list or a paste
    // of the same text does not mark the list as modified.
    if (avant == nouvelles) return;
    // QUndoStack::push runs redo at once, so the model has changed by the time this returns.
    annulations_->push(new CommandeRemplacer(*modele_, debut, std::move(avant), std::move(nouvelles), texte));
}

// Gives each row that has a selected cell, sorted and without repeats, falling back to the current
// cell's row. Example: cells (3, 0), (3, 1) and (5, 0) selected give [3, 5].
std::vector<int> FenetreAtelier::RangsSelectionnes() const
{
    std::vector<int> rangs;
    for (const QModelIndex& i : tableau_->selectionModel()->selectedIndexes()) rangs.push_back(i.row());
    if (rangs.empty() && tableau_->currentIndex().isValid()) rangs.push_back(tableau_->currentIndex().row());
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    return rangs;
}

// Selects both columns of the rows, cut off at the end of the list. Example: debut 8, nombre 5
// with 10 rows selects rows 8 and 9. The current index is set without touching the selection, then
// the selection is replaced.
void FenetreAtelier::SelectionnerRangs(int debut, int nombre)
{
    if (nombre <= 0 || debut >= modele_->rowCount()) return;
    const QModelIndex premier = modele_->index(debut, 0);
    const QModelIndex dernier = modele_->index(std::min(debut + nombre, modele_->rowCount()) - 1, 1);
    tableau_->selectionModel()->setCurrentIndex(premier, QItemSelectionModel::NoUpdate);
    tableau_->selectionModel()->select(QItemSelection(premier, dernier), QItemSelectionModel::ClearAndSelect);
    tableau_->scrollTo(premier);
}

// Clipboard text is read as a tab-separated table; text that is empty or only blanks does nothing.
void FenetreAtelier::Coller()
{
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    const QString texte = donnees ? donnees->text() : QString();
    if (texte.trimmed().isEmpty()) return;
    std::vector<EntreeListe> collees;
    try {
        collees = LireTableau(texte.toStdString(), '\t');
    } catch (const ErreurTableau& e) {
        plateforme_.BoiteErreur(Q("Rien n'a été collé.\n\n"_w + e.what()));
        return;
    }
    if (collees.empty()) return;

    // One cell onto one cell: that cell takes it.
    const QModelIndex courant = tableau_->currentIndex();
    // One cell means one entry, no definition, and no tab or line break once the ends are trimmed;
    // "chat\n" is one cell.
    const bool une_cellule = collees.size() == 1 && collees[0].definition.empty() && !texte.trimmed().contains('\t') &&
                             !texte.trimmed().contains('\n');
    // Several selected cells fall through to the row rules below.
    if (une_cellule && courant.isValid() && tableau_->selectionModel()->selectedIndexes().size() <= 1) {
        EntreeListe e = Entrees()[static_cast<std::size_t>(courant.row())];
        (courant.column() == 0 ? e.mot : e.definition) = collees[0].mot;
        Pousser(courant.row(), 1, {std::move(e)}, QStringLiteral("Coller"));
        return;
    }
    // Whole rows selected: the pasted rows take their place; otherwise they go at the end.
    std::vector<int> rangs;
    // selectedRows lists only rows with every column selected. Example: rows 4 to 6 selected whole
    // and 2 rows pasted: rows 4 to 6 become the 2 pasted rows. Rows that are not neighbours, or
    // none, make the paste go at the end.
    for (const QModelIndex& i : tableau_->selectionModel()->selectedRows()) rangs.push_back(i.row());
    std::sort(rangs.begin(), rangs.end());
    const bool contigus = !rangs.empty() && rangs.back() - rangs.front() + 1 == static_cast<int>(rangs.size());
    const QString titre = QStringLiteral("Coller %1 lignes").arg(collees.size());
    if (contigus) Pousser(rangs.front(), static_cast<int>(rangs.size()), std::move(collees), titre);
    else Pousser(static_cast<int>(Entrees().size()), 0, std::move(collees), titre);
}

// A blank entry goes below the current row, or at the end with none. Its word cell then opens for
// typing.
void FenetreAtelier::Ajouter()
{
    const QModelIndex courant = tableau_->currentIndex();
    const int rang = courant.isValid() ? courant.row() + 1 : static_cast<int>(Entrees().size());
    Pousser(rang, 0, {EntreeListe{}}, QStringLiteral("Ajouter une ligne"));
    const QModelIndex nouvelle = modele_->index(rang, 0);
    tableau_->setCurrentIndex(nouvelle);
    tableau_->setFocus(Qt::OtherFocusReason);
    tableau_->edit(nouvelle);
}

// All the deletions form one macro, so a single undo brings every row back.
void FenetreAtelier::Supprimer()
{
    const std::vector<int> rangs = RangsSelectionnes();
    if (rangs.empty()) return;
    annulations_->beginMacro(QStringLiteral("Supprimer %1 lignes").arg(rangs.size()));
    // From the bottom up, one run of neighbouring rows at a time.
    for (std::size_t fin = rangs.size(); fin > 0;) {
        std::size_t debut = fin - 1;
        while (debut > 0 && rangs[debut - 1] + 1 == rangs[debut]) --debut;
        // The empty text is fine, since the macro's text is what names the step.
        Pousser(rangs[debut], static_cast<int>(fin - debut), {}, QString());
        fin = debut;
    }
    annulations_->endMacro();
    // The current row becomes the one that took the first deleted row's place, or the last row
    // left; when none is left, nothing is set.
    const int suivant = std::min(rangs.front(), modele_->rowCount() - 1);
    if (suivant >= 0) tableau_->setCurrentIndex(modele_->index(suivant, 0));
}

void FenetreAtelier::Deplacer(int sens)
{
    const std::vector<int> rangs = RangsSelectionnes();
    if (rangs.empty()) return;
    const int premier = rangs.front(), dernier = rangs.back();
    if (dernier - premier + 1 != static_cast<int>(rangs.size())) return;   // one run of rows only
    const int n = static_cast<int>(Entrees().size());
    // A run already at the top cannot go up, and one ending on the last row cannot go down.
    if ((sens < 0 && premier == 0) || (sens > 0 && dernier + 1 >= n)) return;
    const int debut = sens < 0 ? premier - 1 : premier;
    // The block ends just after the row below the run. Example for Descendre with rows 3 and 4 of
    // a longer list: debut is 3, the block is rows 3 to 5, and rotating it right by one turns [r3,
    // r4, r5] into [r5, r3, r4].
    std::vector<EntreeListe> bloc(Entrees().begin() + debut, Entrees().begin() + dernier + 2);
    if (sens < 0) std::rotate(bloc.begin(), bloc.begin() + 1, bloc.end());
    else std::rotate(bloc.rbegin(), bloc.rbegin() + 1, bloc.rend());
    Pousser(debut,
            static_cast<int>(bloc.size()),
            std::move(bloc),
            sens < 0 ? QStringLiteral("Monter") : QStringLiteral("Descendre"));
    // The selection follows the run to its new rows.
    SelectionnerRangs(premier + sens, dernier - premier + 1);
}

// Sorts by the folded word; stable_sort keeps the order of equal words. The whole list is replaced
// in one command, and an already sorted list pushes nothing.
void FenetreAtelier::Trier()
{
    std::vector<std::pair<std::string, std::size_t>> cles;
    cles.reserve(Entrees().size());
    for (std::size_t i = 0; i < Entrees().size(); ++i) cles.emplace_back(Plie(Entrees()[i].mot), i);
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<EntreeListe> triees;
    triees.reserve(cles.size());
    for (const auto& c : cles) triees.push_back(Entrees()[c.second]);
    Pousser(0, static_cast<int>(triees.size()), std::move(triees), QStringLiteral("Trier"));
}

// Starts on the row after the current one and wraps around, matching the folded search text inside
// the folded word or definition. Example: with 10 rows and row 8 current, it checks 9, 0, 1, … 8.
bool FenetreAtelier::RechercherSuivant()
{
    const std::string cherche = Plie(DepuisCellule(recherche_->text()));
    const int n = static_cast<int>(Entrees().size());
    // An empty search or an empty list finds nothing and leaves the label alone.
    if (cherche.empty() || n == 0) return false;
    const int depart = tableau_->currentIndex().isValid() ? tableau_->currentIndex().row() + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int rang = (depart + k) % n;
        const EntreeListe& e = Entrees()[static_cast<std::size_t>(rang)];
        if (Plie(e.mot).find(cherche) == std::string::npos && Plie(e.definition).find(cherche) == std::string::npos)
            continue;
        SelectionnerRangs(rang, 1);
        return true;
    }
    // The miss stays in the count label until the next check or change rewrites it.
    nombre_entrees_->setText(Q(TexteNbMots(n)) + QStringLiteral(" — « ") + recherche_->text() +
                             QStringLiteral(" » introuvable"));
    return false;
}

// Both bounds are checked because the problem list can lag behind the entries until the delayed
// check runs.
void FenetreAtelier::AllerAuProbleme(int i)
{
    if (i < 0 || i >= static_cast<int>(Problemes().size())) return;
    const int rang = Problemes()[static_cast<std::size_t>(i)].rang;
    if (rang < 0 || rang >= modele_->rowCount()) return;
    SelectionnerRangs(rang, 1);
    tableau_->setFocus(Qt::OtherFocusReason);
}

bool FenetreAtelier::Corriger(int i)
{
    if (i < 0 || i >= static_cast<int>(Problemes().size())) return false;
    // Copied, because the Verifier call below replaces the problem list this would point into.
    const ProblemeListe p = Problemes()[static_cast<std::size_t>(i)];
    EntreeListe corrigee;
    if (!CorrigerEntree(Entrees()[static_cast<std::size_t>(p.rang)], p.genre, corrigee)) return false;
    Pousser(p.rang, 1, {std::move(corrigee)}, QStringLiteral("Corriger la ligne %1").arg(p.rang + 1));
    // Checked at once rather than after the delay, so the corrected problem leaves the list
    // straight away.
    Verifier();
    liste_problemes_->setFocus(Qt::OtherFocusReason);
    return true;
}

// A delay of 0 still waits for the event loop, so several pushes in one handler, such as
// Supprimer's macro, lead to a single check. Example: 20,000 entries are checked at once, 20,001
// after 400 ms. Only the count is updated now.
void FenetreAtelier::PlanifierVerification()
{
    // A large list is checked once the typing pauses; a small one at once.
    verification_->start(Entrees().size() > ENTREES_VERIFIEES_AUSSITOT ? 400 : 0);
    nombre_entrees_->setText(Q(TexteNbMots(static_cast<int>(Entrees().size()))));
}

void FenetreAtelier::Verifier()
{
    // A pending timed check is dropped, since this one covers it.
    verification_->stop();
    std::vector<ProblemeListe> trouves = VerifierListe(Entrees());
    const int total = static_cast<int>(trouves.size());
    // Long sentences wrap, as long as there are few enough to be measured at once.
    const bool a_la_ligne = total <= 2000;
    liste_problemes_->setUniformItemSizes(!a_la_ligne);
    liste_problemes_->setWordWrap(a_la_ligne);
    // The marks are set from trouves before it is moved into the problem model.
    modele_->MarquerProblemes(trouves);
    problemes_->Definir(std::move(trouves));
    // The reset drops the current problem, so Corriger waits for a new choice.
    corriger_->setEnabled(false);
    nombre_entrees_->setText(Q(TexteNbMots(static_cast<int>(Entrees().size()))));
    if (total == 0) resume_problemes_->setText(QStringLiteral("Aucun problème : la liste est prête."));
    else if (total == 1) resume_problemes_->setText(QStringLiteral("1 point à vérifier. Un clic mène à sa ligne."));
    else resume_problemes_->setText(QStringLiteral("%1 points à vérifier. Un clic mène à la ligne.").arg(total));
    liste_problemes_->setAccessibleDescription(resume_problemes_->text());
}

// An unmodified list closes at once. Otherwise the player chooses: a failed or cancelled save
// keeps the window open, and Annuler keeps it open too.
void FenetreAtelier::closeEvent(QCloseEvent* evenement)
{
    if (!Modifiee()) return QWidget::closeEvent(evenement);
    switch (plateforme_.DemanderEnregistrement(
        Q("La liste a des modifications qui ne sont pas enregistrées. Les enregistrer avant de fermer ?"_w))) {
    case ReponseModifications::Enregistrer:
        if (!Enregistrer()) return evenement->ignore();
        break;
    case ReponseModifications::Abandonner:
        // Dropped: the next opening shows the file as it is.
        annulations_->setClean();
        Ouvrir(chemin_);
        break;
    case ReponseModifications::Annuler: return evenement->ignore();
    }
    QWidget::closeEvent(evenement);
}
