// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/resultats/resultats.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "rules/cp1252.h"
#include "rules/texte.h"
#include "ui/commun/echelle.h"
#include "ui/commun/texte_qt.h"

// Unlike the texts below, the title sits outside the anonymous namespace, so other files can reach
// it. Like every `_w` text here it is Windows-1252, and Q turns it into a QString before Qt sees
// it.
const std::string TITRE_RESULTATS = "Mes résultats"_w;

namespace {

// ---- The design, at the main window's factor 1 ----------------------------------------------

constexpr int PIXELS_TEXTE = 13, PIXELS_TITRE = 20;   // font heights
// Placer multiplies these by the scale's Longueur and then grows the result to the layout's
// minimumSizeHint, so a large font can make the window bigger than this design.
constexpr int LARGEUR_FENETRE = 1000, HAUTEUR_FENETRE = 720;
// AppliquerEchelle sets these as the charts' minimum sizes after scaling. The charts' Expanding
// policy lets them grow beyond them.
constexpr int LARGEUR_GRAPHIQUE = 380, HAUTEUR_GRAPHIQUE_LONGUEURS = 170, HAUTEUR_GRAPHIQUE_PROGRES = 190;
// AppliquerEchelle fixes the table's height to its header plus this many rows. Further rows
// scroll, and MettreAJour scrolls to the bottom so the latest games show.
constexpr int LIGNES_VISIBLES_PROGRES = 4;   // rows of the table of 20 games in turn
// Only a minimum: the words' table is the stretching part of its column, so it takes any spare
// height.
constexpr int LIGNES_VISIBLES_MOTS = 4;      // the words' table, at the least
// AppliquerEchelle turns this into pixels with averageCharWidth. With a 7 px average, the column
// is 112 px wide.
constexpr int CARACTERES_COLONNE_MOT = 16;   // the words' column, in average characters

// The game's own colours: green for the games won, blue for the progress, purple for the
// overall rate (the colour of a lost game's banner).
const QColor COULEUR_BARRE = CouleurQt(clGreen);
// CouleurQt turns the game's colour constants into QColor values; built once, at static
// initialisation.
const QColor COULEUR_COURBE = CouleurQt(clBlue);
const QColor COULEUR_GENERALE = CouleurQt(clPurple);

// ---- Texts (Windows-1252) -----------------------------------------------------------------------

const std::string TIRET = "—"_w;
// The summary shows this row only when lines were ignored, so a clean history has no extra row.
const std::string LIGNES_IGNOREES = "Lignes ignorées (pas des parties)"_w;
// Both the length table's first column and the chart's accessible description index this array by
// tranche, from 0 to NB_TRANCHES_LONGUEUR − 1. Entries without an accent need no `_w`.
const std::string LIBELLES_LONGUEUR[NB_TRANCHES_LONGUEUR] = {
    "jusqu'à 4 lettres"_w, "5 ou 6 lettres", "7 ou 8 lettres", "9 à 11 lettres"_w, "12 lettres et plus"};
// The chart draws these shorter forms under its bars, where a column is only a fifth of the
// drawing wide.
const std::string LIBELLES_COURTS[NB_TRANCHES_LONGUEUR] = {"jusqu'à 4"_w, "5–6"_w, "7–8"_w, "9–11"_w, "12 et +"};

// Counts are long long, but TexteDecimal takes an int32_t. Values above INT32_MAX are clamped
// rather than wrapped, so 3 000 000 000 prints as 2147483647.
std::string Nombre(long long n) { return TexteDecimal(static_cast<int32_t>(std::min<long long>(n, INT32_MAX))); }

// "62 %", with the no-break space of French typography.
std::string TextePourcentage(int pourcentage) { return Nombre(pourcentage) + "\u00A0%"_w; }

// Tenths with the decimal comma: "1,8".
std::string TexteDixiemes(long long dixiemes) { return Nombre(dixiemes / 10) + "," + Nombre(dixiemes % 10); }

// "1 partie", "3 parties"; the adjective agrees too: "1 partie gagnée", "2 parties gagnées".
std::string Parties(long long n, const std::string& adjectif = "")
{
    // Only counts above one take the plural, as in French. Both 0 and 1 give "partie", so 0 gives
    // "0 partie".
    std::string t = Nombre(n) + (n > 1 ? " parties" : " partie");
    // The adjective gets the same plural s: Parties(2, "gagnée") gives "2 parties gagnées", and
    // Parties(1, "gagnée") gives "1 partie gagnée".
    if (!adjectif.empty()) t += " " + adjectif + (n > 1 ? "s" : "");
    return t;
}

// Shorthand used everywhere a Windows-1252 std::string must become a QString for a widget.
QString Q(const std::string& cp1252) { return VersQString(cp1252); }

// ---- A table of texts ---------------------------------------------------------------------------

class ModeleTableau : public QAbstractTableModel {
public:
    // Columns from `premiere_a_droite` on hold numbers, aligned on the right.
    ModeleTableau(QStringList entetes, int premiere_a_droite, QObject* parent)
        : QAbstractTableModel(parent), entetes_(std::move(entetes)), premiere_a_droite_(premiere_a_droite)
    {}

    // All rows are replaced between beginResetModel and endResetModel, so attached views forget
    // their current index and selection. MettreAJour therefore saves the current word before the
    // reset and restores it afterwards.
    void Definir(std::vector<QStringList> lignes)
    {
        beginResetModel();
        lignes_ = std::move(lignes);
        endResetModel();
    }

