#pragma once
// Text routines. A text is a std::string of Windows-1252 bytes, one byte per character;
// positions count from 1 and 0 means "not found". Bytes are compared as unsigned char.
// No routine keeps state, touches a file or shows anything.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Raised by the integer conversions; what() is, in Windows-1252,
// "'<text>' n'est pas une valeur entière correcte" with the text exactly as passed.
class ErreurConversion : public std::runtime_error {
public:
    explicit ErreurConversion(const std::string& texte);
    const std::string& texte() const { return texte_; }
    // The whole message, even when the text holds a NUL byte that ends what().
    std::string message() const;
private:
    std::string texte_;
};

// ---- Basic operations -------------------------------------------------------------

// Leftmost position of motif in texte; 0 when absent or when either is empty.
int Rechercher(const std::string& motif, const std::string& texte);

// At most `nombre` characters from `index`. An index below 1 counts as 1 (the count is
// not reduced); an index past the end or a negative count gives the empty text.
std::string SousTexte(const std::string& texte, int index, int nombre);

// Removes `nombre` characters from `index`; nothing when index < 1, index > length or
// nombre <= 0; a count past the end is cut.
void Supprimer(std::string& texte, int index, int nombre);

// ASCII letters only; every other byte, accented letters included, stays.
std::string Majuscules(const std::string& texte);
std::string Minuscules(const std::string& texte);
inline char VersMajuscule(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
inline char VersMinuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Removes every byte <= 32 at both ends (the no-break space 160 stays).
std::string Rogner(const std::string& texte);

// Decimal digits, "-" before a negative number, no "+", no leading zeros.
std::string TexteDecimal(int32_t valeur);

// Skips leading spaces (byte 32 only), then a whole decimal ([+-]digits) or hexadecimal
// ($, x, X, 0x, 0X then at most 8 significant digits) 32-bit integer with nothing after
// it. Throws ErreurConversion otherwise.
int32_t EntierDepuisTexte(const std::string& texte);

// ---- The system's own routines ----------------------------------------------------

// Number of occurrences of ch in texte, whatever its length.
int NbOccurrences(char ch, const std::string& texte);

// Without the spaces (byte 32 only) at the end / at the start.
std::string SupprimerEspacesFin(const std::string& texte);
std::string SupprimerEspacesDebut(const std::string& texte);

// The n-th field of texte separated by sep, spaces removed at its ends; a leading or
// trailing separator makes no empty field, two in a row make one; n <= 0 or past the last
// field gives "". With sep == ' ', runs of spaces count as one. Linear in the text.
std::string ExtraireChamp(const std::string& texte, int n, char sep);

// Replaces the first occurrence of recherche in texte; keeps the whole rest of the text.
void RemplacerPremier(const std::string& recherche, const std::string& remplacement, std::string& texte);

// The repair table of CorrigerAccents, in the order each pass applies it: accented letters
// whose UTF-8 bytes were read as Windows-1252 characters, and the one byte each stands
// for. Rows 4 and 11 are the same pair; the order stays as it is because the results
// depend on it. Whatever must agree with the repair (the list loader's shortcut, the
// fuzzer) reads this table rather than a copy of it; only the tests keep a copy, written
// by hand, so that a wrong byte here cannot pass unseen.
struct PaireAccent {
    std::string_view recherche;
    char remplacement;
};
inline constexpr std::array<PaireAccent, 14> PAIRES_ACCENTS = {{
    {"\xC3\xA9", '\xE9'},           // "Ã©" for "é"
    {"\xC3\x83\xC2\xA9", '\xE9'},   // "ÃƒÂ©" for "é" (decoded twice)
    {"\xC2\xB0", '\xB0'},           // "Â°" for "°"
    {"\xC3\xB4", '\xF4'},           // "Ã´" for "ô"
    {"\xC3\xA8", '\xE8'},           // "Ã¨" for "è"
    {"\xC3\xA7", '\xE7'},           // "Ã§" for "ç"
    {"\xC3\xA0", '\xE0'},           // "Ã" and a no-break space for "à"
    {"\xC3\xA2", '\xE2'},           // "Ã¢" for "â"
    {"\xC3\xAA", '\xEA'},           // "Ãª" for "ê"
    {"\xC3\xAE", '\xEE'},           // "Ã®" for "î"
    {"\xC3\xB4", '\xF4'},           // "Ã´" for "ô", again
    {"\xC3\xBB", '\xFB'},           // "Ã»" for "û"
    {"\xC3\xB8", '\xB0'},           // "Ã¸" for "°" (not the "ø" it encodes)
    {"\xE2\x80\x9A", '\xE9'},       // "â€š" for "é"
}};

// The bytes that keep the repair's passes going: every pair starts with one of them.
constexpr bool EstDeclencheurAccent(char c) { return c == '\xC2' || c == '\xC3' || c == '\xE2'; }

// Repairs the mis-decoded accented letters of the fixed table. Each pass replaces the
// first occurrence of each pair in the table's order; passes go on while a C2, C3 or E2
// byte is left, at most as many as the text is long, and stop as soon as one changes
// nothing. Near-linear even for a long text full of repeated sequences.
void CorrigerAccents(std::string& texte);

// defaut for the empty text, else EntierDepuisTexte (no trimming first); throws ErreurConversion.
int32_t StrToIntDefaut(const std::string& texte, int32_t defaut);

// Folds the 33 accented letters of the accent row to their base letters; same length.
std::string SansAccents(const std::string& texte);

// When texte has at most `largeur` characters: texte followed by (largeur - length + 1)
// copies of ch; otherwise texte unchanged. A negative width leaves every text unchanged.
std::string CompleterADroite(const std::string& texte, int32_t largeur, char ch);
