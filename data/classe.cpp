// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/classe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "data/atelier_liste.h"
#include "data/historique.h"
#include "data/liste_mots.h"
#include "data/revision.h"
#include "data/statistiques.h"
#include "rules/cp1252.h"
#include "rules/texte.h"

namespace {

using namespace std::string_view_literals;

// The only class-file header accepted as readable. LireClasse tells a header that merely starts
// with DEBUT_ENTETE_CLASSE and carries a larger number apart from one that is not a class file at
// all.
constexpr std::string_view ENTETE_CLASSE = "Trivelle classe 1";
constexpr std::string_view DEBUT_ENTETE_CLASSE = "Trivelle classe ";
constexpr std::string_view NOM_FICHIER_CLASSE = "classe.txt";
constexpr std::string_view DOSSIER_JOUEURS = "joueurs";
constexpr std::string_view MARQUE_UTF8 = "\xEF\xBB\xBF";
// The upper bound IdValide puts on an identifier. Identifiers made by NouvelIdentifiant are always
// 16 characters, so the bound only matters for ids read from a file.
constexpr std::size_t LONGUEUR_ID_MAX = 32;
// The line break written after every line this code produces. LignesCrLf still accepts a lone LF
// when reading.
constexpr std::string_view CRLF = "\r\n";

// ---- Small texts ------------------------------------------------------------------------------

// A first name inside a Windows-1252 sentence.
std::string Nom(std::string_view prenom) { return "« "_w + Utf8VersCp1252(prenom) + " »"_w; }

// Only ASCII digits count; the code and ids are checked with it, and so are dates and numbers.
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// 1 to 9 digits and nothing else.
bool LireNombre(std::string_view t, int& valeur)
{
    // At most 9 digits keeps the value within int: the largest is 999999999. A sign, a space or an
    // empty field is refused, and valeur is left untouched whenever false is returned.
    if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), EstChiffre)) return false;
    int v = 0;
    for (char c : t) v = v * 10 + (c - '0');
    valeur = v;
    return true;
}

// Lower-case ASCII letters and digits only, 1 to LONGUEUR_ID_MAX of them. The ids made by Hexa
// always pass, since they are 16 characters of 0-9 and a-f.
bool IdValide(std::string_view id)
{
    return !id.empty() && id.size() <= LONGUEUR_ID_MAX &&
           std::all_of(id.begin(), id.end(), [](char c) { return EstChiffre(c) || (c >= 'a' && c <= 'z'); });
}

// The fields of a line between tabs.
std::vector<std::string_view> Champs(std::string_view ligne)
{
    // At least one field is always returned, so callers may read [0] without a check: "" gives
    // {""}, and "a\tb\t" gives {"a", "b", ""}.
    std::vector<std::string_view> champs;
    for (;;) {
        const std::size_t tab = ligne.find('\t');
        champs.push_back(ligne.substr(0, tab));
        if (tab == std::string_view::npos) return champs;
        ligne.remove_prefix(tab + 1);
    }
}

// The lines of a text written with CR LF (a lone LF is accepted too); a last line
// without a break is one; a final break adds none.
std::vector<std::string_view> LignesCrLf(std::string_view texte)
{
    // Examples: "a\r\nb" gives {"a", "b"}, "a\r\n" gives {"a"}, "" gives no line, and "\r\n" gives
    // one empty line. A blank line after "fin" in a class file is therefore seen as a line, and it
    // is refused.
    std::vector<std::string_view> lignes;
    while (!texte.empty()) {
        const std::size_t lf = texte.find('\n');
        std::string_view ligne = texte.substr(0, lf);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        lignes.push_back(ligne);
        if (lf == std::string_view::npos) break;
        texte.remove_prefix(lf + 1);
    }
    return lignes;
}

// Lines, each followed by CR LF.
template <typename Lignes>
void AjouterLignes(std::string& texte, const Lignes& lignes)
{
    // Every line gets its own CRLF, including the last. Text rebuilt with it always ends in a
    // break, whatever the input ended with.
    for (const auto& l : lignes) {
        texte += l;
        texte += CRLF;
    }
}

// Case and accents aside, letters only: "Prénom(s)" and "PRENOMS" give "prenoms".
std::string TitrePlie(std::string_view cellule_utf8)
{
    // Digits and punctuation are dropped as well as accents, so "Nom d'usage" and "NOM D'USAGE"
    // both give "nomdusage", the form the title tables below are written in.
    std::string plie;
    for (char c : Minuscules(SansAccents(Utf8VersCp1252(cellule_utf8))))
        if (c >= 'a' && c <= 'z') plie += c;
    return plie;
}

// A first name compared with another: ASCII case aside.
std::string Cle(std::string_view prenom) { return Minuscules(std::string(prenom)); }

// ---- Dates -------------------------------------------------------------------------------------

struct Jour {
    // A calendar day as LireDate returns it. All three fields are 0 until set.
    int annee = 0, mois = 0, jour = 0;
};