    // A flat table: only the invisible root has rows, so any valid parent reports none.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
    }
    // The column count comes from the header list. A row with fewer texts still has all the
    // columns, shown empty.
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(entetes_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Guards against stale or foreign indexes. Rows and columns past the stored data give an
        // empty QVariant, not an out-of-range access.
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
        const QStringList& ligne = lignes_[static_cast<std::size_t>(index.row())];
        // A short row yields an empty cell rather than reading past the end of its list.
        const QString texte = index.column() < ligne.size() ? ligne.at(index.column()) : QString();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:   // a long definition is cut in its cell
            return texte;
        // A negative premiere_a_droite_ keeps every column left-aligned, which is how the words'
        // table is built. With 1, every column from the second on is right-aligned.
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(
                Qt::AlignVCenter |
                (premiere_a_droite_ >= 0 && index.column() >= premiere_a_droite_ ? Qt::AlignRight : Qt::AlignLeft));
        default: return {};
        }
    }
    // Only horizontal display headers come from entetes_; other roles and the vertical header fall
    // back to the base class.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < entetes_.size())
            return entetes_.at(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Cells can be selected and focused but carry no editable flag. Together with NoEditTriggers,
    // the tables stay read-only.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    QStringList entetes_;
    int premiere_a_droite_;
    std::vector<QStringList> lignes_;
};

// This static_cast holds only because each of the window's four models is built as a ModeleTableau
// in the constructor; any other model passed here would be undefined behaviour.
ModeleTableau* Modele(QAbstractTableModel* m) { return static_cast<ModeleTableau*>(m); }

// A read-only table that the keyboard enters and leaves with Tab, the arrows moving inside.
QTableView* NouveauTableau(QAbstractTableModel* modele, const QString& nom, QWidget* parent)
{
    auto* t = new QTableView(parent);
    t->setModel(modele);
    t->setAccessibleName(nom);
    t->setObjectName(nom);
    // Without this, Tab would move from cell to cell and the keyboard could never leave a table.
    // Focus stays inside only for the arrows.
    t->setTabKeyNavigation(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setWordWrap(false);
    t->setCornerButtonEnabled(false);
    t->verticalHeader()->hide();
    // Fixed rows keep the height that AppliquerEchelle sets as the default section size, which the
    // table heights are computed from.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setHighlightSections(false);
    t->setFocusPolicy(Qt::StrongFocus);
    return t;
}

// A table that shows all its few rows, never a scroll bar.
void TableauEntier(QTableView* t)
{
    // AdjustToContents makes the sizeHint follow the rows. With the scroll bars off and a Fixed
    // vertical policy, the layout gives the table exactly the height of its rows.
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// ---- The charts for a screen reader ---------------------------------------------------------------

class AccessibleGraphique : public QAccessibleWidget {
public:
    // Reports the chart role to assistive technology; the name and description come from the
    // widget's setAccessibleName and setAccessibleDescription calls.
    explicit AccessibleGraphique(QWidget* w) : QAccessibleWidget(w, QAccessible::Chart) {}
};

// The window reads as a dialog named by its title, as the window manager shows it.
QAccessibleInterface* FabriqueResultats(const QString& classe, QObject* objet)
{
    // Qt offers each class name up the meta-object chain to the factories, so both chart kinds
    // arrive here under their base name. Returning nullptr for anything else leaves those objects
    // to the other factories.
    if (classe == QLatin1String("Graphique"))
        if (auto* g = qobject_cast<Graphique*>(objet)) return new AccessibleGraphique(g);
    if (classe == QLatin1String("FenetreResultats"))
        if (auto* f = qobject_cast<FenetreResultats*>(objet)) return new QAccessibleWidget(f, QAccessible::Dialog);
    return nullptr;
}

void InstallerAccessibiliteResultats()
{
    // A function-local static runs its initialiser once, so building several windows still
    // installs the factory a single time.
    static const bool installee = [] {
        QAccessible::installFactory(FabriqueResultats);
        return true;
    }();
    (void)installee;
}

// The rows of the table of 20 games in turn: games 1 to 20, 21 to 40, ..., and the last 20
// when the count is not a multiple of 20. glissante[k] is the rate of the 20 games that
// end at game k + 20.
std::vector<QStringList> LignesProgres(const std::vector<int>& glissante)
{
    std::vector<QStringList> lignes;
    // With PARTIES_GLISSANTES at 20, 26 rates mean 45 games, since the first rate already covers
    // 20 games.
    const std::size_t n = glissante.size() + PARTIES_GLISSANTES - 1;   // games
    // The row for games ending at `fin` reads rate fin − 20. For fin = 20 that is glissante[0],
    // the first window.
    const auto ligne = [&](std::size_t fin) {
        lignes.push_back({Q(Nombre(static_cast<long long>(fin) - PARTIES_GLISSANTES + 1) + " à "_w +
                            Nombre(static_cast<long long>(fin))),
                          Q(TextePourcentage(glissante[fin - PARTIES_GLISSANTES]))});
    };
    // With no rate there is no row. This also keeps the lambda from ever indexing an empty vector.
    if (glissante.empty()) return lignes;
    for (std::size_t fin = PARTIES_GLISSANTES; fin <= n; fin += PARTIES_GLISSANTES) ligne(fin);
    if (n % PARTIES_GLISSANTES != 0) ligne(n);
    return lignes;
}

}   // namespace

// ---- Charts -------------------------------------------------------------------------------------

Graphique::Graphique(QWidget* parent) : QWidget(parent)
{
    // Strong focus lets Tab reach each chart, so a screen reader announces its description and
    // paintEvent draws the focus frame.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Graphique::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The background is painted first. The border is inset by half a pixel so a one-pixel pen
    // falls on whole pixels.
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QFontMetricsF mesure(font());
    if (hasFocus()) {
        // The focus frame thickens with the font: at least 2 px, else an eighth of the line
        // height. A 24 px line gives 3 px.
        const qreal epaisseur = std::max(2.0, mesure.height() / 8);
        p.setPen(QPen(palette().color(QPalette::Highlight), epaisseur));
        p.drawRect(QRectF(rect()).adjusted(epaisseur, epaisseur, -epaisseur, -epaisseur));
    }
    // Subclasses draw in the area left inside a margin of 0.6 of a line height, so their content
    // never touches the border or the focus frame.
    const qreal marge = mesure.height() * 0.6;
    p.setFont(font());
    Dessiner(p, QRectF(rect()).adjusted(marge, marge, -marge, -marge));
}

QRectF Graphique::DessinerGrillePourcentages(QPainter& p, const QRectF& zone, qreal bas_reserve) const
{
    const QFontMetricsF mesure(font());
    const qreal h = mesure.height();
    // The left strip fits the widest label, "100 %", plus a small gap, so the 0 % and 50 % labels
    // fit as well.
    const qreal etiquettes = mesure.horizontalAdvance(Q(TextePourcentage(100))) + h * 0.4;
    // The top is lowered by 1.2 lines so the 100 % label, centred on its line, stays inside the
    // zone. `bas_reserve` is left free below for the caller's own labels.
    QRectF trace(zone.left() + etiquettes,
                 zone.top() + h * 1.2,
                 zone.width() - etiquettes - h * 0.3,
                 zone.height() - h * 1.2 - bas_reserve);
    // A tiny widget could make the height zero or negative. Clamping keeps the percentage mapping
    // from dividing into nothing.
    if (trace.height() < 1) trace.setHeight(1);
    QColor grille = palette().color(QPalette::Mid);
    grille.setAlpha(110);
    // Grid lines every 25 %, drawn faint with alpha 110, except the 0 % baseline, which uses the
    // text colour. Only the 0, 50 and 100 lines get a label.
    for (int pourcentage = 0; pourcentage <= 100; pourcentage += 25) {
        const qreal y = trace.bottom() - trace.height() * pourcentage / 100.0;
        p.setPen(QPen(pourcentage == 0 ? palette().color(QPalette::Text) : grille, 1));
        p.drawLine(QPointF(trace.left(), y), QPointF(trace.right(), y));
        if (pourcentage % 50 != 0) continue;
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(zone.left(), y - h / 2, etiquettes - h * 0.3, h),
                   Qt::AlignRight | Qt::AlignVCenter,
                   Q(TextePourcentage(pourcentage)));
    }
    // Callers map a rate to y as bottom − height × rate / 100. In a 100 px trace, 25 % sits 25 px
    // above the bottom.
    return trace;
}

