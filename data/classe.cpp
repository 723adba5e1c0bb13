// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/classe.h"

#include <stdexcept>

namespace {
[[noreturn]] void AVenir() { throw std::logic_error("classe: not implemented yet"); }
}   // namespace

bool ClasseActive(const Classe& classe) { return classe.joueurs.size() >= 2; }
Classe LireClasse(std::string_view) { AVenir(); }
std::string EcrireClasse(const Classe&) { AVenir(); }
std::string PrenomValide(std::string_view) { AVenir(); }
int ImageLibre(const Classe&) { AVenir(); }
std::string NouvelIdentifiant(const Classe&) { AVenir(); }
const Joueur* TrouverJoueur(const Classe&, std::string_view) { AVenir(); }
Joueur AjouterJoueur(Classe&, std::string_view) { AVenir(); }
void RenommerJoueur(Classe&, std::string_view, std::string_view) { AVenir(); }
void ChangerImage(Classe&, std::string_view, int) { AVenir(); }
void DefinirCode(Classe&, std::string_view) { AVenir(); }
bool CodeAccepte(const Classe&, std::string_view) { AVenir(); }
bool NoterJourJoue(Classe&, std::string_view, std::string_view) { AVenir(); }
bool DateValide(std::string_view) { AVenir(); }
std::string DateEnFrancais(std::string_view) { AVenir(); }
std::optional<int> JoursDepuisExport(const Classe&, std::string_view) { AVenir(); }
bool ExportARappeler(const Classe&, std::string_view) { AVenir(); }
std::vector<std::string> PrenomsDeListe(std::string_view) { AVenir(); }
std::vector<std::string> PrenomsDeListe(std::string_view, char) { AVenir(); }
std::string DossierDonneesDe(const CheminsProgramme&) { AVenir(); }
std::string CheminClasse(const CheminsProgramme&) { AVenir(); }
std::string DossierDuJoueur(const CheminsProgramme&, const Classe&, const Joueur&) { AVenir(); }
CheminsProgramme CheminsDuJoueur(const CheminsProgramme&, const Classe&, const Joueur&) { AVenir(); }
std::optional<Classe> ChargerClasse(const CheminsProgramme&, SystemeFichiers&) { AVenir(); }
void EnregistrerClasse(const CheminsProgramme&, const Classe&, SystemeFichiers&) { AVenir(); }
std::optional<std::string> ProblemeDossierJoueur(const CheminsProgramme&, const Classe&, const Joueur&,
                                                 SystemeFichiers&)
{
    AVenir();
}
Classe CommencerClasse(std::string_view) { AVenir(); }
std::vector<Joueur> AjouterJoueurs(const CheminsProgramme&, Classe&, const std::vector<std::string>&, SystemeFichiers&)
{
    AVenir();
}
void SupprimerJoueur(const CheminsProgramme&, Classe&, std::string_view, SystemeFichiers&) { AVenir(); }
void SupprimerClasse(const CheminsProgramme&, const Classe&, SystemeFichiers&) { AVenir(); }
std::vector<std::string> DefinirListeDeLaClasse(const CheminsProgramme&, const Classe&, const std::string&,
                                                const std::string&, SystemeFichiers&)
{
    AVenir();
}
HistoriquesDeplaces DeplacerLignes(std::string_view, std::string_view, const std::vector<int>&) { AVenir(); }
void DeplacerParties(const CheminsProgramme&, const Classe&, std::string_view, std::string_view,
                     const std::vector<int>&, SystemeFichiers&)
{
    AVenir();
}
TableauClasse CalculerTableauClasse(const Classe&, const std::vector<std::string>&) { AVenir(); }
TableauClasse LireTableauClasse(const CheminsProgramme&, const Classe&, SystemeFichiers&) { AVenir(); }
std::string ExporterTableauClasse(const TableauClasse&) { AVenir(); }
std::string ExporterClasse(const CheminsProgramme&, const Classe&, SystemeFichiers&) { AVenir(); }
ClasseExportee LireExportClasse(std::string_view) { AVenir(); }
std::string FusionnerHistoriques(std::string_view, std::string_view) { AVenir(); }
BilanImport ImporterClasse(const CheminsProgramme&, const std::optional<Classe>&, std::string_view, SystemeFichiers&)
{
    AVenir();
}