// Gregorian rule. 2024 and 2000 are leap years, 1900 is not.
bool Bissextile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// Precondition: mois must be 1 to 12. LireDate checks this before calling, and any other value
// indexes outside the table.
int JoursDuMois(int annee, int mois)
{
    static constexpr std::array<int, 12> jours{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mois == 2 && Bissextile(annee) ? 29 : jours[static_cast<std::size_t>(mois - 1)];
}

// Only the exact form YYYY-MM-DD is accepted, and the day must exist. "2023-02-29" is refused and
// "2024-02-29" is accepted. Year 0000 is refused by the check annee < 1.
std::optional<Jour> LireDate(std::string_view d)
{
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return std::nullopt;
    Jour j;
    if (!std::all_of(d.begin(), d.begin() + 4, EstChiffre) || !LireNombre(d.substr(0, 4), j.annee) ||
        !EstChiffre(d[5]) || !EstChiffre(d[6]) || !EstChiffre(d[8]) || !EstChiffre(d[9]))
        return std::nullopt;
    // The four digits were checked just above, so these reads cannot fail and their results need
    // no test.
    LireNombre(d.substr(5, 2), j.mois);
    LireNombre(d.substr(8, 2), j.jour);
    if (j.annee < 1 || j.mois < 1 || j.mois > 12 || j.jour < 1 || j.jour > JoursDuMois(j.annee, j.mois))
        return std::nullopt;
    return j;
}

// Days since 1 January of year 1 (the proleptic Gregorian calendar).
long long NumeroDuJour(const Jour& j)
{
    // Whole years before this one, with leap days counted by the 4/100/400 rule; then the months
    // of this year; then the day. 0001-01-01 gives 0. From 2024-02-28 to 2024-03-01 the difference
    // is 2, because the leap day counts.
    const long long a = j.annee - 1;
    long long n = a * 365 + a / 4 - a / 100 + a / 400;
    for (int m = 1; m < j.mois; ++m) n += JoursDuMois(j.annee, m);
    return n + j.jour - 1;
}

// ---- The class file ---------------------------------------------------------------------------

[[noreturn]] void PasUneClasse() { throw ErreurClasse("Ce fichier n'est pas un fichier de classe de Trivelle."_w); }

[[noreturn]] void ClasseAbimee(std::size_t numero, const std::string& raison)
{
    throw ErreurClasse("Le fichier de classe est abîmé, ligne "_w + TexteDecimal(static_cast<int32_t>(numero)) + " : " +
                       raison);
}

// Used both when the "fin" line is missing and when its count disagrees with the players read,
// since either is what a file cut short looks like.
[[noreturn]] void ClasseCoupee()
{
    throw ErreurClasse("Le fichier de classe est incomplet : il a été coupé avant sa fin."_w);
}

// A name as the class file keeps it, whatever the caller put there: one line, no tab.
std::string PrenomPourFichier(std::string_view prenom)
{
    // Every control byte below 32, and 127, becomes a space. A tab, CR or LF in a name therefore
    // cannot split a "joueur" line into extra fields or extra lines. Bytes from 128 up are kept.
    std::string p(prenom);
    for (char& c : p)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return p;
}

// ---- Players' files ---------------------------------------------------------------------------

// dossier + separator + nom, without doubling a separator that ends dossier.
std::string Joindre(std::string_view dossier, std::string_view nom)
{
    // Trailing separators are trimmed, but the first character is always kept, so a root made only
    // of a separator stays as it is and gets no second one. "d//" and "x" give "d" + SEPARATEUR +
    // "x". An empty folder gives SEPARATEUR + "x".
    const auto est_separateur = [](char c) { return std::string_view(SEPARATEURS).find(c) != std::string_view::npos; };
    std::string chemin(dossier);
    while (chemin.size() > 1 && est_separateur(chemin.back())) chemin.pop_back();
    if (chemin.empty() || !est_separateur(chemin.back())) chemin += SEPARATEUR;
    chemin += nom;
    return chemin;
}

// Throws ErreurClasse when no player has this id. The reference points into classe.joueurs and is
// only valid until that vector changes.
Joueur& JoueurExistant(Classe& classe, std::string_view id)
{
    for (Joueur& j : classe.joueurs)
        if (j.id == id) return j;
    throw ErreurClasse("Ce joueur n'est plus dans la classe."_w);
}

// The list a new player plays: lines 1 and 2 of the data folder's own settings, else of
// the first card's player; nullopt when neither can be read.
std::optional<std::pair<std::string, std::string>> ListeDeLaClasse(const CheminsProgramme& racine, const Classe& classe,
                                                                   SystemeFichiers& fichiers)
{
    std::vector<std::string> sources{racine.fichier_parametres};
    if (!classe.joueurs.empty())
        sources.push_back(CheminsDuJoueur(racine, classe, classe.joueurs.front()).fichier_parametres);
    for (const std::string& source : sources) {
        try {
            if (const auto p = LireParametres(source, fichiers); p && !p->Ligne(2).empty())
                return std::make_pair(p->Ligne(1), p->Ligne(2));
        } catch (const ErreurFichier&) {}
    }
    return std::nullopt;
}

// A history's text as the game reads it; "" for none.
std::string HistoriqueOuVide(const std::string& chemin, SystemeFichiers& fichiers)
{
    // An absent history, which LireHistorique reports as an empty optional, is read as no games.
    // Read errors still propagate.
    return LireHistorique(chemin, fichiers).value_or(std::string());
}

// Unlike the bare fichiers.Supprimer calls used for folders, a failure here throws ErreurFichier.
void SupprimerFichier(const std::string& chemin, SystemeFichiers& fichiers)
{
    if (!fichiers.Supprimer(chemin)) throw ErreurFichier::Suppression(chemin);
}

// A player's settings and history; then their own folder when it is left empty (a file
// that is no player's stays, and keeps the folder).
void SupprimerFichiersJoueur(const CheminsProgramme& racine, const Classe& classe, const Joueur& joueur,
                             SystemeFichiers& fichiers)
{
    // The history is removed after the settings, so an error on the settings leaves the history in
    // place. For the first player the paths lead to the data folder, which is never removed here.
    const CheminsProgramme chemins = CheminsDuJoueur(racine, classe, joueur);
    SupprimerFichier(chemins.fichier_parametres, fichiers);
    SupprimerFichier(chemins.fichier_historique, fichiers);
    if (joueur.id != classe.premier) fichiers.Supprimer(DossierDuJoueur(racine, classe, joueur));
}

// ---- The carried class --------------------------------------------------------------------------

constexpr std::string_view ENTETE_EXPORT = "Trivelle export de classe 1";
// Block names of the export. Each player's block is named "<id> parametres" or "<id> historique".
constexpr std::string_view BLOC_CLASSE = "classe";
constexpr std::string_view BLOC_PARAMETRES = "parametres";
constexpr std::string_view BLOC_HISTORIQUE = "historique";

// FNV-1a, 64 bits: enough to tell a changed file from the one written.
std::uint64_t Empreinte(std::string_view octets)
{
    // Covers every byte of the export before its "fin" line, so any change in those bytes will
    // very likely change the value.
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : octets) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

// Always 16 lower-case hex digits, filled from the right 4 bits at a time, with leading zeros
// kept. 255 gives "00000000000000ff".
std::string Hexa(std::uint64_t v)
{
    static constexpr char chiffres[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = chiffres[v & 15];
    return s;
}

// The header line carries the byte length, so the content may hold any bytes, line breaks
// included. The reader skips exactly that many bytes, then expects the CRLF added after it.
void AjouterBloc(std::string& sortie, std::string_view nom, const std::string& contenu)
{
    sortie += "fichier ";
    sortie += nom;
    sortie += ' ' + std::to_string(contenu.size());
    sortie += CRLF;
    sortie += contenu;
    sortie += CRLF;
}

// Rules for the three import errors: each message states that nothing was imported.
// LireExportClasse throws them before ImporterClasse writes anything.
[[noreturn]] void PasUnExport()
{
    throw ErreurClasse("Ce fichier n'est pas une classe exportée par Trivelle : rien n'a été importé."_w);
}
[[noreturn]] void ExportCoupe()
{
    throw ErreurClasse("Ce fichier de classe est incomplet : il a été coupé avant sa fin. Rien n'a été importé."_w);
}
[[noreturn]] void ExportAbime() { throw ErreurClasse("Ce fichier de classe est abîmé : rien n'a été importé."_w); }

// The longest k such that the last k lines of `local` are the first k of `suite`
// (Knuth-Morris-Pratt over lines).
std::size_t Recouvrement(const std::vector<std::string>& local, const std::vector<std::string>& suite)
{
    // Builds the KMP failure table of suite, then runs local through it. When a full match is
    // reached in the middle of local, k falls back to the failure value so the scan can go on.
    // Example: local A B C with suite B C D gives 2. Local A B with suite C gives 0.
    if (suite.empty()) return 0;
    std::vector<std::size_t> echec(suite.size(), 0);
    for (std::size_t i = 1, k = 0; i < suite.size(); ++i) {
        while (k > 0 && suite[i] != suite[k]) k = echec[k - 1];
        if (suite[i] == suite[k]) ++k;
        echec[i] = k;
    }
    std::size_t k = 0;
    for (const std::string& ligne : local) {
        if (k == suite.size()) k = echec[k - 1];
        while (k > 0 && ligne != suite[k]) k = echec[k - 1];
        if (ligne == suite[k]) ++k;
    }
    return k;
}

// An empty debut is a prefix of every text.
bool CommencePar(const std::vector<std::string>& texte, const std::vector<std::string>& debut)
{
    return debut.size() <= texte.size() && std::equal(debut.begin(), debut.end(), texte.begin());
}

}   // namespace

// ---- The class -------------------------------------------------------------------------------------

bool ClasseActive(const Classe& classe) { return classe.joueurs.size() >= 2; }

// Reading rules. The header must be first, then lines of tab-separated fields in any order, closed
// by "fin\t<number of players>". code, attente, export and premier may each appear once, and
// joueur lines any number of times. ids keeps views into octets, which stay valid for the whole
// call. The first error found throws at once.
Classe LireClasse(std::string_view octets)
{
    // A leading MARQUE_UTF8, as some editors add, is skipped so the header can still be
    // recognized.
    if (octets.starts_with(MARQUE_UTF8)) octets.remove_prefix(MARQUE_UTF8.size());
    const std::vector<std::string_view> lignes = LignesCrLf(octets);
    if (lignes.empty() || !lignes[0].starts_with(DEBUT_ENTETE_CLASSE)) PasUneClasse();
    // A header such as "Trivelle classe 2" is reported as coming from a newer program. "Trivelle
    // classe 0" or "Trivelle classe x" is reported as not a class file.
    if (lignes[0] != ENTETE_CLASSE) {
        int version = 0;
        if (LireNombre(lignes[0].substr(DEBUT_ENTETE_CLASSE.size()), version) && version > 1)
            throw ErreurClasse(
                "Ce fichier de classe vient d'une version plus récente de Trivelle : il ne peut pas être lu ici."_w);
        PasUneClasse();
    }

    Classe classe;
    bool vu_code = false, vu_attente = false, vu_export = false, vu_premier = false, fin = false;
    std::size_t numero_premier = 0;
    std::unordered_map<std::string_view, std::string_view> ids;   // id -> name
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        // lignes[0] is the header, so entry i is line i + 1 of the file.
        const std::size_t numero = i + 1;
        const std::string_view ligne = lignes[i];
        // Once "fin" is read, any further line is refused, a blank one included. A second "fin" is
        // caught here too.
        if (fin) ClasseAbimee(numero, "rien ne doit suivre la ligne de fin."_w);
        const std::vector<std::string_view> c = Champs(ligne);
        const std::string_view cle = c[0];
        // Settings that may appear only once: a repeat is refused. Each must have exactly one
        // value after the key.
        const auto une_fois = [&](bool& vu) {
            if (vu) ClasseAbimee(numero, "le réglage « "_w + std::string(cle) + " » y figure deux fois."_w);
            vu = true;
            if (c.size() != 2) ClasseAbimee(numero, "elle ne se lit pas."_w);
        };
        if (cle == "code") {
            une_fois(vu_code);
            if (c[1].size() != 4 || !std::all_of(c[1].begin(), c[1].end(), EstChiffre))
                ClasseAbimee(numero, "le code doit avoir quatre chiffres."_w);
            classe.code = c[1];
        } else if (cle == "attente") {
            une_fois(vu_attente);
            int minutes = 0;
            // A negative value cannot get through, since LireNombre takes digits only. ATTENTE_MAX
            // is the upper limit.
            if (!LireNombre(c[1], minutes) || minutes > ATTENTE_MAX)
                ClasseAbimee(numero, "le temps avant « Qui joue ? » ne se lit pas."_w);
            classe.attente_minutes = minutes;
        } else if (cle == "export") {
            une_fois(vu_export);
            if (!DateValide(c[1])) ClasseAbimee(numero, "la date d'export ne se lit pas."_w);
            classe.dernier_export = c[1];
        } else if (cle == "premier") {
            une_fois(vu_premier);
            if (!IdValide(c[1])) ClasseAbimee(numero, "l'identifiant du premier joueur ne se lit pas."_w);
            classe.premier = c[1];
            numero_premier = numero;
        } else if (cle == "joueur") {
            // Fields are: key, id, picture number, last day played (or "-"), first name.
            if (c.size() != 5) ClasseAbimee(numero, "ce joueur ne se lit pas."_w);
            Joueur j;
            if (!IdValide(c[1])) ClasseAbimee(numero, "l'identifiant du joueur ne se lit pas."_w);
            j.id = c[1];
            if (!LireNombre(c[2], j.image) || j.image >= NB_IMAGES_JOUEURS)
                ClasseAbimee(numero, "l'image du joueur ne se lit pas."_w);
            if (c[3] != "-" && !DateValide(c[3])) ClasseAbimee(numero, "le dernier jour joué ne se lit pas."_w);
            if (!TexteUtf8Valide(c[4])) ClasseAbimee(numero, "le prénom ne se lit pas."_w);
            std::string valide;
            try {
                // The stored name must be exactly what PrenomValide would return for it. A name
                // with a control byte or a space at either end is refused rather than silently
                // changed.
                valide = PrenomValide(c[4]);
            } catch (const ErreurClasse&) {
                ClasseAbimee(numero, "le prénom est vide."_w);
            }
            if (valide != c[4]) ClasseAbimee(numero, "le prénom ne se lit pas."_w);
            j.prenom = c[4];
            // Two lines with the same id are refused. The message tells apart a player written
            // twice from two different names sharing one id.
            if (const auto deja = ids.find(c[1]); deja != ids.end()) {
                if (deja->second == c[4])
                    ClasseAbimee(numero, Nom(c[4]) + " y figure deux fois, avec le même identifiant."_w);
                ClasseAbimee(numero, Nom(deja->second) + " et "_w + Nom(c[4]) + " ont le même identifiant."_w);
            }
            ids.emplace(c[1], c[4]);
            // "-" means no day was played, and such a player gets no entry in derniers_jours.
            if (c[3] != "-") classe.derniers_jours.emplace(j.id, c[3]);
            classe.joueurs.push_back(std::move(j));
        } else if (cle == "fin") {
            int nombre = 0;
            if (c.size() != 2 || !LireNombre(c[1], nombre)) ClasseAbimee(numero, "la ligne de fin ne se lit pas."_w);
            // A count that differs from the players read is taken as a file that was cut, not as a
            // damaged one.
            if (static_cast<std::size_t>(nombre) != classe.joueurs.size()) ClasseCoupee();
            fin = true;
        } else {
            ClasseAbimee(numero, "elle ne se lit pas."_w);
        }
    }
    if (!fin) ClasseCoupee();
    // Checked only after every line has been read, because EcrireClasse writes the "premier" line
    // before the joueur lines it refers to.
    if (vu_premier && !ids.count(classe.premier))
        ClasseAbimee(numero_premier, "le premier joueur n'est pas dans la classe."_w);
    return classe;
}