GraphiqueLongueurs::GraphiqueLongueurs(QWidget* parent) : Graphique(parent)
{
    setObjectName(QStringLiteral("graphique_longueurs"));
    setAccessibleName(Q("Réussite par longueur de mot"_w));
    // Starting with all-zero counts gives the chart a full accessible description before the first
    // real update.
    Definir({});
}

QSize GraphiqueLongueurs::sizeHint() const
{
    const QFontMetrics mesure(font());
    // About 52 average characters wide and 11 lines high, so the preferred size follows the font
    // that AppliquerEchelle sets.
    return {mesure.averageCharWidth() * 52, mesure.height() * 11};
}

void GraphiqueLongueurs::Definir(const std::array<CompteParties, NB_TRANCHES_LONGUEUR>& par_longueur)
{
    par_longueur_ = par_longueur;
    std::string description;
    // One clause per tranche, joined by " ; ". For example: "jusqu'à 4 lettres : aucune partie ; 5
    // ou 6 lettres : 3 parties, 67 % de réussite".
    for (int i = 0; i < NB_TRANCHES_LONGUEUR; ++i) {
        const CompteParties& c = par_longueur_[static_cast<std::size_t>(i)];
        if (i) description += " ; ";
        description += LIBELLES_LONGUEUR[i] + " : ";
        description += c.parties == 0 ? std::string("aucune partie")
                                      : Parties(c.parties) + ", " +
                                            TextePourcentage(Pourcentage(c.gagnees, c.parties)) + " de réussite"_w;
    }
    setAccessibleDescription(Q(description + "."));
    // The new counts only show after a repaint, so update is requested here.
    update();
}

void GraphiqueLongueurs::Dessiner(QPainter& p, const QRectF& zone) const
{
    const QFontMetricsF mesure(font());
    const qreal h = mesure.height();
    // 2.3 lines are kept under the bars for two label rows: the short label at +0.15 line and the
    // game count at +1.15 line.
    const QRectF trace = DessinerGrillePourcentages(p, zone, h * 2.3);
    // Each tranche gets an equal slot. Its bar fills 55 % of the slot, centred, leaving gaps
    // between bars.
    const qreal pas = trace.width() / NB_TRANCHES_LONGUEUR;
    const QColor texte = palette().color(QPalette::Text);
    for (int i = 0; i < NB_TRANCHES_LONGUEUR; ++i) {
        const CompteParties& c = par_longueur_[static_cast<std::size_t>(i)];
        const qreal centre = trace.left() + pas * (i + 0.5);
        // Built at y = 0 and translated later, so the same one-line rectangle serves the value
        // above the bar and both labels under the axis.
        const QRectF colonne(centre - pas / 2, 0, pas, h);
        // With no games there is no bar, and a dash sits just above the baseline instead of a
        // percentage.
        qreal haut_etiquette = trace.bottom();
        std::string valeur = TIRET;
        if (c.parties > 0) {
            const int pourcentage = Pourcentage(c.gagnees, c.parties);
            const qreal hauteur = trace.height() * pourcentage / 100.0;
            const qreal largeur = pas * 0.55;
            p.fillRect(QRectF(centre - largeur / 2, trace.bottom() - hauteur, largeur, hauteur), COULEUR_BARRE);
            haut_etiquette = trace.bottom() - hauteur;
            valeur = TextePourcentage(pourcentage);
        }
        p.setPen(texte);
        p.drawText(colonne.translated(0, haut_etiquette - h * 1.1), Qt::AlignCenter, Q(valeur));
        p.drawText(colonne.translated(0, trace.bottom() + h * 0.15), Qt::AlignCenter, Q(LIBELLES_COURTS[i]));
        QColor discret = texte;
        // The game count is drawn at 70 % opacity so it reads as secondary to the tranche label
        // above it.
        discret.setAlphaF(0.7f);
        p.setPen(discret);
        p.drawText(colonne.translated(0, trace.bottom() + h * 1.15),
                   Qt::AlignCenter,
                   Q(c.parties == 0 ? std::string("aucune") : Parties(c.parties)));
    }
}

