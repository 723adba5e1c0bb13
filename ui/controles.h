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

class QButtonGroup;

// A one-line label that sizes itself to its text (an empty text keeps the width of one
// space and the height of one line). Transparent over the window's background unless
// given a background colour of its own.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    explicit Etiquette(QWidget* parent);
    void DefinirTexte(const std::string& texte);
    std::string Texte() const;
    void DefinirCouleurTexte(const QColor& couleur);
    QColor CouleurTexte() const;
    // nullopt: shows the window's background.
    void DefinirCouleurFond(const std::optional<QColor>& couleur);
    std::optional<QColor> CouleurFond() const;
    // Font size in points, converted at 96 dpi to a pixel height (50 pt = 67 px).
    void DefinirTaillePoints(int points);
    int TaillePoints() const;
};

// A panel: raised 1-pixel bevel, centred caption, click notification. A disabled panel
// keeps its caption fully legible on its colour.
class Panneau : public QFrame {
    Q_OBJECT
public:
    explicit Panneau(QWidget* parent);
    void DefinirTexte(const std::string& texte);
    std::string Texte() const;
    void DefinirCouleur(const QColor& couleur);
    QColor Couleur() const;
    std::function<void(Panneau*)> surClic;   // set by the window
protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
private:
    std::string texte_;
    QColor couleur_;
};

// A radio group with the original's item index: -1 means none selected; code may set any
// index (clamped to -1 ... last). surChangement runs synchronously whenever the index
// changes, whether the player or code changed it, never when the same item is chosen again.
class GroupeRadio : public QGroupBox {
    Q_OBJECT
public:
    GroupeRadio(QWidget* parent, const std::string& titre, const std::vector<std::string>& items);
    int ItemIndex() const;
    void DefinirItemIndex(int index);
    int NbItems() const;
    std::function<void()> surChangement;
private:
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
    void DefinirTexte(const std::string& texte);
    // Appends a line as the original's memo did: after a final line break when there is
    // one (line + CR LF), else after CR LF at the end of the last line.
    void AjouterLigne(const std::string& ligne);
    // Logical lines, not counting an empty last line.
    int NbLignes() const;
    std::string Ligne(int numero) const;        // from 0
    int LigneDuCurseur() const;                 // logical line of the caret, from 0
    std::function<void()> surDoubleClic;
protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
};