// Writes lines in the order and form LireClasse accepts: code, export and premier only when set,
// attente always, one "joueur" line per player in vector order, then "fin" with the player count.
std::string EcrireClasse(const Classe& classe)
{
    std::string t(ENTETE_CLASSE);
    t += CRLF;
    const auto reglage = [&t](std::string_view cle, std::string_view valeur) {
        t += cle;
        t += '\t';
        t += valeur;
        t += CRLF;
    };
    if (!classe.code.empty()) reglage("code", classe.code);
    reglage("attente", std::to_string(classe.attente_minutes));
    if (!classe.dernier_export.empty()) reglage("export", classe.dernier_export);
    if (!classe.premier.empty()) reglage("premier", classe.premier);
    for (const Joueur& j : classe.joueurs) {
        const auto jour = classe.derniers_jours.find(j.id);
        t += "joueur\t" + j.id + '\t' + std::to_string(j.image) + '\t' +
             (jour == classe.derniers_jours.end() ? std::string("-") : jour->second) + '\t' +
             PrenomPourFichier(j.prenom);
        t += CRLF;
    }
    reglage("fin", std::to_string(classe.joueurs.size()));
    return t;
}

// ---- Names, pictures, ids, code, dates ---------------------------------------------------------------

std::string PrenomValide(std::string_view saisi)
{
    // Control bytes become spaces, then spaces and no-break spaces are trimmed from both ends, and
    // inner ones are kept. Throws ErreurClasse when the text is not UTF-8 or nothing is left.
    if (!TexteUtf8Valide(saisi)) throw ErreurClasse("Ce prénom ne peut pas être lu : il n'est pas écrit en UTF-8."_w);
    const std::string nettoye = PrenomPourFichier(saisi);
    // Spaces at the ends, the no-break space of spreadsheets included.
    static constexpr std::string_view ESPACE_INSECABLE = "\xC2\xA0";
    std::string_view p = nettoye;
    // The loop repeats until a pass removes nothing, so mixed runs such as space, no-break space,
    // space are all trimmed, whatever their order.
    for (std::size_t avant = 0; avant != p.size();) {
        avant = p.size();
        if (p.starts_with(' ')) p.remove_prefix(1);
        if (p.ends_with(' ')) p.remove_suffix(1);
        if (p.starts_with(ESPACE_INSECABLE)) p.remove_prefix(ESPACE_INSECABLE.size());
        if (p.ends_with(ESPACE_INSECABLE)) p.remove_suffix(ESPACE_INSECABLE.size());
    }
    if (p.empty()) throw ErreurClasse("Le prénom est vide : écrivez au moins une lettre."_w);
    return std::string(p);
}

// Counts the holders of each picture, ignoring out-of-range numbers, and returns the picture with
// the fewest. min_element takes the first of equal counts, so ties go to the lowest number. When
// all pictures are already used, pictures are reused evenly.
int ImageLibre(const Classe& classe)
{
    std::array<int, NB_IMAGES_JOUEURS> prises{};
    for (const Joueur& j : classe.joueurs)
        if (j.image >= 0 && j.image < NB_IMAGES_JOUEURS) ++prises[static_cast<std::size_t>(j.image)];
    return static_cast<int>(std::min_element(prises.begin(), prises.end()) - prises.begin());
}

// Each 64-bit value is made from two random_device draws, one shifted left by 32. A new value is
// drawn until the hex text matches no player and is not classe.premier, which may still name a
// removed player.
std::string NouvelIdentifiant(const Classe& classe)
{
    std::random_device source;
    for (;;) {
        const std::uint64_t v = (static_cast<std::uint64_t>(source()) << 32) ^ source();
        std::string id = Hexa(v);
        if (!TrouverJoueur(classe, id) && id != classe.premier) return id;
    }
}

