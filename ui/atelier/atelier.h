// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Atelier de listes": a word list as a table, made and mended inside the game. A window
// of its own, non-modal, one for the run. It is fed by values (the list file to open, the
// game's scale) and speaks through signals: the game window creates it, connects it and
// reloads its list when the file saved is the one in play. Reading a table, the checker
// and the writer are data/atelier_liste.*; this file only shows them.
//
// Every edit goes through the undo stack (Ctrl+Z, Ctrl+Y). Files are read and written
// through the SystemeFichiers given; boxes and file dialogs through the Plateforme given.
// The controls carry object names for the tests and accessible names for screen readers:
// "entrees" (the table), "problemes" (the checker), "rechercher", "nombre_entrees".

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "data/atelier_liste.h"
#include "data/fichiers.h"
#include "ui/commun/echelle.h"
#include "ui/plateforme/plateforme.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTableView;
class QTimer;
class QUndoStack;

extern const std::string TITRE_ATELIER;   // "Atelier de listes" (Windows-1252)

// The entries as a table of two columns, "Mot" and "Définition", rows numbered from 1.
// Edits made in a cell are handed to surEdition, which pushes them on the undo stack; the
// model itself changes only through Remplacer.
class ModeleAtelier : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeleAtelier(QObject* parent);

    const std::vector<EntreeListe>& Entrees() const { return entrees_; }
    // Rows [debut, debut + nombre) become `nouvelles`.
    void Remplacer(int debut, int nombre, std::vector<EntreeListe> nouvelles);
    void Reinitialiser(std::vector<EntreeListe> entrees);
    // The rows that have a problem, shown on a tinted background.
    void MarquerProblemes(const std::vector<ProblemeListe>& problemes);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;

    std::function<void(int rang, EntreeListe nouvelle)> surEdition;

signals:
    // Rows [debut, debut + nombre) were just put in place (to select them).
    void Remplaces(int debut, int nombre);

private:
    std::vector<EntreeListe> entrees_;
    std::vector<bool> avec_probleme_;
};

// The checker's findings, one line each: "Ligne 12 : ..." .
class ModeleProblemes : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModeleProblemes(QObject* parent) : QAbstractListModel(parent) {}
    void Definir(std::vector<ProblemeListe> problemes);
    const std::vector<ProblemeListe>& Problemes() const { return problemes_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<ProblemeListe> problemes_;
};

class FenetreAtelier : public QWidget {
    Q_OBJECT
public:
    // parent: the game window, over which it stays.
    FenetreAtelier(Plateforme& plateforme, SystemeFichiers& fichiers, QWidget* parent);
    ~FenetreAtelier() override;

    // Opens the list file at chemin (a UTF-8 path); a path where no file is gives a new,
    // empty list to be saved there. Unsaved changes are asked about first; false when
    // the player kept them (or the file could not be read: the box says why).
    bool Ouvrir(const std::string& chemin);
    // Shows the window at the game's scale, brings it forward and gives it the keyboard.
    void Afficher(const Echelle& echelle);

    // ---- Commands, as the buttons and shortcuts run them ------------------------------
    bool Nouvelle();
    bool OuvrirAutre();            // "Ouvrir…": the open dialog
    bool Enregistrer();            // Ctrl+S; false when nothing was written
    bool EnregistrerSous();        // Ctrl+Shift+S
    void Importer();               // "Importer…": a CSV or TSV file, appended
    void Exporter();               // "Exporter…": CSV, UTF-8 with its mark, ";"
    void Coller();                 // Ctrl+V: tab-separated cells from the clipboard
    void Ajouter();                // Ins: an empty row after the current one
    void Supprimer();              // Del: the selected rows
    void Deplacer(int sens);       // Alt+Up (-1), Alt+Down (+1): the selected rows
    void Trier();                  // by word, accents and case aside
    bool RechercherSuivant();      // Enter in the search field, F3
    void AllerAuProbleme(int i);   // a click on a problem: its row selected and shown
    bool Corriger(int i);          // the fix offered for problem i, when there is one
    void Verifier();               // the checker, now (it also runs after each edit)

    // ---- What it holds ----------------------------------------------------------------
    const std::vector<EntreeListe>& Entrees() const { return modele_->Entrees(); }
    const std::vector<ProblemeListe>& Problemes() const { return problemes_->Problemes(); }
    const std::string& Chemin() const { return chemin_; }
    bool Utf8() const { return utf8_; }
    bool Modifiee() const;
    // Unsaved changes are asked about ("Enregistrer", "Ne pas enregistrer", "Annuler"),
    // before another list opens and before the game closes; nothing is asked without
    // them. True when they were saved or dropped, false when the player keeps them (or the
    // save failed: its box says why). A dropped change stays in the table.
    bool AccepterPerteModifications();
    QUndoStack& Annulations() { return *annulations_; }
    QTableView& Tableau() { return *tableau_; }

signals:
    // A list file was written at this path (UTF-8).
    void ListeEnregistree(const QString& chemin);

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    bool EcrireVers(const std::string& chemin);
    void Pousser(int debut, int nombre, std::vector<EntreeListe> nouvelles, const QString& texte);
    std::vector<int> RangsSelectionnes() const;
    void SelectionnerRangs(int debut, int nombre);
    void MettreAJourTitre();
    void PlanifierVerification();
    void AppliquerEchelle(const Echelle& echelle);

    Plateforme& plateforme_;
    SystemeFichiers& fichiers_;
    ModeleAtelier* modele_;
    ModeleProblemes* problemes_;
    QUndoStack* annulations_;
    QTableView* tableau_;
    QListView* liste_problemes_;
    QLabel* nombre_entrees_;
    QLabel* resume_problemes_;
    QLineEdit* recherche_;
    QPushButton* corriger_;
    QTimer* verification_;
    std::string chemin_;
    bool utf8_ = false;
    double facteur_ = 0;
};
