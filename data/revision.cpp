// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/revision.h"

#include <algorithm>

#include "data/liste_mots.h"
#include "data/statistiques.h"
#include "rules/options.h"
#include "rules/partie.h"

SuiviRevision::SuiviRevision(std::string_view texte_historique)
{
    // One buffer serves every line, because LireLigneHistorique takes a std::string and each view
    // must be copied into one.
    std::string ligne;   // one buffer for every line
    PartieLue partie;
    ParcourirLignes(texte_historique, [&](std::string_view vue) {
        ligne.assign(vue);
        // Lines that are not game lines are skipped and take no game number, so parties_ counts
        // only game lines.
        if (LireLigneHistorique(ligne, partie)) AjouterPartie(partie.mot, partie.gagnee);
    });
}

bool SuiviRevision::AjouterLigne(std::string_view ligne)
{
    PartieLue partie;
    // A rejected line leaves parties_ unchanged, so numbering matches what the constructor gives
    // for the same pane.
    if (!LireLigneHistorique(std::string(ligne), partie)) return false;
    AjouterPartie(partie.mot, partie.gagnee);
    return true;
}

void SuiviRevision::AjouterPartie(const std::string& mot, bool gagnee)
{
    // Every game takes a number, won or lost, even for a word never stored, so each word's wait
    // counts all later games; the first game is 0.
    const long long numero = parties_++;
    auto trouve = mots_.find(mot);
    if (trouve == mots_.end()) {
        // A word first met as a win is not stored; it would start in no box.
        if (gagnee) return;   // never lost: nothing to learn
        trouve = mots_.emplace(mot, Etat{}).first;
    }
    Etat& etat = trouve->second;
    // A learnt word won again keeps its derniere and count unchanged.
    if (gagnee && etat.boite == APPRIS) return;   // learnt, and won again
    if (etat.boite == APPRIS) --appris_;
    etat.derniere = numero;
    // A win moves the box up by one, so a win in box 3 gives 4, which is APPRIS; a loss from any
    // box, learnt included, resets it to 1.
    etat.boite = gagnee ? etat.boite + 1 : 1;
    if (etat.boite == APPRIS) ++appris_;
}

namespace {

// Games past the word's wait: 0 when due right now, negative before.
long long Retard(long long parties, long long derniere, int boite)
{
    // Example: a word lost at game 5 sits in box 1 with a wait of 2; at parties_ 8 the result is
    // 8-1-5-2 = 0, so it is due, while at parties_ 7 it is -1, one game early.
    return parties - 1 - derniere - ATTENTE_BOITE[static_cast<std::size_t>(boite)];
}

}   // namespace

FileRevision SuiviRevision::File() const
{
    // The pointers refer to the map's keys, which stay put because mots_ is not changed here.
    std::vector<std::pair<long long, const std::string*>> ordre;   // last game, word
    ordre.reserve(mots_.size());
    for (const auto& [mot, etat] : mots_)
        if (etat.boite != APPRIS) ordre.emplace_back(etat.derniere, &mot);
    std::sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    FileRevision file;
    file.appris = appris_;
    file.mots.reserve(ordre.size());
    for (const auto& [derniere, mot] : ordre) {
        const int boite = mots_.at(*mot).boite;
        const long long retard = Retard(parties_, derniere, boite);
        // The remaining wait is the negated lateness, clamped to 0 once the word is due.
        file.mots.push_back({*mot, boite, static_cast<int>(retard >= 0 ? 0 : -retard)});
    }
    return file;
}

std::vector<std::string> SuiviRevision::Dus() const
{
    struct Du {
        long long retard, derniere;
        const std::string* mot;
    };
    std::vector<Du> dus;
    for (const auto& [mot, etat] : mots_) {
        if (etat.boite == APPRIS) continue;
        const long long retard = Retard(parties_, etat.derniere, etat.boite);
        // Only words whose lateness is 0 or more are kept; learnt words never are.
        if (retard >= 0) dus.push_back({retard, etat.derniere, &mot});
    }
    std::sort(dus.begin(), dus.end(), [](const Du& a, const Du& b) {
        return a.retard != b.retard ? a.retard > b.retard : a.derniere < b.derniere;
    });
    std::vector<std::string> mots;
    mots.reserve(dus.size());
    for (const Du& d : dus) mots.push_back(*d.mot);
    return mots;
}

FileRevision LireRevision(std::string_view texte_historique) { return SuiviRevision(texte_historique).File(); }

std::vector<EntreeRevision> DusDeLaListe(const std::vector<MotPerdu>& dus_definis)
{
    std::vector<EntreeRevision> entrees;
    for (const MotPerdu& m : dus_definis)
        if (m.dans_la_liste) entrees.push_back({m.mot, m.definition});
    return entrees;
}

std::vector<EntreeRevision> DusJouables(std::vector<EntreeRevision> dus, const ListeMots& liste, int indice_definition)
{
    // Under any other rule, every due word is returned.
    if (RegleDefinitionEffective(liste, indice_definition) != INDICE_DEFINITION_DEBUT) return dus;
    std::erase_if(dus, [](const EntreeRevision& e) { return !DefinitionPresente(e.definition); });
    return dus;
}

bool TirageRevision::Commencer(const std::vector<EntreeRevision>& dus)
{
    if (dus.empty()) return false;
    en_cours_ = true;
    // Skips from an earlier review are forgotten.
    passes_.clear();
    return true;
}

void TirageRevision::Arreter()
{
    en_cours_ = false;
    passes_.clear();
}

void TirageRevision::Passer(const std::string& mot)
{
    // Outside a review, skips are not recorded.
    if (en_cours_) passes_.push_back(mot);
}

const EntreeRevision* TirageRevision::Premier(const std::vector<EntreeRevision>& dus) const
{
    for (const EntreeRevision& e : dus)
        if (std::find(passes_.begin(), passes_.end(), e.mot) == passes_.end()) return &e;
    return nullptr;
}

int TirageRevision::Restants(const std::vector<EntreeRevision>& dus) const
{
    if (!en_cours_) return 0;
    return static_cast<int>(std::count_if(dus.begin(), dus.end(), [&](const EntreeRevision& e) {
        return std::find(passes_.begin(), passes_.end(), e.mot) == passes_.end();
    }));
}

TirageRevision::Tirage TirageRevision::Tirer(const std::vector<EntreeRevision>& dus, bool meler)
{
    Tirage t;
    if (en_cours_) {
        if (const EntreeRevision* e = Premier(dus)) {
            t.revision = true;
            t.entree = *e;
            // This word has not been skipped yet, so the count includes it.
            t.restants = Restants(dus);
            return t;
        }
        // With no word left, this draw ends the review and returns revision false.
        Arreter();
        t.revision_terminee = true;
        return t;
    }
    if (!meler) return t;
    // The counter advances only on mixing draws, even when dus is empty, so draws 4, 8, 12 and so
    // on take the most overdue word.
    if (++tirages_ % TIRAGES_PAR_REVISION_MELEE == 0 && !dus.empty()) {
        t.revision = true;
        t.entree = dus.front();
    }
    return t;
}