// Linear search. Returns nullptr when no player has the id.
const Joueur* TrouverJoueur(const Classe& classe, std::string_view id)
{
    for (const Joueur& j : classe.joueurs)
        if (j.id == id) return &j;
    return nullptr;
}

// PrenomValide may throw before anything is added, so a bad name leaves classe untouched. The
// returned copy stays valid after later push_backs, unlike a reference into the vector.
Joueur AjouterJoueur(Classe& classe, std::string_view prenom)
{
    Joueur j{NouvelIdentifiant(classe), PrenomValide(prenom), ImageLibre(classe)};
    classe.joueurs.push_back(j);
    return j;
}

// Throws for an unknown id or an invalid name. The old name is kept in either case.
void RenommerJoueur(Classe& classe, std::string_view id, std::string_view prenom)
{
    Joueur& j = JoueurExistant(classe, id);
    j.prenom = PrenomValide(prenom);
}

// A picture held by another player is refused only while some picture is held by no one else. When
// every picture is taken, a shared one is accepted. The player's own current picture is left out
// of the count.
void ChangerImage(Classe& classe, std::string_view id, int image)
{
    Joueur& j = JoueurExistant(classe, id);
    if (image < 0 || image >= NB_IMAGES_JOUEURS) throw ErreurClasse("Cette image n'existe pas."_w);
    std::array<int, NB_IMAGES_JOUEURS> prises{};
    const Joueur* titulaire = nullptr;
    for (const Joueur& autre : classe.joueurs) {
        if (autre.id == j.id || autre.image < 0 || autre.image >= NB_IMAGES_JOUEURS) continue;
        ++prises[static_cast<std::size_t>(autre.image)];
        if (autre.image == image && !titulaire) titulaire = &autre;
    }
    const bool libre_ailleurs = std::count(prises.begin(), prises.end(), 0) > 0;
    if (titulaire && libre_ailleurs)
        throw ErreurClasse("Cette image est déjà celle de "_w + Nom(titulaire->prenom) +
                           " : choisissez-en une libre."_w);
    j.image = image;
}

// An empty code clears the lock. Anything else must be exactly four ASCII digits.
void DefinirCode(Classe& classe, std::string_view code)
{
    if (!code.empty() && (code.size() != 4 || !std::all_of(code.begin(), code.end(), EstChiffre)))
        throw ErreurClasse("Le code doit avoir quatre chiffres."_w);
    classe.code = code;
}

// With no code set, any input is accepted, even an empty one.
bool CodeAccepte(const Classe& classe, std::string_view saisi) { return classe.code.empty() || saisi == classe.code; }

// Returns true only when the stored day actually changed, so the caller knows when the class needs
// saving. An unknown player or a bad date returns false and changes nothing.
bool NoterJourJoue(Classe& classe, std::string_view id, std::string_view date)
{
    if (!TrouverJoueur(classe, id) || !DateValide(date)) return false;
    std::string& jour = classe.derniers_jours[std::string(id)];
    if (jour == date) return false;
    jour = date;
    return true;
}

bool DateValide(std::string_view date) { return LireDate(date).has_value(); }

// Reorders the fields of a valid ISO date: "2024-03-01" gives "01/03/2024". An invalid or empty
// date gives "".
std::string DateEnFrancais(std::string_view date)
{
    if (!DateValide(date)) return {};
    return std::string(date.substr(8, 2)) + '/' + std::string(date.substr(5, 2)) + '/' + std::string(date.substr(0, 4));
}

// Can be negative when the export date is later than aujourdhui. Returns nullopt when either date
// cannot be read, including when no export was ever made.
std::optional<int> JoursDepuisExport(const Classe& classe, std::string_view aujourdhui)
{
    const auto exporte = LireDate(classe.dernier_export);
    const auto jour = LireDate(aujourdhui);
    if (!exporte || !jour) return std::nullopt;
    return static_cast<int>(NumeroDuJour(*jour) - NumeroDuJour(*exporte));
}

// Also true when there has never been an export or a date cannot be read. A negative count, with
// the export date in the future, does not trigger the reminder.
bool ExportARappeler(const Classe& classe, std::string_view aujourdhui)
{
    const std::optional<int> jours = JoursDepuisExport(classe, aujourdhui);
    return !jours || *jours > JOURS_RAPPEL_EXPORT;
}

// ---- Class lists -----------------------------------------------------------------------------------

