#pragma once
// Numbers from text and to text, and the small text helpers. Every reading or
// writing of a number in the system goes through here; nothing depends on the
// locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel {

// Lenient leading-number reading: blanks (space, tab, CR, LF) are skipped
// everywhere, even inside the number, so " 1 2" reads 12; then an optional
// sign, digits, "." and digits, an exponent E or D (either case) with optional
// sign. Reading stops at the first character that does not fit; text without a
// leading number gives 0. A magnitude beyond the double range gives +-infinity.
double LireNombre(std::string_view texte);

// Same reading over [debut, fin); returns where the number ended (debut when
// there was none), so scanners can go on after it.
const char* LireNombre(const char* debut, const char* fin, double& valeur);

// Fast reading of a number written without blanks that starts exactly at
// debut (sign, digits, ".", exponent E). Returns the end of the text it took,
// after which the lenient reading of the text up to the next blank gives the
// same value; nullptr when the full lenient reading is needed (exponent D, an
// incomplete exponent, no digits, a magnitude beyond the double range).
const char* LireNombreCompact(const char* debut, const char* fin, double& valeur);

// Strict conversion: the whole text, blanks around it allowed, must be a
// number with "." as decimal separator. Throws ErreurConversion otherwise.
double ConvertirStrict(std::string_view texte);

// Nearest integer, halves to even. Throws ErreurDepassement outside the width.
int16_t VersInt16(double valeur);
int32_t VersInt32(double valeur);

// Shortest text with at most 15 significant digits, "." as separator, no
// trailing zeros, exponent form (1.5E-20, 1E+15) for very large and very small
// magnitudes.
std::string TexteNombre(double valeur);
// The same for a single-precision value: at most 7 significant digits.
std::string TexteNombreSimple(float valeur);

// The shortest text that reads back as the same double (up to 17 digits),
// in the same form as TexteNombre.
std::string TexteNombreExact(double valeur);

// Format "0.00": two decimals, halves away from zero.
std::string FormatDeuxDecimales(double valeur);
// Format "hh:mm:ss" of a time of day given in seconds since midnight.
std::string FormatHeure(int secondes);

// Text before / after the first occurrence of c, after the last one; "" when
// c does not occur. The character found belongs to neither part.
std::string TexteAvant(std::string_view texte, char c);
std::string TexteApres(std::string_view texte, char c);
std::string TexteApresDernier(std::string_view texte, char c);

// The text with A to Z lowered, every other byte as it is, whatever the locale.
std::string Minuscules(std::string_view texte);

// Every occurrence of cherche (never empty) replaced, left to right, without
// overlap; replaced text is never searched again.
std::string RemplacerTexte(std::string_view cherche, std::string_view remplace, std::string_view texte);

}  // namespace tarvel
