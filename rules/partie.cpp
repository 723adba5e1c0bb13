// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/partie.h"

#include <array>

#include "rules/cp1252.h"
#include "rules/options.h"
#include "rules/texte.h"

namespace {

// Each game's try count is capped at this value; the one exception is ESSAIS_SANS_LIMITE (9999),
// which is left as it is.
constexpr int32_t ESSAIS_MAX_LIMITE = 25;   // tries allowed at most, unlimited apart
constexpr int32_t ESSAIS_MIN_ADMIS = 2;     // below this the game gets ESSAIS_PLANCHER
// EssaisAutorises puts this in place of any count below 2. For example, a one-letter word under
// "nombres de lettres" gets 3 tries instead of 1.
constexpr int32_t ESSAIS_PLANCHER = 3;
constexpr int32_t ESSAIS_AFFICHABLES = 1000;   // above this the counter reads "---"
constexpr int32_t LARGEUR_TETE_HISTORIQUE = 15;

// Only ASCII letters count. Any byte that SansAccents leaves unfolded is therefore shown in the
// mask as it stands and is ignored by the completion test.
bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Which upper-case bytes occur among the letters found, letters matched without case.
std::array<bool, 256> MajusculesTrouvees(const std::string& lettres_trouvees)
{
    std::array<bool, 256> trouvees{};
    // Indexing through unsigned char keeps bytes above 127 within 0-255 instead of giving negative
    // indices.
    for (char c : lettres_trouvees) trouvees[static_cast<unsigned char>(VersMajuscule(c))] = true;
    return trouvees;
}

bool EstTrouvee(const std::array<bool, 256>& trouvees, char c)
{
    return trouvees[static_cast<unsigned char>(VersMajuscule(c))];
}

// Every letter of the folded word has been played: the only test of completion, since
// a "_" in the mask may also be a character of the word itself.
bool MotComplet(const EtatPartie& etat)
{
    const auto trouvees = MajusculesTrouvees(etat.lettres_trouvees);
    // A folded word with no letters at all passes this test at once.
    for (char c : etat.mot_sans_accents)
        if (EstLettre(c) && !EstTrouvee(trouvees, c)) return false;
    return true;
}

// The count is computed in 64 bits, so that length times 3 cannot overflow before the clamp. For
// example, length 8 under "x 1,5" gives 12, and length 20 gives 30, which is capped to 25.
int32_t EssaisAutorises(int indice_essais, int32_t precedent, std::size_t longueur)
{
    int64_t essais;
    switch (indice_essais) {
    case INDICE_ESSAIS_5: essais = 5; break;
    case INDICE_ESSAIS_7: essais = 7; break;
    case INDICE_ESSAIS_LONGUEUR: essais = static_cast<int64_t>(longueur); break;
    case INDICE_ESSAIS_LONGUEUR_ET_DEMIE: essais = static_cast<int64_t>(longueur) * 3 / 2; break;
    case INDICE_ESSAIS_SANS_LIMITE: essais = ESSAIS_SANS_LIMITE; break;
    // In a fresh state, the previous count is 0, so the floor turns it into 3.
    default: essais = precedent; break;
    }
    if (essais < ESSAIS_MIN_ADMIS) essais = ESSAIS_PLANCHER;
    if (essais != ESSAIS_SANS_LIMITE && essais > ESSAIS_MAX_LIMITE) essais = ESSAIS_MAX_LIMITE;
    return static_cast<int32_t>(essais);
}

}   // namespace

void NouvellePartie(EtatPartie& etat, const std::string& mot_tire, const std::string& definition_tiree,
                    int indice_essais, int indice_definition)
{
    etat.mot = mot_tire;
    etat.mot_web = etat.mot;
    etat.definition = definition_tiree;
    etat.mot_sans_accents = SansAccents(etat.mot);
    etat.lettres_trouvees.clear();
    // ConstruireMasque reads mot_sans_accents and lettres_trouvees, so it must come after both are
    // set. Here every letter comes out as '_'.
    etat.masque = ConstruireMasque(etat);
    // The old nb_essais_max is read as the fallback before it is overwritten.
    etat.nb_essais_max = EssaisAutorises(indice_essais, etat.nb_essais_max, etat.mot_sans_accents.size());
    etat.essais_restants = etat.nb_essais_max;
    etat.nb_reussis = 0;
    etat.nb_rates = 0;
    etat.lettres_incorrectes.clear();
    // There are 26 panels, and each call to JouerLettre uses one.
    etat.lettres_restantes = NB_PANNEAUX_LETTRES;
    etat.indice_definition =
        indice_definition >= 0 && indice_definition < NB_OPTIONS_DEFINITION ? indice_definition : INDICE_DEFINITION_FIN;
    // Under "dès le début", the definition shows at once, so DemanderIndice answers DejaMontree.
    etat.definition_montree = etat.indice_definition == INDICE_DEFINITION_DEBUT;
    etat.indice_utilise = false;
}