namespace {

// Any title whose folded form starts with "prenom" counts, so "Prénoms" and "Prénom de l'élève"
// match, and so does "firstname".
bool TitrePrenom(std::string_view cellule)
{
    const std::string t = TitrePlie(cellule);
    return t.starts_with("prenom") || t == "firstname";
}

// Exact match after folding: "Nom d'usage" gives "nomdusage", which is in the list. "Nomination"
// gives "nomination", which is not.
bool TitreNom(std::string_view cellule)
{
    static constexpr std::array<std::string_view, 10> TITRES{"nom",
                                                             "noms",
                                                             "nomeleve",
                                                             "nomdeleleve",
                                                             "nomdusage",
                                                             "nomdusageeleve",
                                                             "nomdefamille",
                                                             "nomusuel",
                                                             "nomdenaissance",
                                                             "lastname"};
    const std::string t = TitrePlie(cellule);
    return std::find(TITRES.begin(), TITRES.end(), t) != TITRES.end();
}

// Titles that name neither column but still show that the first row is a header row, to be
// skipped.
bool TitreAutre(std::string_view cellule)
{
    static constexpr std::array<std::string_view, 9> TITRES{
        "eleve", "eleves", "classe", "niveau", "sexe", "datedenaissance", "ne", "nee", "identifiant"};
    const std::string t = TitrePlie(cellule);
    return std::find(TITRES.begin(), TITRES.end(), t) != TITRES.end();
}

// The first `n` characters of a UTF-8 text, and how many it has.
std::string DebutUtf8(std::string_view t, std::size_t n)
{
    // Moves past one lead byte, then past every byte of the form 10xxxxxx, per character. n = 0
    // gives "", and an n beyond the text gives the whole text.
    std::size_t i = 0;
    for (std::size_t vus = 0; i < t.size() && vus < n; ++vus) {
        ++i;
        while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(t.substr(0, i));
}
// Counts every byte that is not 10xxxxxx, which gives one per character in valid UTF-8.
std::size_t CaracteresUtf8(std::string_view t)
{
    return static_cast<std::size_t>(
        std::count_if(t.begin(), t.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The start of a family name as it shows after a first name: its first letter as written,
// the others in lower case ("MOREAU" -> "Mo").
std::string Initiales(std::string_view nom, std::size_t n)
{
    // Example: "MOREAU" with n = 3 gives "M" + "or" = "Mor".
    const std::string debut = DebutUtf8(nom, n);
    const std::string premier = DebutUtf8(debut, 1);
    return premier + Minuscules(debut.substr(premier.size()));
}

// Turns table rows into the first names to add, in row order. Namesakes (first names equal apart
// from ASCII case) get the shortest family-name start that sets each apart. Any names still equal
// get " 2", " 3" and so on. Throws on a row whose first name is empty, and when no row is left.
std::vector<std::string> PrenomsDesRangees(const std::vector<RangeeTableau>& rangees)
{
    std::optional<std::size_t> col_prenom, col_nom;
    bool titres = false;
    if (!rangees.empty()) {
        const RangeeTableau& r = rangees.front();
        for (std::size_t i = 0; i < r.size(); ++i) {
            // The first column whose title matches wins, for each of the two columns. One cell is
            // never taken as both.
            if (!col_prenom && TitrePrenom(r[i])) col_prenom = i;
            else if (!col_nom && TitreNom(r[i])) col_nom = i;
        }
        titres = col_prenom || col_nom ||
                 std::any_of(r.begin(), r.end(), [](const std::string& c) { return TitreAutre(c); });
        // Titles without a first name's column: the first column is the first names.
        if (!col_prenom) col_nom.reset();
    }
    // Without a first-name title, column 0 holds the first names. That is also the case when the
    // list has no header row.
    const std::size_t col = col_prenom.value_or(0);

    struct Eleve {
        std::string prenom, nom;
    };
    std::vector<Eleve> eleves;
    // When the first row holds titles, it is skipped. A row shorter than the name column gives an
    // empty cell and so an error.
    for (std::size_t r = titres ? 1 : 0; r < rangees.size(); ++r) {
        const RangeeTableau& rangee = rangees[r];
        const std::string cellule = col < rangee.size() ? rangee[col] : std::string();
        Eleve e;
        try {
            e.prenom = PrenomValide(cellule);
        } catch (const ErreurClasse&) {
            // r + 1 is the 1-based row of the list as the user sees it, header row included.
            throw ErreurClasse("Ligne "_w + TexteDecimal(static_cast<int32_t>(r + 1)) + " : le prénom est vide."_w);
        }
        if (col_nom && *col_nom < rangee.size()) {
            try {
                e.nom = PrenomValide(rangee[*col_nom]);
            } catch (const ErreurClasse&) {
                // No family name: a namesake then gets a number.
            }
        }
        eleves.push_back(std::move(e));
    }
    if (eleves.empty()) throw ErreurClasse("Cette liste ne contient aucun prénom."_w);

    // Namesakes: the shortest start of the family name that tells each from the others.
    std::unordered_map<std::string, std::vector<std::size_t>> par_prenom;
    for (std::size_t i = 0; i < eleves.size(); ++i) par_prenom[Cle(eleves[i].prenom)].push_back(i);
    std::vector<std::string> noms(eleves.size());
    for (std::size_t i = 0; i < eleves.size(); ++i) noms[i] = eleves[i].prenom;
    // Example: "Léa MOREAU" and "Léa MOREL" share "More", so each gets 5 characters: "Léa Morea."
    // and "Léa Morel.". The period is left off when the whole family name is used.
    for (const auto& [cle, groupe] : par_prenom) {
        if (groupe.size() < 2) continue;
        for (std::size_t i : groupe) {
            const std::string& nom = eleves[i].nom;
            if (nom.empty()) continue;
            const std::size_t longueur = CaracteresUtf8(nom);
            std::size_t n = 1;
            for (std::size_t j : groupe) {
                if (j == i) continue;
                const std::string& autre = eleves[j].nom;
                std::size_t commun = 0;
                // Comparison is by character prefixes with ASCII case aside. The loop stops at the
                // length of this family name, so a name that is a prefix of the other ends up
                // written out in full.
                while (commun < longueur && Cle(DebutUtf8(nom, commun + 1)) == Cle(DebutUtf8(autre, commun + 1)))
                    ++commun;
                n = std::max(n, commun + 1);
            }
            n = std::min(n, longueur);
            noms[i] += ' ' + Initiales(nom, n) + (n < longueur ? "." : "");
        }
    }
    // What is still the same (no family name, the same one): a number from the second on.
    std::unordered_map<std::string, int> vus;
    // Example: three "Léa" with no family name give "Léa", "Léa 2" and "Léa 3". A numbered name is
    // marked as seen, so a later row already called "Léa 2" is numbered again instead of
    // colliding.
    for (std::string& nom : noms) {
        int& fois = vus[Cle(nom)];
        if (++fois > 1) {
            std::string numerote;
            // The first number tried is the count of the base name so far. A number whose result
            // is already taken is skipped.
            for (int k = fois;; ++k) {
                numerote = nom + ' ' + std::to_string(k);
                if (!vus.count(Cle(numerote))) break;
            }
            nom = numerote;
            vus[Cle(nom)] = 1;
        }
    }
    return noms;
}

// The separator pack is empty or holds one char, so one template serves both PrenomsDeListe
// overloads. ErreurTableau messages reach the caller as ErreurClasse with the same text.
template <typename... Args>
std::vector<RangeeTableau> RangeesDeListe(std::string_view octets, Args... separateur)
{
    try {
        return LireRangees(octets, separateur...);
    } catch (const ErreurTableau& e) {
        throw ErreurClasse(e.what());
    }
}

}   // namespace

// The separator is left to LireRangees.
std::vector<std::string> PrenomsDeListe(std::string_view octets) { return PrenomsDesRangees(RangeesDeListe(octets)); }

std::vector<std::string> PrenomsDeListe(std::string_view octets, char separateur)
{
    return PrenomsDesRangees(RangeesDeListe(octets, separateur));
}

// ---- Where each player's files are ----------------------------------------------------------------

std::string DossierDonneesDe(const CheminsProgramme& racine)
{
    // The data folder is the folder of the history file in racine. A name without a separator
    // gives ".". Trailing separators are trimmed, but a root folder is kept as a lone SEPARATEUR.
    const std::string& h = racine.fichier_historique;
    const std::size_t fin = h.find_last_of(SEPARATEURS);
    if (fin == std::string::npos) return ".";
    std::string dossier = h.substr(0, fin);
    while (dossier.size() > 1 && std::string_view(SEPARATEURS).find(dossier.back()) != std::string_view::npos)
        dossier.pop_back();
    return dossier.empty() ? std::string(1, SEPARATEUR) : dossier;
}

std::string CheminClasse(const CheminsProgramme& racine)
{
    return Joindre(DossierDonneesDe(racine), NOM_FICHIER_CLASSE);
}

// The first player's files live straight in the data folder. Every other player has a folder named
// after their id under "joueurs". An empty id never counts as the first player, even when premier
// is empty too.
std::string DossierDuJoueur(const CheminsProgramme& racine, const Classe& classe, const Joueur& joueur)
{
    const std::string donnees = DossierDonneesDe(racine);
    if (!joueur.id.empty() && joueur.id == classe.premier) return donnees;
    return Joindre(Joindre(donnees, DOSSIER_JOUEURS), joueur.id);
}

// For the first player, racine is returned unchanged. The other players' paths come from
// CheminsDansDossier on their own folder.
CheminsProgramme CheminsDuJoueur(const CheminsProgramme& racine, const Classe& classe, const Joueur& joueur)
{
    if (!joueur.id.empty() && joueur.id == classe.premier) return racine;
    return CheminsDansDossier(racine, DossierDuJoueur(racine, classe, joueur));
}

// No class file means no class, and nullopt is returned. A file that exists but cannot be parsed
// throws ErreurClasse from LireClasse.
std::optional<Classe> ChargerClasse(const CheminsProgramme& racine, SystemeFichiers& fichiers)
{
    const std::string chemin = CheminClasse(racine);
    if (!fichiers.Existe(chemin)) return std::nullopt;
    return LireClasse(fichiers.Lire(chemin));
}

// The whole file is written through EcrireAtomique.
void EnregistrerClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers)
{
    fichiers.EcrireAtomique(CheminClasse(racine), EcrireClasse(classe));
}

// Only the history file is checked. A missing settings file is not reported.
std::optional<std::string> ProblemeDossierJoueur(const CheminsProgramme& racine, const Classe& classe,
                                                 const Joueur& joueur, SystemeFichiers& fichiers)
{
    if (fichiers.Existe(CheminsDuJoueur(racine, classe, joueur).fichier_historique)) return std::nullopt;
    return "Les fichiers de "_w + Nom(joueur.prenom) + " sont introuvables : ses parties ne peuvent pas être lues."_w;
}

// ---- Turning the class on, adding and removing players ---------------------------------------------

Classe CommencerClasse(std::string_view prenom_premier)
{
    // A one-player class: that player becomes the first player, whose files are the data folder's
    // own, and the class is not yet active (see ClasseActive).
    Classe classe;
    classe.premier = AjouterJoueur(classe, prenom_premier).id;
    return classe;
}

// Works on a copy and assigns it to classe only once every file and the class file are written, so
// on an ErreurFichier classe is unchanged. Names are all validated, and ids all made, before any
// file is touched. Ids are drawn against the copy, so they differ within one call too.
std::vector<Joueur> AjouterJoueurs(const CheminsProgramme& racine, Classe& classe,
                                   const std::vector<std::string>& prenoms, SystemeFichiers& fichiers)
{
    if (prenoms.empty()) return {};
    Classe nouvelle = classe;
    std::vector<Joueur> ajoutes;
    for (const std::string& p : prenoms) ajoutes.push_back(AjouterJoueur(nouvelle, p));   // every name checked first

    // Read from the class as it was, before the new players are added, so the new players' empty
    // files are never among the sources.
    const auto liste = ListeDeLaClasse(racine, classe, fichiers);
    std::vector<std::string> faits;   // files and folders made, removed again on failure
    try {
        // The first player's history is created only when it is missing, and only once the class
        // has at least two players.
        if (!nouvelle.premier.empty() && ClasseActive(nouvelle) && !fichiers.Existe(racine.fichier_historique)) {
            fichiers.EcrireAtomique(racine.fichier_historique, "");
            faits.push_back(racine.fichier_historique);
        }
        for (const Joueur& j : ajoutes) {
            const std::string dossier = DossierDuJoueur(racine, nouvelle, j);
            if (!fichiers.CreerDossier(dossier)) throw ErreurFichier::Creation(dossier);
            faits.push_back(dossier);
            const CheminsProgramme chemins = CheminsDuJoueur(racine, nouvelle, j);
            if (liste) {
                Parametres p;
                p.lignes[0] = liste->first;
                p.lignes[1] = liste->second;
                // Without a list found, no settings file is written for the new player.
                EcrireParametres(chemins.fichier_parametres, p, fichiers);
                faits.push_back(chemins.fichier_parametres);
            }
            fichiers.EcrireAtomique(chemins.fichier_historique, "");
            faits.push_back(chemins.fichier_historique);
        }
        EnregistrerClasse(racine, nouvelle, fichiers);
    } catch (const ErreurFichier&) {
        // Removal runs in reverse, so each player's files go before their folder. Removal results
        // are ignored, and the original error is rethrown.
        for (auto it = faits.rbegin(); it != faits.rend(); ++it) fichiers.Supprimer(*it);
        throw;
    }
    classe = std::move(nouvelle);
    return ajoutes;
}

// The class is saved without the player before any file is deleted. If a deletion then throws, the
// saved class and classe already lack the player. The old class is kept so CheminsDuJoueur still
// finds a former first player's files in the data folder.
void SupprimerJoueur(const CheminsProgramme& racine, Classe& classe, std::string_view id, SystemeFichiers& fichiers)
{
    const Joueur joueur = JoueurExistant(classe, id);
    Classe nouvelle = classe;
    std::erase_if(nouvelle.joueurs, [&](const Joueur& j) { return j.id == id; });
    nouvelle.derniers_jours.erase(joueur.id);
    // Removing the first player leaves the class with no first player.
    if (nouvelle.premier == id) nouvelle.premier.clear();
    EnregistrerClasse(racine, nouvelle, fichiers);
    const Classe ancienne = std::exchange(classe, std::move(nouvelle));
    SupprimerFichiersJoueur(racine, ancienne, joueur, fichiers);
}

// Every file and folder is removed except the first player's folder, which is the data folder
// itself. The class file is removed last. The "joueurs" folder is removed only if it is empty, and
// a failure there is ignored.
void SupprimerClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers)
{
    for (const Joueur& j : classe.joueurs)
        if (j.id != classe.premier) SupprimerFichiersJoueur(racine, classe, j, fichiers);
    SupprimerFichier(racine.fichier_parametres, fichiers);
    SupprimerFichier(racine.fichier_historique, fichiers);
    fichiers.Supprimer(Joindre(DossierDonneesDe(racine), DOSSIER_JOUEURS));   // when it is left empty
    SupprimerFichier(CheminClasse(racine), fichiers);
}

// Each player's settings are updated alone. A failure is collected as its message, and the loop
// moves on to the other players. A missing settings file starts from default Parametres.
std::vector<std::string> DefinirListeDeLaClasse(const CheminsProgramme& racine, const Classe& classe,
                                                const std::string& dossier_liste, const std::string& nom_liste,
                                                SystemeFichiers& fichiers)
{
    std::vector<std::string> echecs;
    for (const Joueur& j : classe.joueurs) {
        const std::string chemin = CheminsDuJoueur(racine, classe, j).fichier_parametres;
        try {
            Parametres p = LireParametres(chemin, fichiers).value_or(Parametres{});
            p.PlacerListe(dossier_liste, nom_liste);
            EcrireParametres(chemin, p, fichiers);
        } catch (const ErreurFichier& e) {
            echecs.emplace_back(e.what());
        }
    }
    return echecs;
}

// ---- Moving games ------------------------------------------------------------------------------------

HistoriquesDeplaces DeplacerLignes(std::string_view source, std::string_view cible, const std::vector<int>& numeros)
{
    // numeros are 0-based indices into the source lines. Negative, out-of-range and repeated
    // indices have no effect. Moved lines go after the target's lines, in source order. Example:
    // source lines a, b, c with numeros {1, 7} give source "a\r\nc\r\n" and target plus "b\r\n".
    const std::vector<std::string> lignes = DecouperLignes(source);
    std::vector<bool> partantes(lignes.size(), false);
    for (int n : numeros)
        if (n >= 0 && static_cast<std::size_t>(n) < lignes.size()) partantes[static_cast<std::size_t>(n)] = true;
    HistoriquesDeplaces d;
    AjouterLignes(d.cible, DecouperLignes(cible));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        std::string& vers = partantes[i] ? d.cible : d.source;
        vers += lignes[i];
        vers += CRLF;
    }
    return d;
}

// Moves the chosen games from one player's history to another's. An unknown id or the same player
// on both sides throws before any read.
void DeplacerParties(const CheminsProgramme& racine, const Classe& classe, std::string_view id_source,
                     std::string_view id_cible, const std::vector<int>& numeros, SystemeFichiers& fichiers)
{
    const Joueur* source = TrouverJoueur(classe, id_source);
    const Joueur* cible = TrouverJoueur(classe, id_cible);
    if (!source || !cible) throw ErreurClasse("Ce joueur n'est plus dans la classe."_w);
    if (source == cible) throw ErreurClasse("Les parties sont déjà celles de ce joueur."_w);
    const std::string chemin_source = CheminsDuJoueur(racine, classe, *source).fichier_historique;
    const std::string chemin_cible = CheminsDuJoueur(racine, classe, *cible).fichier_historique;
    const std::string texte_source = HistoriqueOuVide(chemin_source, fichiers);
    const std::string texte_cible = HistoriqueOuVide(chemin_cible, fichiers);
    const HistoriquesDeplaces d = DeplacerLignes(texte_source, texte_cible, numeros);
    // Compares line counts: when no index selected a line, nothing is written.
    if (DecouperLignes(d.source).size() == DecouperLignes(texte_source).size()) return;   // nothing moves
    // The target is written before the source. An error between the two writes leaves the games in
    // both histories rather than in neither.
    EcrireHistorique(chemin_cible, d.cible, fichiers);
    EcrireHistorique(chemin_source, d.source, fichiers);
}

// ---- The class table -----------------------------------------------------------------------------------

namespace {

// One pupil's lost words: how many times each, and the game of its last loss.
struct Pertes {
    // Counts are per player. derniere is the index, among the readable games, of the last game
    // lost with this word.
    int fois = 0;
    long long derniere = 0;
};

// Builds one row of the class table from a history. pertes, passed in empty, is filled with this
// player's lost words so the caller can add them up across the class. Lines LireLigneHistorique
// rejects are skipped and do not advance numero.
LigneTableauClasse LigneDuJoueur(const Classe& classe, const Joueur& joueur, std::string_view historique,
                                 std::unordered_map<std::string, Pertes>& pertes)
{
    LigneTableauClasse l;
    l.id = joueur.id;
    l.prenom = joueur.prenom;
    if (const auto jour = classe.derniers_jours.find(joueur.id); jour != classe.derniers_jours.end())
        l.dernier_jour = jour->second;

    const Statistiques s = CompterResultats(historique);
    l.parties = s.parties;
    l.gagnees = s.gagnees;
    l.perdues = s.perdues;
    l.reussite = Pourcentage(s.gagnees, s.parties);

    SuiviRevision suivi;
    std::string ligne;   // one buffer for every line
    PartieLue partie;
    long long numero = 0;
    ParcourirLignes(historique, [&](std::string_view vue) {
        ligne.assign(vue);
        if (!LireLigneHistorique(ligne, partie)) return;
        suivi.AjouterPartie(partie.mot, partie.gagnee);
        if (!partie.gagnee) {
            Pertes& p = pertes[partie.mot];
            ++p.fois;
            p.derniere = numero;
        }
        ++numero;
    });
    l.dus = static_cast<int>(suivi.Dus().size());
    l.appris = suivi.Appris();

    // ordre points at the keys of pertes, which is not changed while ordre is in use.
    std::vector<std::pair<const std::string*, Pertes>> ordre;
    ordre.reserve(pertes.size());
    for (const auto& [mot, p] : pertes) ordre.emplace_back(&mot, p);
    const std::size_t n = std::min<std::size_t>(MOTS_LES_PLUS_PERDUS, ordre.size());
    // Orders lost words by most losses, then by the latest loss. Only the first
    // MOTS_LES_PLUS_PERDUS are kept, or fewer when fewer words were lost.
    std::partial_sort(
        ordre.begin(), ordre.begin() + static_cast<std::ptrdiff_t>(n), ordre.end(), [](const auto& a, const auto& b) {
            return a.second.fois != b.second.fois ? a.second.fois > b.second.fois
                                                  : a.second.derniere > b.second.derniere;
        });
    for (std::size_t i = 0; i < n; ++i) l.plus_perdus.push_back(*ordre[i].first);
    return l;
}

}   // namespace

// historiques is matched by index with classe.joueurs. A missing entry counts as an empty history.
// For each word, eleves counts the players who lost it at least once, and pertes adds up all their
// losses.
TableauClasse CalculerTableauClasse(const Classe& classe, const std::vector<std::string>& historiques)
{
    TableauClasse t;
    std::unordered_map<std::string, MotDifficile> difficiles;
    for (std::size_t i = 0; i < classe.joueurs.size(); ++i) {
        std::unordered_map<std::string, Pertes> pertes;
        t.lignes.push_back(LigneDuJoueur(
            classe, classe.joueurs[i], i < historiques.size() ? std::string_view(historiques[i]) : "", pertes));
        for (const auto& [mot, p] : pertes) {
            MotDifficile& d = difficiles[mot];
            ++d.eleves;
            d.pertes += p.fois;
        }
    }
    t.mots_difficiles.reserve(difficiles.size());
    for (auto& [mot, d] : difficiles) {
        d.mot = mot;
        t.mots_difficiles.push_back(std::move(d));
    }
    const std::size_t n = std::min<std::size_t>(MOTS_DIFFICILES, t.mots_difficiles.size());
    // Order: more pupils, then more losses, then alphabetical, so ties come out the same on every
    // run. Only the top MOTS_DIFFICILES are kept.
    std::partial_sort(t.mots_difficiles.begin(),
                      t.mots_difficiles.begin() + static_cast<std::ptrdiff_t>(n),
                      t.mots_difficiles.end(),
                      [](const MotDifficile& a, const MotDifficile& b) {
                          if (a.eleves != b.eleves) return a.eleves > b.eleves;
                          if (a.pertes != b.pertes) return a.pertes > b.pertes;
                          return a.mot < b.mot;
                      });
    t.mots_difficiles.resize(n);
    return t;
}

// Reads every player's history. One that cannot be read becomes empty and gets its error message
// as the row's problem, so a single unreadable file does not stop the table.
TableauClasse LireTableauClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers)
{
    std::vector<std::string> historiques;
    std::vector<std::optional<std::string>> problemes;
    historiques.reserve(classe.joueurs.size());
    for (const Joueur& j : classe.joueurs) {
        try {
            historiques.push_back(HistoriqueOuVide(CheminsDuJoueur(racine, classe, j).fichier_historique, fichiers));
            problemes.emplace_back();
        } catch (const ErreurFichier& e) {
            historiques.emplace_back();
            problemes.emplace_back(e.what());
        }
    }
    TableauClasse t = CalculerTableauClasse(classe, historiques);
    // Rows and problems share one index, since CalculerTableauClasse makes exactly one row per
    // player.
    for (std::size_t i = 0; i < t.lignes.size(); ++i) t.lignes[i].probleme = problemes[i];
    return t;
}

