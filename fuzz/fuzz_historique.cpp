// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history pane's text, any bytes, as "Mes résultats" and the review queue read it: no
// crash, and counts that add up between the two readings.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "data/revision.h"
#include "data/statistiques.h"
#include "fuzz_commun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const Statistiques s = CompterResultats(texte);
    const FileRevision f = LireRevision(texte);

    if (s.gagnees + s.perdues != s.parties) Echec("won + lost != games");
    if (s.perdues > 0 && s.mots_perdus.empty()) Echec("a lost game without a lost word");
    if (s.mots_perdus.size() > static_cast<size_t>(s.perdues)) Echec("more lost words than lost games");
    // Every queued or learnt word was lost once, and is queued or learnt, never both.
    const std::unordered_set<std::string> perdus(s.mots_perdus.begin(), s.mots_perdus.end());
    std::unordered_set<std::string> vus;
    for (const MotARevoir& m : f.mots) {
        if (!perdus.count(m.mot)) Echec("a queued word that was never lost");
        if (!vus.insert(m.mot).second) Echec("a word queued twice");
        if (m.boite < 1 || m.boite > NB_BOITES) Echec("box out of 1 .. 3");
        if (m.parties_avant_retour < 0 || m.parties_avant_retour > ATTENTE_BOITE[static_cast<size_t>(m.boite)])
            Echec("wait out of range");
    }
    if (f.mots.size() + static_cast<size_t>(f.appris) != perdus.size()) Echec("queued + learnt != words lost");

    // The queue followed line by line is the queue read at once.
    SuiviRevision suivi;
    const std::string_view reste = texte.substr(0, texte.find('\0'));
    size_t debut = 0;
    while (debut <= reste.size()) {
        size_t fin = reste.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = reste.size();
        suivi.AjouterLigne(reste.substr(debut, fin - debut));
        if (fin == reste.size()) break;
        debut = fin + (reste.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
    const FileRevision g = suivi.File();
    if (g.mots.size() != f.mots.size() || g.appris != f.appris) Echec("followed queue differs from the read one");
    for (size_t i = 0; i < g.mots.size(); ++i)
        if (g.mots[i].mot != f.mots[i].mot || g.mots[i].boite != f.mots[i].boite ||
            g.mots[i].parties_avant_retour != f.mots[i].parties_avant_retour)
            Echec("followed queue differs from the read one");
    return 0;
}