GraphiqueProgression::GraphiqueProgression(QWidget* parent) : Graphique(parent)
{
    setObjectName(QStringLiteral("graphique_progres"));
    setAccessibleName(Q("Progrès : réussite sur les 20 dernières parties, partie après partie"_w));
    // An empty curve sets the description telling that 20 games are needed, before any data
    // arrives.
    Definir({}, 0);
}

QSize GraphiqueProgression::sizeHint() const
{
    const QFontMetrics mesure(font());
    return {mesure.averageCharWidth() * 52, mesure.height() * 12};
}

void GraphiqueProgression::Definir(const std::vector<int>& reussite_glissante, int reussite_generale)
{
    glissante_ = reussite_glissante;
    generale_ = reussite_generale;
    std::string description;
    if (glissante_.empty()) {
        description = "Pas encore de courbe : il faut 20 parties.";
    } else {
        // min_element and max_element return the first lowest and first highest rate, so ties
        // report the earliest game.
        const auto bas = std::min_element(glissante_.begin(), glissante_.end());
        const auto haut = std::max_element(glissante_.begin(), glissante_.end());
        // Index k is the window ending at game k + 20. With rates {50, 45, 60}, the curve covers
        // games 20 to 22, and its lowest point is 45 % at game 21.
        const auto partie = [&](std::vector<int>::const_iterator it) {
            return Nombre(static_cast<long long>(it - glissante_.begin()) + PARTIES_GLISSANTES);
        };
        description = "De la partie 20 à la partie "_w + partie(glissante_.end() - 1) + " : " +
                      TextePourcentage(glissante_.front()) + " au début, "_w + TextePourcentage(glissante_.back()) +
                      " à la fin, au plus bas "_w + TextePourcentage(*bas) + " (partie " + partie(bas) +
                      "), au plus haut " + TextePourcentage(*haut) + " (partie " + partie(haut) +
                      "). Réussite sur toutes les parties : "_w + TextePourcentage(generale_) + ".";
    }
    setAccessibleDescription(Q(description));
    update();
}

void GraphiqueProgression::Dessiner(QPainter& p, const QRectF& zone) const
{
    const QFontMetricsF mesure(font());
    const qreal h = mesure.height();
    const QColor texte = palette().color(QPalette::Text);
    // Without a curve, only a centred sentence is drawn: no grid, no legend.
    if (glissante_.empty()) {
        p.setPen(texte);
        p.drawText(zone, Qt::AlignCenter, Q("Moins de 20 parties"));
        return;
    }

    // The legend, with the two rates now.
    const qreal echantillon = h * 1.6;
    qreal x = zone.left();
    const qreal y_legende = zone.top() + h / 2;
    // Each legend entry draws a line sample in the curve's pen, then its text, moving x right by
    // the text's advance plus one line height.
    const auto legende = [&](const QPen& stylo, const std::string& libelle) {
        p.setPen(stylo);
        p.drawLine(QPointF(x, y_legende), QPointF(x + echantillon, y_legende));
        x += echantillon + h * 0.3;
        p.setPen(texte);
        const QString t = Q(libelle);
        p.drawText(QRectF(x, zone.top(), zone.right() - x, h), Qt::AlignLeft | Qt::AlignVCenter, t);
        x += mesure.horizontalAdvance(t) + h;
    };
    // The curve thickens with the font, at least 2 px. Round caps and joins keep the sharp turns
    // of a dense polyline from spiking.
    const qreal epaisseur = std::max(2.0, h / 7);
    QPen courbe(COULEUR_COURBE, epaisseur);
    courbe.setCapStyle(Qt::RoundCap);
    courbe.setJoinStyle(Qt::RoundJoin);
    QPen generale(COULEUR_GENERALE, std::max(1.5, h / 10), Qt::DashLine);
    legende(courbe, "20 dernières parties : "_w + TextePourcentage(glissante_.back()));
    legende(generale, "toutes : " + TextePourcentage(generale_));

    // The grid starts 1.2 lines lower to leave the legend clear, and keeps 1.3 lines under the
    // axis for the game numbers.
    const QRectF trace = DessinerGrillePourcentages(p, zone.adjusted(0, h * 1.2, 0, 0), h * 1.3);
    const auto y = [&](double pourcentage) { return trace.bottom() - trace.height() * pourcentage / 100.0; };

    // Game numbers at both ends of the axis.
    const std::size_t n = glissante_.size();
    p.setPen(texte);
    const QRectF sous_axe(trace.left(), trace.bottom() + h * 0.2, trace.width(), h);
    p.drawText(sous_axe, Qt::AlignLeft | Qt::AlignVCenter, Q("partie 20"));
    // A single rate has only one end, so the right-hand number is drawn only from two rates on.
    // With 26 rates it reads "partie 45".
    if (n > 1)
        p.drawText(sous_axe,
                   Qt::AlignRight | Qt::AlignVCenter,
                   Q("partie " + Nombre(static_cast<long long>(n) + PARTIES_GLISSANTES - 1)));

    // The dashed overall rate is drawn before the curve, so the curve stays on top where they
    // cross.
    p.setPen(generale);
    p.drawLine(QPointF(trace.left(), y(generale_)), QPointF(trace.right(), y(generale_)));

    p.setPen(courbe);
    // A polyline through one point draws nothing, so a lone rate is shown as a filled dot at the
    // left edge.
    if (n == 1) {
        p.setBrush(COULEUR_COURBE);
        p.drawEllipse(QPointF(trace.left(), y(glissante_.front())), epaisseur * 1.5, epaisseur * 1.5);
        return;
    }
    // A point a game; a long history keeps, in each pixel column, its lowest and highest.
    QPolygonF points;
    // The plot's width in whole pixels, at least 1, decides whether every rate can be drawn or
    // must be thinned out.
    const auto colonnes = static_cast<std::size_t>(std::max(1.0, trace.width()));
    const auto x_de = [&](std::size_t i) {
        // Rate i sits at its share of the width: the first at the left edge, the last (n − 1) at
        // the right.
        return trace.left() + trace.width() * static_cast<double>(i) / static_cast<double>(n - 1);
    };
    // Up to two points per pixel column, every rate is kept.
    if (n <= 2 * colonnes) {
        points.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) points << QPointF(x_de(i), y(glissante_[i]));
    } else {
        points.reserve(static_cast<qsizetype>(2 * colonnes + 2));
        for (std::size_t c = 0; c < colonnes; ++c) {
            // Each column covers the rates from c·n/colonnes to (c+1)·n/colonnes, with at least
            // one. For n = 1000 over 300 columns, column 0 takes rates 0 to 2 and column 1 takes
            // rates 3 to 5.
            const std::size_t debut = c * n / colonnes, fin = std::max(debut + 1, (c + 1) * n / colonnes);
            const auto [bas, haut] = std::minmax_element(glissante_.begin() + static_cast<std::ptrdiff_t>(debut),
                                                         glissante_.begin() + static_cast<std::ptrdiff_t>(fin));
            const qreal xc = x_de(debut);
            // The column's low and high are emitted in the order they occur in the history, so the
            // polyline keeps the curve's direction inside the column.
            const bool bas_d_abord = bas < haut;
            points << QPointF(xc, y(bas_d_abord ? *bas : *haut)) << QPointF(xc, y(bas_d_abord ? *haut : *bas));
        }
        // The last rate is appended so the thinned curve still ends exactly on the current value.
        points << QPointF(x_de(n - 1), y(glissante_.back()));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
}