// Rows: titles, one row per pupil, a blank row, then the class's difficult words. A pupil with a
// problem shows only name, last day and the message, because their counts come from an empty
// history.
std::string ExporterTableauClasse(const TableauClasse& tableau)
{
    std::vector<RangeeTableau> rangees;
    rangees.push_back({"Élève",
                       "Parties",
                       "Gagnées",
                       "Perdues",
                       "Réussite (%)",
                       "Dernier jour",
                       "Mots à revoir",
                       "Mots appris",
                       "Mots les plus perdus"});
    for (const LigneTableauClasse& l : tableau.lignes) {
        if (l.probleme) {
            rangees.push_back(
                {l.prenom, "", "", "", "", DateEnFrancais(l.dernier_jour), "", "", Cp1252VersUtf8(*l.probleme)});
            continue;
        }
        std::string mots;
        // The words are stored in Windows-1252 and are turned into UTF-8 for the table.
        for (const std::string& m : l.plus_perdus) mots += (mots.empty() ? "" : ", ") + Cp1252VersUtf8(m);
        rangees.push_back({l.prenom,
                           std::to_string(l.parties),
                           std::to_string(l.gagnees),
                           std::to_string(l.perdues),
                           std::to_string(l.reussite),
                           DateEnFrancais(l.dernier_jour),
                           std::to_string(l.dus),
                           std::to_string(l.appris),
                           mots});
    }
    rangees.emplace_back();
    rangees.push_back({"Mots difficiles de la classe", "Élèves qui l'ont perdu", "Parties perdues"});
    for (const MotDifficile& d : tableau.mots_difficiles)
        rangees.push_back({Cp1252VersUtf8(d.mot), std::to_string(d.eleves), std::to_string(d.pertes)});
    return EcrireTableau(rangees);
}