// Rogner strips bytes 0-32 from both ends, so a definition made only of blanks, tabs or newlines
// counts as absent.
bool DefinitionPresente(const std::string& definition) { return !Rogner(definition).empty(); }

ResultatIndice DemanderIndice(EtatPartie& etat, int indice_essais)
{
    if (!DefinitionPresente(etat.definition)) return ResultatIndice::SansDefinition;
    if (etat.definition_montree) return ResultatIndice::DejaMontree;
    if (etat.indice_definition != INDICE_DEFINITION_INDICE) return ResultatIndice::NonPropose;
    const bool sans_limite = indice_essais == INDICE_ESSAIS_SANS_LIMITE;
    // The last try would end the game lost at once: the hint could no longer help.
    if (!sans_limite && etat.essais_restants <= 1) return ResultatIndice::DernierEssai;
    // With 2 tries left, a granted hint leaves 1. Under unlimited tries the hint is free.
    if (!sans_limite) --etat.essais_restants;
    etat.definition_montree = true;
    etat.indice_utilise = true;
    return ResultatIndice::Accorde;
}

std::string MessageRefusIndice(ResultatIndice refus)
{
    switch (refus) {
    case ResultatIndice::Accorde: return {};
    case ResultatIndice::NonPropose:
        return "Pas d'indice dans cette partie : choisissez « indice » pour la définition, il vaudra dès la "
               "partie suivante."_w;
    case ResultatIndice::SansDefinition: return "Ce mot n'a pas de définition : pas d'indice possible."_w;
    case ResultatIndice::DejaMontree: return "La définition est déjà affichée."_w;
    case ResultatIndice::DernierEssai: return "Il ne reste qu'un essai : l'indice le coûterait."_w;
    }
    return {};
}

ResultatCoup JouerLettre(EtatPartie& etat, char lettre, int indice_essais)
{
    // The panel is used up before the case check, so a play refused with ErreurCasse still costs
    // one panel.
    --etat.lettres_restantes;

    char jouee = lettre;
    if (etat.liste_minuscule) {
        if (etat.mot_sans_accents == Majuscules(etat.mot_sans_accents)) return ResultatCoup::ErreurCasse;
        jouee = VersMinuscule(lettre);
    } else if (etat.mot_sans_accents == Minuscules(etat.mot_sans_accents)) {
        return ResultatCoup::ErreurCasse;
    }

    // Rechercher returns 0 only when the letter is absent. Both sides are upper-cased, so the case
    // of the list does not matter.
    if (Rechercher(std::string(1, VersMajuscule(jouee)), Majuscules(etat.mot_sans_accents)) == 0) {
        // Misses X then Z are written as "X ,Z". The clicked caption is stored, not jouee.
        if (!etat.lettres_incorrectes.empty()) etat.lettres_incorrectes += " ,";
        etat.lettres_incorrectes += lettre;
        if (indice_essais != INDICE_ESSAIS_SANS_LIMITE) --etat.essais_restants;
        ++etat.nb_rates;
    } else {
        // A letter played again is appended again and counted again in nb_reussis.
        etat.lettres_trouvees += jouee;
        ++etat.nb_reussis;
    }

    etat.masque = ConstruireMasque(etat);
    etat.resultat_partie.clear();

    // The win is tested before the loss, so the last panel can still win if it finds the last
    // letter.
    if (etat.essais_restants != 0 && MotComplet(etat)) {
        etat.resultat_partie = RESULTAT_GAGNE;
        return ResultatCoup::Gagnee;
    }
    // The game is lost once the tries reach 0, or once the 26th panel is used without finding
    // every letter.
    if (etat.essais_restants != 0 && etat.lettres_restantes != 0) return ResultatCoup::EnCours;
    etat.resultat_partie = RESULTAT_PERDU;
    return ResultatCoup::Perdue;
}