// ---- The window ---------------------------------------------------------------------------------

FenetreResultats::FenetreResultats(QWidget& principale, std::function<std::string()> historique, const ListeMots& liste)
    // A dialog window for the window manager, so that it stays over the main window (a
    // plain window with a parent is a window of its own on X11); not modal.
    : QWidget(&principale, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      principale_(principale),
      historique_(std::move(historique)),
      liste_(liste),
      minuterie_(new QTimer(this))
{
    // Installed before any widget exists, so the charts and the window get their interfaces from
    // the factory.
    InstallerAccessibiliteResultats();
    setObjectName(QStringLiteral("resultats"));
    setWindowTitle(Q(TITRE_RESULTATS));
    setWindowIcon(principale.windowIcon());

    // Each model takes the window as parent, which owns it. Column 1 onwards is right-aligned for
    // numbers. The words' model passes −1 so all its text stays left-aligned.
    modele_bilan_ = new ModeleTableau({Q("Mesure"), Q("Valeur")}, 1, this);
    modele_longueur_ =
        new ModeleTableau({Q("Longueur du mot"), Q("Parties"), Q("Gagnées"_w), Q("Réussite"_w)}, 1, this);
    modele_progres_ = new ModeleTableau({Q("Parties"), Q("Réussite"_w)}, 1, this);
    modele_mots_ = new ModeleTableau({Q("Mot"), Q("Définition"_w), Q("Où il en est"_w), Q("Revient")}, -1, this);

    Titre = new QLabel(this);
    Titre->setObjectName(QStringLiteral("titre"));
    Titre->setTextFormat(Qt::PlainText);

    Bilan = NouveauTableau(modele_bilan_, Q("Bilan"), this);
    // The summary reads as label/value pairs, so it has neither a header nor a grid. The label
    // column stretches and the values take their content's width.
    Bilan->horizontalHeader()->hide();
    Bilan->setShowGrid(false);
    Bilan->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Bilan->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    TableauEntier(Bilan);

    GraphiqueLongueur = new GraphiqueLongueurs(this);
    TableauLongueur = NouveauTableau(modele_longueur_, Q("Par longueur de mot"), this);
    // All columns fit their content first; only the label column is then set to stretch over the
    // remaining width.
    TableauLongueur->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    TableauLongueur->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    TableauEntier(TableauLongueur);

    GraphiqueProgres = new GraphiqueProgression(this);
    PhraseProgres = new QLabel(this);
    PhraseProgres->setObjectName(QStringLiteral("phrase_progres"));
    PhraseProgres->setTextFormat(Qt::PlainText);
    TableauProgres = NouveauTableau(modele_progres_, Q("Réussite de 20 parties en 20 parties"_w), this);
    TableauProgres->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A fixed vertical policy keeps the progress table at the height AppliquerEchelle gives it,
    // instead of TableauEntier's full height.
    TableauProgres->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    PhraseMots = new QLabel(this);
    PhraseMots->setObjectName(QStringLiteral("phrase_mots"));
    PhraseMots->setTextFormat(Qt::PlainText);
    TableauMots = NouveauTableau(modele_mots_, Q("Mots à revoir"_w), this);
    TableauMots->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableauMots->horizontalHeader()->setStretchLastSection(true);
    TableauMots->setTextElideMode(Qt::ElideRight);
    // The filter sees key presses before the table, letting Enter start a search instead of moving
    // the current cell.
    TableauMots->installEventFilter(this);
    connect(
        TableauMots, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { Rechercher(i.row()); });

    BoutonCopier = new QPushButton(Q("&Copier"), this);
    BoutonCopier->setObjectName(QStringLiteral("copier"));
    BoutonCopier->setAccessibleDescription(
        Q("Met les mots à revoir dans le presse-papiers, une ligne « mot ; définition » par mot"_w));
    connect(BoutonCopier, &QPushButton::clicked, this, [this] { Copier(); });
    BoutonReviser = new QPushButton(Q("Réviser ces mots"_w), this);
    BoutonReviser->setObjectName(QStringLiteral("reviser"));
    BoutonReviser->setAccessibleDescription(Q("Ctrl+E : rejoue les mots dus de la liste courante"_w));
    connect(BoutonReviser, &QPushButton::clicked, this, [this] { emit RevisionDemandee(); });
    EtatCopie = new QLabel(this);
    EtatCopie->setObjectName(QStringLiteral("etat_copie"));
    EtatCopie->setTextFormat(Qt::PlainText);
    BoutonFermer = new QPushButton(Q("&Fermer"), this);
    BoutonFermer->setObjectName(QStringLiteral("fermer"));
    connect(BoutonFermer, &QPushButton::clicked, this, &QWidget::close);

    // Two columns: how the player is doing on the left, where they are going on the right.
    const auto groupe = [this](const std::string& titre, std::initializer_list<QWidget*> parties) {
        auto* g = new QGroupBox(Q(titre), this);
        auto* colonne = new QVBoxLayout(g);
        for (QWidget* w : parties) colonne->addWidget(w);
        return std::make_pair(g, colonne);
    };
    auto [bilan, colonne_bilan] = groupe("Bilan", {Bilan});
    (void)colonne_bilan;
    auto [longueur, colonne_longueur] = groupe("Par longueur de mot", {GraphiqueLongueur, TableauLongueur});
    // Stretch on index 0 gives the spare height to the chart, not to the table below it.
    colonne_longueur->setStretch(0, 1);
    auto [progres, colonne_progres] = groupe("Progrès"_w, {GraphiqueProgres, PhraseProgres, TableauProgres});
    colonne_progres->setStretch(0, 1);
    auto [mots, colonne_mots] = groupe("Mots à revoir"_w, {PhraseMots, TableauMots});
    // Here index 1, the words' table, takes the spare height; the sentence above it keeps its own.
    colonne_mots->setStretch(1, 1);
    auto* ligne_copie = new QHBoxLayout;
    ligne_copie->addWidget(BoutonCopier);
    ligne_copie->addWidget(BoutonReviser);
    ligne_copie->addWidget(EtatCopie, 1);
    colonne_mots->addLayout(ligne_copie);

    // Each column packs its own parts: the summary and the progress take what they need,
    // the lengths' chart and the words take the rest.
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(bilan);
    gauche->addWidget(longueur, 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(progres);
    droite->addWidget(mots, 1);
    auto* colonnes = new QHBoxLayout;
    colonnes->addLayout(gauche, 1);
    colonnes->addLayout(droite, 1);
    auto* bas = new QHBoxLayout;
    bas->addStretch(1);
    bas->addWidget(BoutonFermer);
    auto* racine = new QVBoxLayout(this);
    racine->addWidget(Titre);
    racine->addLayout(colonnes, 1);
    racine->addLayout(bas);

    // The keyboard goes from part to part in reading order.
    QWidget* ordre[] = {Bilan,
                        GraphiqueLongueur,
                        TableauLongueur,
                        GraphiqueProgres,
                        TableauProgres,
                        TableauMots,
                        BoutonCopier,
                        BoutonReviser,
                        BoutonFermer};
    // Each widget is chained after the one before it, so Tab follows the array's order.
    for (std::size_t i = 1; i < std::size(ordre); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);

    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The window context makes Escape close this window from any of its children.
    echap->setContext(Qt::WindowShortcut);
    connect(echap, &QShortcut::activated, this, &QWidget::close);

    // Every change of the history (a game's line, an edit, a cleared pane) is counted once
    // the event loop comes back: a burst of changes is counted once, and the game's end
    // does not wait for it.
    minuterie_->setSingleShot(true);
    // A zero interval fires once the event loop is idle. Restarting a pending single-shot timer
    // just re-arms it, so a burst of changes triggers only one MettreAJour.
    minuterie_->setInterval(0);
    connect(minuterie_, &QTimer::timeout, this, [this] { MettreAJour(); });
}

void FenetreResultats::Afficher()
{
    // Refreshed before showing, so the first paint shows current figures. showEvent then sees
    // a_jour_ set and does not count again.
    MettreAJour();
    // Placement happens only the first time. Later calls keep wherever the player moved or resized
    // the window.
    if (!placee_) Placer();
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    // The focus goes to the summary only if it is not already inside this window, so reopening
    // keeps the widget the player left.
    if (!isAncestorOf(focusWidget())) Bilan->setFocus(Qt::OtherFocusReason);
}

void FenetreResultats::Placer()
{
    // Set first, so a later Afficher never places the window again, even if this one returns
    // early.
    placee_ = true;
    // The fonts are applied and the layout activated before sizing, so minimumSizeHint already
    // reflects the scaled text.
    AppliquerEchelle();
    layout()->activate();
    const Echelle& echelle = echelle_;
    QSize taille(echelle.Longueur(LARGEUR_FENETRE), echelle.Longueur(HAUTEUR_FENETRE));
    taille = taille.expandedTo(minimumSizeHint());
    const QScreen* ecran = principale_.screen();
    // The screen's usable area comes from the main window's screen. With no screen, it is a
    // rectangle just big enough for the window plus CadreConception.
    const QRect zone = ecran ? ecran->availableGeometry() : QRect(QPoint(0, 0), taille.grownBy(CadreConception()));
    // PlacerAuDessus computes the size and position from the desired size, the main window's frame
    // and that area.
    const PlaceAuDessus place = PlacerAuDessus(taille, principale_.frameGeometry(), zone);
    resize(place.taille);
    move(place.position);
}

void FenetreResultats::HistoriqueModifie()
{
    // The window is marked stale even while hidden. In that case no timer starts, and showEvent
    // counts the history when the window appears.
    a_jour_ = false;
    if (isVisible()) minuterie_->start();
}

void FenetreResultats::showEvent(QShowEvent* evenement)
{
    QWidget::showEvent(evenement);
    // The scale comes before the update so the tables are laid out with the current fonts.
    // AppliquerEchelle returns at once when the factor has not changed.
    AppliquerEchelle();
    if (!a_jour_) MettreAJour();
}

bool FenetreResultats::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == TableauMots && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Only a bare Enter or Return, or one with Shift, searches. With Ctrl, Alt or Meta the key
        // goes on to the table and the window's shortcuts.
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) &&
            !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (TableauMots->currentIndex().isValid()) Rechercher(TableauMots->currentIndex().row());
            // The key is consumed even with no current row, so Enter never reaches the table's own
            // handling.
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void FenetreResultats::DefinirEchelle(const Echelle& echelle)
{
    echelle_ = echelle;
    // Zeroing the remembered factor makes the comparison in AppliquerEchelle fail at the next
    // showing, so a hidden window picks up the new scale then.
    if (isVisible()) AppliquerEchelle();
    else facteur_ = 0;   // applied again at the next showing
}

void FenetreResultats::AppliquerEchelle()
{
    const Echelle& echelle = echelle_;
    // Every font and size below depends only on the factor, so an unchanged factor means there is
    // nothing to redo.
    if (echelle.Facteur() == facteur_) return;
    facteur_ = echelle.Facteur();

    QFont police(FamillePolice(Police::Fenetre));
    police.setPixelSize(echelle.PixelsPolice(PIXELS_TEXTE));
    setFont(police);
    QFont titre = police;
    titre.setPixelSize(echelle.PixelsPolice(PIXELS_TITRE));
    titre.setBold(true);
    Titre->setFont(titre);

    const QFontMetrics mesure(police);
    // Rows are the font's height plus a scaled 6 px of padding. A 16 px font at factor 1 gives 22
    // px rows.
    const int ligne = mesure.height() + echelle.Longueur(6);
    for (QTableView* t : {Bilan, TableauLongueur, TableauProgres, TableauMots}) {
        t->verticalHeader()->setDefaultSectionSize(ligne);
        // Lowering the minimum to 1 lets the default row height go below the style's usual
        // minimum, so small fonts are not given tall rows.
        t->verticalHeader()->setMinimumSectionSize(1);
    }
    const auto hauteur_tableau = [ligne](const QTableView* t, int lignes) {
        // Header height plus the rows plus both frame edges. With a 24 px header, 22 px rows and a
        // 1 px frame, four rows make 24 + 88 + 2 = 114 px.
        return t->horizontalHeader()->sizeHint().height() + ligne * lignes + 2 * t->frameWidth();
    };
    TableauProgres->setFixedHeight(hauteur_tableau(TableauProgres, LIGNES_VISIBLES_PROGRES));
    TableauMots->setMinimumHeight(hauteur_tableau(TableauMots, LIGNES_VISIBLES_MOTS));
    // A sentence takes one or two lines: the layout keeps the room for two, so that
    // nothing moves when it changes. (Lines are broken in the text: a word-wrapped label
    // would make the columns height-for-width, whose layout lets the charts overlap.)
    for (QLabel* phrase : {PhraseProgres, PhraseMots}) phrase->setMinimumHeight(2 * mesure.lineSpacing());
    TableauMots->setColumnWidth(0, mesure.averageCharWidth() * CARACTERES_COLONNE_MOT);
    GraphiqueLongueur->setMinimumSize(echelle.Longueur(LARGEUR_GRAPHIQUE),
                                      echelle.Longueur(HAUTEUR_GRAPHIQUE_LONGUEURS));
    GraphiqueProgres->setMinimumSize(echelle.Longueur(LARGEUR_GRAPHIQUE), echelle.Longueur(HAUTEUR_GRAPHIQUE_PROGRES));
    // These two tables size themselves to their contents, so their size hints are recomputed for
    // the new row height.
    for (QTableView* t : {Bilan, TableauLongueur}) t->updateGeometry();
}

void FenetreResultats::MettreAJour()
{
    // An update requested before this call is cancelled, since the figures below are fresh anyway.
    minuterie_->stop();
    // historique_ is called twice, once for the statistics and once for the review queue; both
    // read the same history text.
    chiffres_ = CompterResultats(historique_());
    file_ = LireRevision(historique_());
    std::vector<std::string> a_revoir;
    a_revoir.reserve(file_.mots.size());
    for (const MotARevoir& m : file_.mots) a_revoir.push_back(m.mot);
    // The loop below reads file_.mots[i] beside mots_[i], so it relies on one entry per word of
    // a_revoir, in the same order.
    mots_ = MotsPerdusDefinis(a_revoir, liste_);
    a_jour_ = true;
    const Statistiques& s = chiffres_;
    const int reussite = Pourcentage(s.gagnees, s.parties);

    Titre->setText(Q(s.parties == 0 ? "Aucune partie dans l'historique pour l'instant."
                                    : TextePourcentage(reussite) + " de réussite sur "_w + Parties(s.parties)));

    // Summary.
    const auto moyenne = [](long long fautes, int parties) {
        // With no game of that kind, a dash is shown instead of an average.
        return parties == 0 ? TIRET : TexteDixiemes(MoyenneEnDixiemes(fautes, parties));
    };
    std::vector<QStringList> bilan = {
        {Q("Parties jouées"_w), Q(Nombre(s.parties))},
        {Q("Parties gagnées"_w), Q(Nombre(s.gagnees))},
        {Q("Parties perdues"), Q(Nombre(s.perdues))},
        {Q("Réussite"_w), Q(s.parties == 0 ? TIRET : TextePourcentage(reussite))},
        {Q("Série en cours"_w),
         Q(s.serie_en_cours == 0 ? TIRET
                                 : Parties(s.serie_en_cours, s.serie_gagnante ? "gagnée"_w : "perdue") +
                                       (s.serie_en_cours > 1 ? " de suite" : ""))},
        {Q("Meilleure série gagnante"_w),
         Q(s.meilleure_serie == 0 ? std::string("aucune") : Parties(s.meilleure_serie))},
        {Q("Lettres fausses par partie gagnée, en moyenne"_w), Q(moyenne(s.fautes_gagnees, s.gagnees))},
        {Q("Lettres fausses par partie perdue, en moyenne"), Q(moyenne(s.fautes_perdues, s.perdues))},
    };
    if (s.lignes_ignorees > 0) bilan.push_back({Q(LIGNES_IGNOREES), Q(Nombre(s.lignes_ignorees))});
    Modele(modele_bilan_)->Definir(std::move(bilan));

    // By word length.
    std::vector<QStringList> longueurs;
    for (int i = 0; i < NB_TRANCHES_LONGUEUR; ++i) {
        const CompteParties& c = s.par_longueur[static_cast<std::size_t>(i)];
        longueurs.push_back({Q(LIBELLES_LONGUEUR[i]),
                             Q(Nombre(c.parties)),
                             Q(Nombre(c.gagnees)),
                             Q(c.parties == 0 ? TIRET : TextePourcentage(Pourcentage(c.gagnees, c.parties)))});
    }
    Modele(modele_longueur_)->Definir(std::move(longueurs));
    GraphiqueLongueur->Definir(s.par_longueur);

    // Progress: below 20 games, a sentence alone.
    const bool courbe = s.parties >= PARTIES_GLISSANTES;
    GraphiqueProgres->Definir(s.reussite_glissante, reussite);
    Modele(modele_progres_)->Definir(LignesProgres(s.reussite_glissante));
    GraphiqueProgres->setVisible(courbe);
    TableauProgres->setVisible(courbe);
    if (!courbe) {
        // With 13 games played, 7 are still needed before the curve appears.
        const int reste = PARTIES_GLISSANTES - s.parties;
        PhraseProgres->setText(
            Q("La courbe du progrès paraît à 20 parties :\nencore "_w + Nombre(reste) + " à jouer."_w));
    } else if (s.parties == PARTIES_GLISSANTES) {
        PhraseProgres->setText(Q("Sur vos 20 parties : " + TextePourcentage(reussite) + " de réussite."_w));
    } else {
        PhraseProgres->setText(Q("Sur les 20 dernières parties : "_w + TextePourcentage(s.reussite_glissante.back()) +
                                 " de réussite.\nSur toutes : "_w + TextePourcentage(reussite) +
                                 " ; sur les 20 premières : "_w + TextePourcentage(s.reussite_glissante.front()) +
                                 "."));
    }
    if (courbe) TableauProgres->scrollToBottom();

    // Words to review; the word that had the keyboard keeps it.
    const QModelIndex courant = TableauMots->currentIndex();
    // The model reset loses the current index, so the word in column 0 is saved as text and
    // searched for in the new rows. Only its first match gets the focus back.
    const std::string mot_courant =
        courant.isValid() ? DepuisQString(courant.siblingAtColumn(0).data().toString()) : std::string();
    std::vector<QStringList> lignes_mots;
    lignes_mots.reserve(mots_.size());
    int ligne_courante = -1;
    for (std::size_t i = 0; i < mots_.size(); ++i) {
        const MotPerdu& m = mots_[i];
        const MotARevoir& r = file_.mots[i];
        if (ligne_courante < 0 && !mot_courant.empty() && m.mot == mot_courant)
            ligne_courante = static_cast<int>(lignes_mots.size());
        lignes_mots.push_back({Q(m.mot),
                               Q(m.dans_la_liste ? m.definition : std::string("(pas dans la liste courante)")),
                               Q(TexteBoite(r.boite)),
                               Q(TexteRetour(r.parties_avant_retour))});
    }
    Modele(modele_mots_)->Definir(std::move(lignes_mots));
    if (ligne_courante >= 0) TableauMots->setCurrentIndex(modele_mots_->index(ligne_courante, 0));
    const std::size_t n = mots_.size();
    // The count of learnt words is appended to either sentence. It is left out entirely when it is
    // zero.
    const std::string appris = file_.appris == 0
                                   ? std::string()
                                   : " " + Nombre(file_.appris) + (file_.appris > 1 ? " mots appris." : " mot appris.");
    PhraseMots->setText(Q(n == 0
                              ? "Aucun mot à revoir."_w + appris
                              : Nombre(static_cast<long long>(n)) + (n > 1 ? " mots à revoir"_w : " mot à revoir"_w) +
                                    ", du plus récent au plus ancien."_w + appris +
                                    "\nEntrée ou double clic : recherche Web du mot."_w));
    // Without words there is nothing to copy. Any old "copied" message is cleared, since it
    // described the previous list.
    BoutonCopier->setEnabled(n > 0);
    EtatCopie->clear();
}

std::string FenetreResultats::TexteBoite(int boite)
{
    // Box 1 and box 2 have their own texts; every other value, including 0 or a negative, reads
    // "presque su".
    switch (boite) {
    case 1: return "à revoir"_w;
    case 2: return "en progrès"_w;
    default: return "presque su";
    }
}

std::string FenetreResultats::TexteRetour(int parties)
{
    // Zero or fewer games before return means the word is due now. Otherwise, 1 gives "dans 1
    // partie" and 3 gives "dans 3 parties".
    if (parties <= 0) return "maintenant";
    return "dans " + std::to_string(parties) + (parties > 1 ? " parties" : " partie");
}

void FenetreResultats::Copier()
{
    // The button is disabled when the list is empty, but this check also covers direct calls.
    if (mots_.empty()) return;
    QGuiApplication::clipboard()->setText(Q(TexteMotsPerdus(mots_)));
    const std::size_t n = mots_.size();
    // The message counts the words sent to the clipboard. MettreAJour clears it at the next
    // refresh.
    EtatCopie->setText(Q(Nombre(static_cast<long long>(n)) + (n > 1 ? " mots copiés."_w : " mot copié."_w)));
}

void FenetreResultats::Rechercher(int ligne)
{
    // The row comes from the table or from a double click. Anything outside mots_ is ignored,
    // including −1.
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= mots_.size()) return;
    // The word is copied before the signal, so the emitted word does not refer into mots_, which
    // MettreAJour replaces.
    const std::string mot = mots_[static_cast<std::size_t>(ligne)].mot;
    emit RechercheDemandee(mot);
    // The question's box belongs to the main window; the player goes on here.
    if (isVisible()) activateWindow();
}