// ---- Carrying the class --------------------------------------------------------------------------------

std::string ExporterClasse(const CheminsProgramme& racine, const Classe& classe, SystemeFichiers& fichiers)
{
    // Layout: header, CRLF, the class block, then each player's settings and history blocks when
    // those files exist. Last comes "fin <blocks> <hash>" over every byte written before it.
    // LireExportClasse checks the same layout.
    std::string sortie(ENTETE_EXPORT);
    sortie += CRLF;
    AjouterBloc(sortie, BLOC_CLASSE, EcrireClasse(classe));
    int blocs = 1;
    for (const Joueur& j : classe.joueurs) {
        const CheminsProgramme chemins = CheminsDuJoueur(racine, classe, j);
        const std::pair<std::string_view, const std::string*> fichiers_joueur[] = {
            {BLOC_PARAMETRES, &chemins.fichier_parametres}, {BLOC_HISTORIQUE, &chemins.fichier_historique}};
        for (const auto& [genre, chemin] : fichiers_joueur) {
            if (!fichiers.Existe(*chemin)) continue;
            AjouterBloc(sortie, j.id + ' ' + std::string(genre), fichiers.Lire(*chemin));
            ++blocs;
        }
    }
    // blocs counts the class block too. A class with two players who each have both files gives 5.
    sortie += "fin " + std::to_string(blocs) + ' ' + Hexa(Empreinte(sortie));
    sortie += CRLF;
    return sortie;
}