std::string ConstruireMasque(const EtatPartie& etat)
{
    const auto trouvees = MajusculesTrouvees(etat.lettres_trouvees);
    std::string masque;
    // Each character becomes two bytes, a space and then the character. For example, "ABA" with A
    // found in an upper-case list gives " A _ A".
    masque.reserve(2 * etat.mot_sans_accents.size());
    for (std::size_t i = 0; i < etat.mot_sans_accents.size(); ++i) {
        const char c = etat.mot_sans_accents[i];
        masque += ' ';
        if (!EstLettre(c)) {
            masque += c;
        } else if (!EstTrouvee(trouvees, c)) {
            masque += '_';
        } else if (etat.liste_minuscule) {
            // The list loader may leave a word that is not the folded one's source; the
            // folded character stands in where the word has no character at that place.
            masque += i < etat.mot.size() ? etat.mot[i] : c;
        } else {
            // Upper-case lists show the folded letter without its accent, whereas lowercase lists
            // show the byte from mot.
            masque += VersMajuscule(c);
        }
    }
    return masque;
}

std::string TexteEssaisRestants(const EtatPartie& etat)
{
    // An unlimited game holds 9999 tries and so reads "---".
    return etat.essais_restants <= ESSAIS_AFFICHABLES ? TexteDecimal(etat.essais_restants) : "---";
}

std::string TexteLettresIncorrectes(const EtatPartie& etat)
{
    // The plural depends on the string's length: "X" is singular, and "X ,Z" is plural.
    const std::string s = etat.lettres_incorrectes.size() < 2 ? "" : "s";
    return " lettre" + s + " incorrecte" + s + " : " + etat.lettres_incorrectes;
}

std::string TexteNbLettres(const EtatPartie& etat)
{
    const std::string& mot = etat.mot_sans_accents;
    // Only spaces, apostrophes and hyphens are left out of the count. For example, "porte-clé"
    // folds to 9 bytes, less 1 hyphen, giving 8.
    const int nb =
        static_cast<int>(mot.size()) - NbOccurrences(' ', mot) - NbOccurrences('\'', mot) - NbOccurrences('-', mot);
    return TexteDecimal(nb) + " lettre" + (mot.size() < 2 ? "" : "s");
}

std::string TexteBandeau(const EtatPartie& etat)
{
    std::string debut;
    // JouerLettre clears resultat_partie at every play, but NouvellePartie leaves it alone. So the
    // previous game's banner stays until the new game's first letter.
    if (etat.resultat_partie == RESULTAT_GAGNE) debut = " Partie gagnée avec <"_w;
    else if (etat.resultat_partie == RESULTAT_PERDU) debut = " Partie perdue avec <"_w;
    else return {};
    // The hint's mark takes the place of the closing space, so that it ends the banner.
    return debut + etat.mot + (etat.indice_utilise ? "> (avec indice)" : "> ");
}

std::string LigneHistorique(const EtatPartie& etat)
{
    // The number is mot's byte count. For example, "<chat>=4" is 8 bytes long.
    const std::string tete = "<" + etat.mot + ">=" + TexteDecimal(static_cast<int32_t>(etat.mot.size()));
    // CompleterADroite pads up to width plus one, so "<chat>=4" gets 8 spaces. A head longer than
    // 15 bytes is left unpadded.
    return CompleterADroite(tete, LARGEUR_TETE_HISTORIQUE, ' ') + "\t" + etat.resultat_partie + "\t" +
           TexteDecimal(etat.nb_reussis) + " ok" + "\t" + TexteDecimal(etat.nb_rates) + " faux";
}

std::string MessageFinPartie(const EtatPartie& etat)
{
    // Adding "e" turns "gagné" into "gagnée" and "perdu" into "perdue".
    return "\n  Partie " + etat.resultat_partie + "e __________________\n\n" + "avec : <" + etat.mot + ">\n\n" +
           etat.definition + "\n";
}

std::string MessageErreurCasse(const EtatPartie& etat, const std::string& nom_liste)
{
    const std::string debut = "  Il semble que le dictionnaire " + nom_liste + "\n\n";
    // The message asks the player to switch to the case opposite to the list's flag.
    if (etat.liste_minuscule) return debut + "  soit en MAJUSCULE " + "\n\n" + "  Veuillez passer en majuscule ...\n";
    return debut + "  soit en MINUSCULE " + "\n\n" + "   Veuillez passer en minuscule ...\n";
}
