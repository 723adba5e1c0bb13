// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What "dictée" says, and when: the one decision the window hands to the platform's voice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/dictee.h"
#include "rules/cp1252.h"
#include "rules/options.h"
#include "rules/partie.h"

namespace {

using Textes = std::vector<std::string>;

// A game of "ÉLÉPHANT" set up under a definition rule, its definition shown as the rule says.
EtatPartie Partie(int indice_definition, const std::string& definition = "Grand mammifère."_w)
{
    EtatPartie etat;
    // Starts the game with the five-try rule and the given definition rule; rows that pass an
    // empty definition get a word that has none.
    NouvellePartie(etat, "ÉLÉPHANT"_w, definition, INDICE_ESSAIS_5, indice_definition);
    return etat;
}

// A game under the hint rule with one hint already granted, which the Indice and "Écouter after a
// hint" rows need.
EtatPartie AvecIndice()
{
    EtatPartie etat = Partie(INDICE_DEFINITION_INDICE);
    // Checked here so that a refused hint fails loudly, instead of leaving those rows to test a
    // game whose definition was never shown.
    EXPECT_EQ(DemanderIndice(etat, INDICE_ESSAIS_5), ResultatIndice::Accorde);
    return etat;
}

// Each row sets the switch, the voice, the moment and the definition rule, and lists the texts
// ADire returns, in order. The word comes back as the lower-case spoken form of "ÉLÉPHANT". Under
// INDICE_DEFINITION_FIN a draw gives only the word and the definition waits for Fin, while
// INDICE_DEFINITION_DEBUT adds it at the draw and at each Écouter.
TEST(Dictee, CeQuiEstDitAChaqueMoment)
{
    const std::string mot = "éléphant"_w, definition = "Grand mammifère."_w;
    // An unknown voice still gets the word; only Absente gives nothing.
    const EtatVoix inconnue = EtatVoix::Inconnu, prete = EtatVoix::Disponible, absente = EtatVoix::Absente;
    const struct {
        const char* nom;
        bool active;
        EtatVoix voix;
        MomentDictee moment;
        EtatPartie etat;
        Textes attendu;
    } cas[] = {
        {"off: nothing at all", false, prete, MomentDictee::Tirage, Partie(INDICE_DEFINITION_DEBUT), {}},
        {"off, at the end", false, prete, MomentDictee::Fin, Partie(INDICE_DEFINITION_FIN), {}},
        {"a draw says the word", true, prete, MomentDictee::Tirage, Partie(INDICE_DEFINITION_FIN), {mot}},
        {"a draw under the hint rule", true, prete, MomentDictee::Tirage, Partie(INDICE_DEFINITION_INDICE), {mot}},
        {"a draw from the start: the definition after the word",
         true,
         prete,
         MomentDictee::Tirage,
         Partie(INDICE_DEFINITION_DEBUT),
         {mot, definition}},
        {"the voice still unknown: said, which looks for it",
         true,
         inconnue,
         MomentDictee::Tirage,
         Partie(INDICE_DEFINITION_FIN),
         {mot}},
        {"no voice: nothing", true, absente, MomentDictee::Tirage, Partie(INDICE_DEFINITION_DEBUT), {}},
        {"Écouter says the word again", true, prete, MomentDictee::Ecouter, Partie(INDICE_DEFINITION_FIN), {mot}},
        {"Écouter from the start",
         true,
         prete,
         MomentDictee::Ecouter,
         Partie(INDICE_DEFINITION_DEBUT),
         {mot, definition}},
        {"Écouter after a hint", true, prete, MomentDictee::Ecouter, AvecIndice(), {mot, definition}},
        {"a hint says the definition", true, prete, MomentDictee::Indice, AvecIndice(), {definition}},
        {"the end: the word then its definition",
         true,
         prete,
         MomentDictee::Fin,
         Partie(INDICE_DEFINITION_FIN),
         {mot, definition}},
        {"the end of a word without definition",
         true,
         prete,
         MomentDictee::Fin,
         Partie(INDICE_DEFINITION_FIN, ""),
         {mot}},
        {"a hint for a word without definition",
         true,
         prete,
         MomentDictee::Indice,
         Partie(INDICE_DEFINITION_INDICE, ""),
         {}},
        {"no game", true, prete, MomentDictee::Ecouter, EtatPartie{}, {}},
    };
    // A fresh Dictee for each row, so no switch or voice setting carries over from the row before.
    for (const auto& c : cas) {
        Dictee dictee;
        dictee.Activer(c.active);
        dictee.DefinirVoix(c.voix);
        // An empty definition is left out of the list rather than returned as an empty text: Fin
        // then gives only the word, and Indice gives nothing. A default EtatPartie gives nothing
        // at all.
        EXPECT_EQ(dictee.ADire(c.moment, c.etat), c.attendu) << c.nom;
    }
}

// Visibility follows the switch alone, while permission also needs the voice not to be Absente, so
// Inconnu still permits Écouter.
TEST(Dictee, EcouterSeMontreAvecLaDicteeEtSeGriseSansVoix)
{
    const struct {
        bool active;
        EtatVoix voix;
        bool visible, permis;
    } cas[] = {
        {false, EtatVoix::Inconnu, false, false},
        {false, EtatVoix::Disponible, false, false},
        {true, EtatVoix::Inconnu, true, true},
        {true, EtatVoix::Disponible, true, true},
        {true, EtatVoix::Absente, true, false},
    };
    for (const auto& c : cas) {
        // &c - cas + 1 numbers the rows from one: the third row traces as "row 3".
        SCOPED_TRACE(testing::Message() << "row " << &c - cas + 1);
        Dictee dictee;
        dictee.Activer(c.active);
        dictee.DefinirVoix(c.voix);
        EXPECT_EQ(dictee.EcouterVisible(), c.visible);
        EXPECT_EQ(dictee.EcouterPermis(), c.permis);
    }
}

// The missing voice is told once in the run, whether it is found missing before or after
// dictée is turned on, and however often dictée is turned off and on again.
TEST(Dictee, LAbsenceDeVoixSeDitUneFoisParPartie)
{
    Dictee dictee;
    dictee.DefinirVoix(EtatVoix::Absente);
    EXPECT_FALSE(dictee.SignalerAbsence()) << "off: nothing to tell";
    dictee.Activer(true);
    // The first call after switching on reports the absence; the next call, and any call after
    // turning off and on again, returns false.
    EXPECT_TRUE(dictee.SignalerAbsence());
    EXPECT_FALSE(dictee.SignalerAbsence());
    dictee.Activer(false);
    dictee.Activer(true);
    EXPECT_FALSE(dictee.SignalerAbsence());

    // Here the voice starts unknown, is found present and later turns absent: only that last
    // change gives a report, and only once.
    Dictee apres;
    apres.Activer(true);
    EXPECT_FALSE(apres.SignalerAbsence()) << "still looking";
    apres.DefinirVoix(EtatVoix::Disponible);
    EXPECT_FALSE(apres.SignalerAbsence());
    apres.DefinirVoix(EtatVoix::Absente);   // it failed to speak
    EXPECT_TRUE(apres.SignalerAbsence());
    EXPECT_FALSE(apres.SignalerAbsence());
}

// Capitals become small letters, accented ones and Œ, Š, Ž, Ÿ included; apostrophes, hyphens, ×, ß
// and the empty string pass through unchanged.
TEST(FormeParlee, EnMinusculesAccentsCompris)
{
    const struct {
        std::string mot, parle;
    } cas[] = {
        {"ÉLÉPHANT"_w, "éléphant"_w},
        {"éléphant"_w, "éléphant"_w},
        {"CŒUR"_w, "cœur"_w},
        {"L'ÎLE-DE-FRANCE"_w, "l'île-de-france"_w},
        {"ÀÂÄÇÈÊËÎÏÔÖÙÛÜŸ"_w, "àâäçèêëîïôöùûüÿ"_w},
        {"ŠŽ ×"_w, "šž ×"_w},   // the multiplication sign has no small letter
        {"ß"_w, "ß"_w},
        {"", ""},
    };
    // On failure, the input is shown through Cp1252VersUtf8 rather than as raw bytes.
    for (const auto& c : cas) EXPECT_EQ(FormeParlee(c.mot), c.parle) << Cp1252VersUtf8(c.mot);
}

}   // namespace