// Reads and checks the whole export before anything is returned, so ImporterClasse writes nothing
// from a damaged or partial file. The class block must come first. Each later block must name a
// player of that class and a known kind, at most once each.
ClasseExportee LireExportClasse(std::string_view octets)
{
    if (!octets.starts_with(ENTETE_EXPORT)) {
        // The start of the header alone: a file cut in its first line.
        if (!octets.empty() && ENTETE_EXPORT.starts_with(octets)) ExportCoupe();
        PasUnExport();
    }
    std::size_t pos = ENTETE_EXPORT.size();
    const auto lire_ligne = [&](std::string_view& ligne) {
        const std::size_t fin = octets.find(CRLF, pos);
        if (fin == std::string_view::npos) ExportCoupe();
        ligne = octets.substr(pos, fin - pos);
        pos = fin + CRLF.size();
    };
    std::string_view ligne;
    lire_ligne(ligne);
    // The header must be followed at once by CRLF. A header with anything after it, such as a
    // longer number, is refused.
    if (!ligne.empty()) PasUnExport();

    ClasseExportee ex;
    bool classe_lue = false;
    int blocs = 0;
    for (;;) {
        const std::size_t debut_ligne = pos;
        lire_ligne(ligne);
        if (ligne.starts_with("fin ")) {
            const std::string_view reste = ligne.substr(4);
            const std::size_t espace = reste.find(' ');
            int nombre = 0;
            if (espace == std::string_view::npos || !LireNombre(reste.substr(0, espace), nombre)) ExportAbime();
            // The hash covers bytes 0 to the start of the "fin" line, as ExporterClasse computed
            // it. Bytes after the final CRLF are refused too.
            if (nombre != blocs || reste.substr(espace + 1) != Hexa(Empreinte(octets.substr(0, debut_ligne))))
                ExportAbime();
            if (pos != octets.size()) ExportAbime();
            break;
        }
        // "fichier <name> <length>", then the bytes and CR LF.
        if (!ligne.starts_with("fichier ")) ExportAbime();
        const std::string_view tete = ligne.substr(8);
        // The size is read after the last space, because player block names themselves contain a
        // space ("<id> historique").
        const std::size_t espace = tete.rfind(' ');
        int taille = 0;
        if (espace == std::string_view::npos || !LireNombre(tete.substr(espace + 1), taille)) ExportAbime();
        const std::string_view nom = tete.substr(0, espace);
        // Written as a subtraction from the remaining length, so a large size cannot overflow the
        // sum it is compared with.
        if (octets.size() - pos < static_cast<std::size_t>(taille) + CRLF.size()) ExportCoupe();
        const std::string_view contenu = octets.substr(pos, static_cast<std::size_t>(taille));
        pos += static_cast<std::size_t>(taille);
        if (octets.substr(pos, CRLF.size()) != CRLF) ExportAbime();
        pos += CRLF.size();
        ++blocs;

        if (!classe_lue) {
            if (nom != BLOC_CLASSE) ExportAbime();
            ex.classe = LireClasse(contenu);
            classe_lue = true;
            continue;
        }
        const std::size_t espace_nom = nom.find(' ');
        if (espace_nom == std::string_view::npos) ExportAbime();
        const std::string id(nom.substr(0, espace_nom));
        const std::string_view genre = nom.substr(espace_nom + 1);
        if (!TrouverJoueur(ex.classe, id)) ExportAbime();
        if (genre != BLOC_PARAMETRES && genre != BLOC_HISTORIQUE) ExportAbime();
        FichiersJoueur& f = ex.fichiers[id];
        std::optional<std::string>& place = genre == BLOC_PARAMETRES ? f.parametres : f.historique;
        if (place) ExportAbime();
        place = std::string(contenu);
    }
    if (!classe_lue) ExportAbime();
    return ex;
}

// Merges two copies of one history. When one is a prefix of the other (line by line), the longer
// is returned as it is. Otherwise the shared start is skipped. Imported lines already at the end
// of local are also skipped, and the rest is appended. Example: local A B X and import A B Y Z
// give A B X Y Z. Local A B X Y and import A B X Y Z give A B X Y Z through the first rule.
std::string FusionnerHistoriques(std::string_view local, std::string_view importe)
{
    const std::vector<std::string> l = DecouperLignes(local);
    const std::vector<std::string> i = DecouperLignes(importe);
    if (CommencePar(l, i)) return std::string(local);
    if (CommencePar(i, l)) return std::string(importe);
    const std::size_t commun =
        static_cast<std::size_t>(std::mismatch(l.begin(), l.end(), i.begin(), i.end()).first - l.begin());
    const std::vector<std::string> suite(i.begin() + static_cast<std::ptrdiff_t>(commun), i.end());
    const std::size_t deja = Recouvrement(l, suite);
    std::string texte;
    texte.reserve(local.size() + importe.size());
    AjouterLignes(texte, l);
    AjouterLignes(texte, std::vector<std::string>(suite.begin() + static_cast<std::ptrdiff_t>(deja), suite.end()));
    return texte;
}

// Imports an export. Players already in the local class are merged by id, and the others are added
// in the export's order. With no local class, the export's settings are taken and its players are
// added one by one. Every read and merge is done before the first write, and the class file is
// saved last. A write error is thrown as it is, after earlier writes.
BilanImport ImporterClasse(const CheminsProgramme& racine, const std::optional<Classe>& locale, std::string_view octets,
                           SystemeFichiers& fichiers)
{
    ClasseExportee ex = LireExportClasse(octets);

    BilanImport bilan;
    Classe& nouvelle = bilan.classe;
    if (locale) {
        nouvelle = *locale;
    } else {
        // The export's class settings; its players come below, in its order.
        nouvelle = ex.classe;
        nouvelle.joueurs.clear();
        nouvelle.derniers_jours.clear();
    }
    const auto liste_locale = ListeDeLaClasse(racine, locale.value_or(Classe{}), fichiers);

    // Every file to write is known, and every local file read, before the first write.
    struct Ecriture {
        std::string dossier, chemin, contenu;
        std::optional<Parametres> parametres;   // a settings file, else contenu
    };
    std::vector<Ecriture> ecritures;
    for (const Joueur& importe : ex.classe.joueurs) {
        // operator[] makes an empty entry for a player with no block, so both of its optionals are
        // empty.
        const FichiersJoueur& f = ex.fichiers[importe.id];
        const Joueur* local = TrouverJoueur(nouvelle, importe.id);
        if (local) {
            ++bilan.fusionnes;
        } else {
            Joueur j = importe;
            // An added player keeps the exported picture unless someone here already holds it. In
            // that case the least-used picture is given (see ImageLibre).
            for (const Joueur& autre : nouvelle.joueurs)
                if (autre.image == j.image) {
                    j.image = ImageLibre(nouvelle);
                    break;
                }
            nouvelle.joueurs.push_back(j);
            local = &nouvelle.joueurs.back();
            ++bilan.ajoutes;
        }
        if (const auto jour = ex.classe.derniers_jours.find(importe.id); jour != ex.classe.derniers_jours.end()) {
            std::string& ici = nouvelle.derniers_jours[importe.id];
            // ISO dates compare correctly as text, so the later day wins. A player with no local
            // day starts from "", which any date beats.
            ici = std::max(ici, jour->second);
        }

        const CheminsProgramme chemins = CheminsDuJoueur(racine, nouvelle, *local);
        const std::string dossier = DossierDuJoueur(racine, nouvelle, *local);
        const std::optional<std::string> historique = LireHistorique(chemins.fichier_historique, fichiers);
        const std::string fusion = FusionnerHistoriques(historique.value_or(""), f.historique.value_or(""));
        // A history is written only when the merge changes it or when no local file exists. An
        // identical merge is skipped.
        if (!historique || fusion != *historique)
            ecritures.push_back({dossier, chemins.fichier_historique, fusion, std::nullopt});
        // A local settings file always wins over the imported one. The imported settings keep
        // their list only if that list's file exists here. Otherwise the class's local list is put
        // in its place, when there is one.
        if (f.parametres && !fichiers.Existe(chemins.fichier_parametres)) {
            Parametres p = ParametresDepuisTexte(*f.parametres);
            if (liste_locale && !fichiers.Existe(ComposerCheminListe(p.DossierListe(), p.NomListe()))) {
                p.lignes[0] = liste_locale->first;
                p.lignes[1] = liste_locale->second;
            }
            ecritures.push_back({dossier, chemins.fichier_parametres, {}, std::move(p)});
        }
    }

    for (const Ecriture& e : ecritures) {
        // Each player's folder is created before each write. The error names the file that was to
        // be written.
        if (!fichiers.CreerDossier(e.dossier)) throw ErreurFichier::Creation(e.chemin);
        if (e.parametres) EcrireParametres(e.chemin, *e.parametres, fichiers);
        else fichiers.EcrireAtomique(e.chemin, e.contenu);
    }
    EnregistrerClasse(racine, nouvelle, fichiers);
    return bilan;
}
