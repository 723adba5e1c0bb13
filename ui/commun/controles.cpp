// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commun/controles.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/commun/texte_qt.h"

namespace {

// The platform's own text: "\r\n", lone "\n" and lone "\r" all end a line.
QString VersLignesQt(const std::string& cp1252)
{
    QString t = VersQString(cp1252);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar(u'\r'), QChar(u'\n'));
    return t;
}

// No window shows more than a few thousand characters on one line: a longer text (a list
// made of one huge line) is shown cut there, so that measuring and drawing it stay instant.
constexpr std::size_t CARACTERES_AFFICHES_MAX = 4096;

}   // namespace

int PixelsDepuisPoints(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// ---- Etiquette ------------------------------------------------------------------------

Etiquette::Etiquette(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::NoTextInteraction);
    couleur_texte_ = palette().color(QPalette::WindowText);
    AjusterTaille();
}

void Etiquette::DefinirTexte(const std::string& texte)
{
    texte_ = texte;
    setText(VersQString(texte.size() > CARACTERES_AFFICHES_MAX ? texte.substr(0, CARACTERES_AFFICHES_MAX) : texte));
    AjusterTaille();
}

std::string Etiquette::Texte() const { return texte_; }

void Etiquette::DefinirCouleurTexte(const QColor& couleur)
{
    couleur_texte_ = couleur;
    AppliquerPalette();
}

QColor Etiquette::CouleurTexte() const { return couleur_texte_; }

void Etiquette::DefinirCouleurFond(const std::optional<QColor>& couleur)
{
    couleur_fond_ = couleur;
    AppliquerPalette();
}

std::optional<QColor> Etiquette::CouleurFond() const { return couleur_fond_; }

void Etiquette::DefinirTaillePoints(int points, const Echelle& echelle)
{
    QFont police = font();
    police.setPixelSize(echelle.PixelsPoints(points));
    en_taille_points_ = true;
    setFont(police);
    en_taille_points_ = false;
    points_ = points;
}

int Etiquette::TaillePoints() const
{
    if (points_ >= 0) return points_;
    return static_cast<int>(std::lround(font().pixelSize() * 72.0 / 96.0));
}

void Etiquette::changeEvent(QEvent* evenement)
{
    QLabel::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange) {
        if (!en_taille_points_) points_ = -1;
        AjusterTaille();
    }
}

void Etiquette::mousePressEvent(QMouseEvent* evenement) { evenement->accept(); }
void Etiquette::mouseReleaseEvent(QMouseEvent* evenement) { evenement->accept(); }
void Etiquette::mouseDoubleClickEvent(QMouseEvent* evenement) { evenement->accept(); }

void Etiquette::DefinirLargeurRetour(int largeur)
{
    largeur_retour_ = std::max(largeur, 0);
    AjusterTaille();
}

void Etiquette::AjusterTaille()
{
    const QFontMetrics mesure(font());
    const QString t = text();
    const int largeur = t.isEmpty() ? mesure.horizontalAdvance(QLatin1Char(' ')) : mesure.horizontalAdvance(t);
    const bool retour = largeur_retour_ > 0 && largeur > largeur_retour_;
    if (retour != wordWrap()) {
        setWordWrap(retour);
        setAlignment(retour ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    }
    if (!retour) {
        resize(largeur, mesure.height());
        return;
    }
    // The height of the lines as the label lays them out at that width.
    resize(largeur_retour_, heightForWidth(largeur_retour_));
}

void Etiquette::AppliquerPalette()
{
    // Only the roles set here are this label's own; the rest follow the window, so a
    // label without a colour of its own shows the window's background as it changes.
    QPalette p;
    p.setColor(QPalette::WindowText, couleur_texte_);
    if (couleur_fond_) p.setColor(QPalette::Window, *couleur_fond_);
    setPalette(p);
    setAutoFillBackground(couleur_fond_.has_value());
}

// ---- Panneau --------------------------------------------------------------------------

Panneau::Panneau(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    couleur_ = palette().color(QPalette::Button);
    couleur_texte_ = palette().color(QPalette::WindowText);
}

void Panneau::DefinirTexte(const std::string& texte)
{
    texte_ = texte;
    update();
    // A screen reader hears the caption as the panel's name (a letter recased).
    QAccessibleEvent nom(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
}

std::string Panneau::Texte() const { return texte_; }

void Panneau::DefinirCouleur(const QColor& couleur)
{
    couleur_ = couleur;
    update();
}

QColor Panneau::Couleur() const { return couleur_; }

void Panneau::DefinirCouleurTexte(const QColor& couleur)
{
    couleur_texte_ = couleur;
    update();
}

QColor Panneau::CouleurTexte() const { return couleur_texte_; }

void Panneau::DefinirMarque(bool marque)
{
    if (marque == marque_) return;
    marque_ = marque;
    update();
}

void Panneau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, couleur_);
    // Raised outer bevel, one pixel: light on the top and left, dark on the bottom and right.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    // The same pen whatever the enabled state: a played letter stays legible.
    p.setPen(couleur_texte_);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, VersQString(texte_));
    if (marque_) {
        // Thick enough to see on the played colour too, and scaled with the panel.
        const int cote = std::min(r.width(), r.height());
        const int epaisseur = std::max(2, cote / 20);
        const int retrait = std::max(3, cote / 12);
        QPen stylo(palette().color(QPalette::Highlight), epaisseur);
        stylo.setJoinStyle(Qt::MiterJoin);
        p.setPen(stylo);
        p.setBrush(Qt::NoBrush);
        const qreal demi = epaisseur / 2.0;
        p.drawRect(QRectF(r).adjusted(retrait + demi, retrait + demi, -retrait - demi, -retrait - demi));
    }
}

