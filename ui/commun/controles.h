// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small widgets that stand in for the original toolkit's controls. Texts cross
// into them as Windows-1252 std::string and are always shown as plain text.

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/commun/echelle.h"

class QButtonGroup;
class QMenu;
class QRadioButton;

// A one-line label that sizes itself to its text (an empty text keeps the width of one
// space and the height of one line). Transparent over the window's background unless
// given a background colour of its own. It takes the mouse clicks made on it, so they
// never reach the window behind it.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    explicit Etiquette(QWidget* parent);
    // Texte() gives back the whole text; a text of more than 4096 characters shows only
    // its start, which is already wider than any screen.
    void DefinirTexte(const std::string& texte);
    std::string Texte() const;
    void DefinirCouleurTexte(const QColor& couleur);
    QColor CouleurTexte() const;
    // nullopt: shows the window's background.
    void DefinirCouleurFond(const std::optional<QColor>& couleur);
    std::optional<QColor> CouleurFond() const;
    // Font size in points, converted at 96 dpi to a pixel height (50 pt = 67 px) and then
    // to the window's scale.
    void DefinirTaillePoints(int points, const Echelle& echelle = Echelle());
    // The size last given in points; from the pixel height when none was given since the
    // font last changed.
    int TaillePoints() const;
    // largeur > 0: a text wider than that wraps at that width, its lines centred, and the
    // label takes the height they need; 0 (the default): one line, whatever its width.
    void DefinirLargeurRetour(int largeur);
    bool Retourne() const { return wordWrap(); }   // the text shows on several lines
protected:
    void changeEvent(QEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
private:
    void AjusterTaille();
    void AppliquerPalette();
    std::string texte_;
    QColor couleur_texte_;
    std::optional<QColor> couleur_fond_;
    int points_ = -1;
    bool en_taille_points_ = false;
    int largeur_retour_ = 0;
};

// Points to pixels at 96 dpi, to the nearest integer.
int PixelsDepuisPoints(int points);

// A panel: raised 1-pixel bevel, centred caption, click notification. A disabled panel
// keeps its caption fully legible on its colour. Panels never take the focus.
class Panneau : public QFrame {
    Q_OBJECT
public:
    explicit Panneau(QWidget* parent);
    void DefinirTexte(const std::string& texte);
    std::string Texte() const;
    void DefinirCouleur(const QColor& couleur);
    QColor Couleur() const;
    void DefinirCouleurTexte(const QColor& couleur);
    QColor CouleurTexte() const;
    // The keyboard's focus mark, drawn inside the bevel at the panel's own scale.
    void DefinirMarque(bool marque);
    bool Marque() const { return marque_; }
    // A click is a press and a release inside the panel while it is enabled.
    std::function<void(Panneau*)> surClic;   // set by the window
protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
private:
    std::string texte_;
    QColor couleur_;
    QColor couleur_texte_;
    bool enfonce_ = false;
    bool marque_ = false;
};

// A radio group with the original's item index: -1 means none selected; code may set any
// index (clamped to -1 ... last). surChangement runs synchronously whenever the index
// changes, whether the player or code changed it, never when the same item is chosen
// again; what it throws reaches the caller of DefinirItemIndex unchanged.
class GroupeRadio : public QGroupBox {
    Q_OBJECT
public:
    // Items one under the other, or in a row.
    GroupeRadio(QWidget* parent, const std::string& titre, const std::vector<std::string>& items,
                Qt::Orientation sens = Qt::Vertical);
    int ItemIndex() const;
    void DefinirItemIndex(int index);
    int NbItems() const;
    QRadioButton* Bouton(int index) const;
    std::function<void()> surChangement;
private:
    void CocherSelon(int index);
    void ClicJoueur(int index);
    QButtonGroup* boutons_;
    int index_ = -1;
};

// The history pane: plain text, word-wrapped at its width, both scroll bars. Its text is
// Windows-1252 with CR LF line breaks, as the history file holds it.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent);
    std::string Texte() const;
    // CR LF, a lone LF or a lone CR each end a line.
    void DefinirTexte(const std::string& texte);
    // Appends a line as the original's memo did: after a final line break when there is
    // one (line + CR LF), else after CR LF at the end of the last line.
    void AjouterLigne(const std::string& ligne);
    // Logical lines, not counting an empty last line.
    int NbLignes() const;
    std::string Ligne(int numero) const;   // from 0; "" outside the text
    int LigneDuCurseur() const;            // logical line of the caret, from 0
    // Runs after the double click has selected the word under the pointer.
    std::function<void()> surDoubleClic;
    // The context menu at that point of the pane: the platform's standard entries, then
    // what surMenuContextuel adds. The caller owns it; a right click or the menu key
    // shows it.
    QMenu* MenuContextuel(const QPoint& position);
    std::function<void(QMenu*)> surMenuContextuel;
protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    void insertFromMimeData(const QMimeData* source) override;
    void changeEvent(QEvent* evenement) override;
};
