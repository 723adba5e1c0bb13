// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mes résultats": the player's figures, progress and words to review, counted from the
// history pane's text as it stands (data/statistiques.h). A window of its own over the
// main window, non-modal, one for the run; it counts again whenever its owner says the
// history changed (a game ends, the player edits it, "effacer les résultats") and whenever
// it is shown. It stands alone: its owner hands it the history's text, the list and the
// scale, and hears of a word to look up through a signal. Its fonts follow that scale; it
// works from the keyboard alone (Tab from part to part, the arrows inside a table, Enter
// on a word, Esc closes) and every figure of a chart is also a table cell or a sentence,
// the charts stating theirs in their accessible description.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "data/revision.h"
#include "data/statistiques.h"
#include "ui/commun/echelle.h"

class QAbstractTableModel;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;

extern const std::string TITRE_RESULTATS;   // "Mes résultats" (Windows-1252)

// A chart drawn with QPainter: a keyboard stop with a focus mark, which a screen reader
// finds as a chart named by its accessible name and described, numbers and all, by its
// accessible description.
class Graphique : public QWidget {
    Q_OBJECT
public:
    explicit Graphique(QWidget* parent);
protected:
    void paintEvent(QPaintEvent* evenement) override;
    virtual void Dessiner(QPainter& peintre, const QRectF& zone) const = 0;
    // The plot's frame: the grid of 0 to 100 % with its labels on the left; returns the
    // plot's rectangle inside zone, bas_reserve pixels kept free under it.
    QRectF DessinerGrillePourcentages(QPainter& peintre, const QRectF& zone, qreal bas_reserve) const;
};

// The win rate of each word-length group, one bar each, with its games under it.
class GraphiqueLongueurs : public Graphique {
    Q_OBJECT
public:
    explicit GraphiqueLongueurs(QWidget* parent);
    void Definir(const std::array<CompteParties, NB_TRANCHES_LONGUEUR>& par_longueur);
    QSize sizeHint() const override;
protected:
    void Dessiner(QPainter& peintre, const QRectF& zone) const override;
private:
    std::array<CompteParties, NB_TRANCHES_LONGUEUR> par_longueur_{};
};

// The rolling rate of the last 20 games, game after game, beside the overall rate.
class GraphiqueProgression : public Graphique {
    Q_OBJECT
public:
    explicit GraphiqueProgression(QWidget* parent);
    void Definir(const std::vector<int>& reussite_glissante, int reussite_generale);
    QSize sizeHint() const override;
protected:
    void Dessiner(QPainter& peintre, const QRectF& zone) const override;
private:
    std::vector<int> glissante_;
    int generale_ = 0;
};

class FenetreResultats : public QWidget {
    Q_OBJECT
public:
    // A child window of principale, which it opens over. historique gives the history's
    // text as it stands, read when the window counts; liste is the current list, whose
    // definitions go beside the words (its owner keeps it for the window's life).
    FenetreResultats(QWidget& principale, std::function<std::string()> historique, const ListeMots& liste);

    // The history changed: counted once the event loop comes back while the window is
    // shown, else at its next showing.
    void HistoriqueModifie();
    // The main window's scale: applied now while shown, else at the next showing.
    void DefinirEchelle(const Echelle& echelle);

    // Counts again, shows the window (over the main window the first time), brings it
    // forward and gives it the keyboard.
    void Afficher();
    // Counts the pane and the list as they are now, and shows the figures.
    void MettreAJour();
    // The words to review onto the clipboard, "mot ; définition" lines.
    void Copier();
    // Asks for the web lookup of the word at that row of the words to review
    // (RechercheDemandee); its owner runs it with its question, as for a double click on
    // its history line.
    void Rechercher(int ligne);
    // A box as the player reads it: "à revoir", "en progrès", "presque su"; a wait:
    // "maintenant", "dans 3 parties".
    static std::string TexteBoite(int boite);
    static std::string TexteRetour(int parties);

    const Statistiques& Chiffres() const { return chiffres_; }
    // The words to review: the queue (data/revision.h), newest first, with the list's
    // definitions; the queue itself beside them.
    const std::vector<MotPerdu>& Mots() const { return mots_; }
    const FileRevision& File() const { return file_; }

    // The parts, in keyboard order.
    QLabel* Titre;       // the headline: the rate over all games
    QTableView* Bilan;   // summary: one figure a row
    GraphiqueLongueurs* GraphiqueLongueur;
    QTableView* TableauLongueur;   // a row per length group
    GraphiqueProgression* GraphiqueProgres;
    QLabel* PhraseProgres;        // the rates in words, or why there is no chart yet
    QTableView* TableauProgres;   // the rate of each 20 games in turn
    QLabel* PhraseMots;           // how many words, and what Enter does
    QTableView* TableauMots;      // word, definition
    QPushButton* BoutonCopier;
    QPushButton* BoutonReviser;   // "Réviser ces mots"
    QLabel* EtatCopie;
    QPushButton* BoutonFermer;

signals:
    // The player asked for a word of the list to review to be looked up on the web.
    void RechercheDemandee(const std::string& mot);
    // "Réviser ces mots": its owner starts a review.
    void RevisionDemandee();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;   // Enter on a word
    void showEvent(QShowEvent* evenement) override;

private:
    void AppliquerEchelle();   // fonts, row heights and the charts' sizes at the main window's scale
    void Placer();             // the first time: over the main window, inside its screen

    QWidget& principale_;
    std::function<std::string()> historique_;
    const ListeMots& liste_;
    Echelle echelle_;
    QTimer* minuterie_;
    bool a_jour_ = false;
    bool placee_ = false;
    double facteur_ = 0;
    Statistiques chiffres_;
    std::vector<MotPerdu> mots_;
    FileRevision file_;
    QAbstractTableModel *modele_bilan_, *modele_longueur_, *modele_progres_, *modele_mots_;
};