void Panneau::mousePressEvent(QMouseEvent* evenement)
{
    enfonce_ = evenement->button() == Qt::LeftButton;
    evenement->accept();
}

void Panneau::mouseReleaseEvent(QMouseEvent* evenement)
{
    const bool clic = enfonce_ && evenement->button() == Qt::LeftButton &&
                      rect().contains(evenement->position().toPoint()) && isEnabled();
    enfonce_ = false;
    evenement->accept();
    if (clic && surClic) surClic(this);
}

void Panneau::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    // The second press of a double click is a click of its own, as on the original.
    enfonce_ = evenement->button() == Qt::LeftButton;
    evenement->accept();
}

// ---- GroupeRadio ------------------------------------------------------------------------

GroupeRadio::GroupeRadio(QWidget* parent, const std::string& titre, const std::vector<std::string>& items,
                         Qt::Orientation sens)
    : QGroupBox(parent), boutons_(new QButtonGroup(this))
{
    setTitle(VersQString(titre));
    boutons_->setExclusive(true);
    QBoxLayout* colonne = sens == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this))
                                                 : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    colonne->setContentsMargins(4, 2, 2, 2);
    colonne->setSpacing(0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* bouton = new QRadioButton(VersQString(items[i]), this);
        boutons_->addButton(bouton, static_cast<int>(i));
        colonne->addWidget(bouton, 1);
    }
    connect(boutons_, &QButtonGroup::idClicked, this, [this](int id) { ClicJoueur(id); });
}

int GroupeRadio::ItemIndex() const { return index_; }

int GroupeRadio::NbItems() const { return static_cast<int>(boutons_->buttons().size()); }

QRadioButton* GroupeRadio::Bouton(int index) const { return qobject_cast<QRadioButton*>(boutons_->button(index)); }

void GroupeRadio::DefinirItemIndex(int index)
{
    index = std::clamp(index, -1, NbItems() - 1);
    if (index == index_) return;
    index_ = index;
    CocherSelon(index);
    if (surChangement) surChangement();
}

void GroupeRadio::CocherSelon(int index)
{
    const QSignalBlocker bloque(boutons_);
    if (index < 0) {
        // An exclusive group refuses to uncheck its last checked button.
        boutons_->setExclusive(false);
        for (QAbstractButton* b : boutons_->buttons()) {
            const QSignalBlocker bloque_bouton(b);
            b->setChecked(false);
        }
        boutons_->setExclusive(true);
        return;
    }
    if (QAbstractButton* b = boutons_->button(index)) {
        const QSignalBlocker bloque_bouton(b);
        b->setChecked(true);
    }
}

void GroupeRadio::ClicJoueur(int index)
{
    if (index == index_) return;
    index_ = index;
    if (surChangement) surChangement();
}

// ---- Memo ---------------------------------------------------------------------------

namespace {
// A text box's tab stops every eight average characters, as the history lines were laid
// out for; Qt's own 80 pixels push their last column onto a second line.
void AjusterTabulations(QPlainTextEdit* memo)
{
    memo->setTabStopDistance(8 * QFontMetricsF(memo->font()).averageCharWidth());
}
}   // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    AjusterTabulations(this);
}

void Memo::changeEvent(QEvent* evenement)
{
    QPlainTextEdit::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange) AjusterTabulations(this);
}

std::string Memo::Texte() const
{
    // The raw text rather than toPlainText(), which turns no-break spaces into spaces; its
    // blocks are separated by U+2029, which no block holds (text inserted with one is cut
    // into blocks there).
    QString texte = document()->toRawText();
    texte.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    return DepuisQString(texte);
}

void Memo::DefinirTexte(const std::string& texte) { setPlainText(VersLignesQt(texte)); }

void Memo::AjouterLigne(const std::string& ligne)
{
    const QTextDocument* doc = document();
    const bool vide = doc->isEmpty();
    const bool fin_de_ligne = doc->blockCount() > 1 && doc->lastBlock().text().isEmpty();
    const QString l = VersLignesQt(ligne);
    QTextCursor curseur(document());
    curseur.movePosition(QTextCursor::End);
    if (vide || fin_de_ligne) curseur.insertText(l + QLatin1Char('\n'));
    else curseur.insertText(QLatin1Char('\n') + l);
}

int Memo::NbLignes() const
{
    const QTextDocument* doc = document();
    int n = doc->blockCount();
    if (doc->lastBlock().text().isEmpty()) --n;
    return n;
}

std::string Memo::Ligne(int numero) const
{
    const QTextBlock b = document()->findBlockByNumber(numero);
    return b.isValid() ? DepuisQString(b.text()) : std::string();
}

int Memo::LigneDuCurseur() const { return textCursor().blockNumber(); }

void Memo::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    QPlainTextEdit::mouseDoubleClickEvent(evenement);
    if (surDoubleClic) surDoubleClic();
}

QMenu* Memo::MenuContextuel(const QPoint& position)
{
    QMenu* menu = createStandardContextMenu(position);
    if (surMenuContextuel) surMenuContextuel(menu);
    return menu;
}

void Memo::contextMenuEvent(QContextMenuEvent* evenement)
{
    // As the platform's own pane does: a popup that deletes itself once closed.
    QMenu* menu = MenuContextuel(evenement->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evenement->globalPos());
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText()) insertPlainText(source->text());
}
