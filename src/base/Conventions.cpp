/*
 * Converts between text and numbers. LireNombre first tries std::from_chars on the text as it
 * stands. When the number could go on past where that stopped, it falls back to a lenient reading
 * that copies the digits without their blanks before converting; an out-of-range value becomes a
 * signed infinity or zero. Integer conversion rounds half to even and throws when out of range.
 * Writing rounds to significant digits held in a Decimal, then picks fixed or E notation.
 */
#include "base/Conventions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/Erreurs.h"

namespace tarvel {

namespace {

bool EstBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

const char* SauterBlancs(const char* p, const char* fin) {
    while (p < fin && EstBlanc(*p)) ++p;
    return p;
}

// Collects the characters of a number without its blanks, in the form
// std::from_chars takes ("+" dropped, exponent letter as "e").
class Tampon {
public:
    // The first 64 characters stay in the array; the 65th copies them once into long_, which then
    // takes every later one, so Donnees points at whichever holds them all.
    void Ajouter(char c) {
        if (taille_ < court_.size()) {
            court_[taille_] = c;
        } else {
            if (taille_ == court_.size()) long_.assign(court_.data(), court_.size());
            long_.push_back(c);
        }
        ++taille_;
    }
    // Shrinking back to 64 or fewer leaves long_ alone, as Donnees then reads the array, which
    // still holds those characters.
    void Tronquer(std::size_t taille) {
        taille_ = taille;
        if (taille_ > court_.size()) long_.resize(taille_);
    }
    std::size_t Taille() const { return taille_; }
    const char* Donnees() const { return taille_ <= court_.size() ? court_.data() : long_.data(); }

private:
    std::array<char, 64> court_{};
    std::string long_;
    std::size_t taille_ = 0;
};

// from_chars leaves the value alone when it is out of range: decide between
// infinity and zero from the decimal magnitude of the digits.
double HorsLimites(const char* debut, const char* fin) {
    // Only the sign of the result matters: "123e400" gives magnitude 3 plus 400, so infinity;
    // "0.00012e-400" counts three zeros after the point, so -3 minus 400, and gives zero.
    bool negatif = *debut == '-';
    long magnitude = 0;
    bool chiffreVu = false, apresPoint = false;
    const char* p = debut;
    for (; p < fin && *p != 'e'; ++p) {
        if (*p == '.') {
            apresPoint = true;
        } else if (EstChiffre(*p)) {
            if (*p != '0') chiffreVu = true;
            if (!apresPoint && chiffreVu) ++magnitude;
            if (apresPoint && !chiffreVu) --magnitude;
        }
    }
    double exposant = 0;
    if (p < fin) std::from_chars(p + 1, fin, exposant);
    double grandeur = static_cast<double>(magnitude) + exposant;
    double infini = std::numeric_limits<double>::infinity();
    if (grandeur > 0) return negatif ? -infini : infini;
    return negatif ? -0.0 : 0.0;
}

// The full lenient reading: the number's characters are copied without their
// blanks, then converted.
const char* LireNombreLent(const char* debut, const char* fin, double& valeur) {
    Tampon t;
    const char* p = SauterBlancs(debut, fin);
    if (p < fin && (*p == '+' || *p == '-')) {
        if (*p == '-') t.Ajouter('-');
        p = SauterBlancs(p + 1, fin);
    }
    int chiffres = 0;
    const char* finNombre = debut;
    // Blanks between digits are skipped: " - 1 2" copies "-12", and finNombre ends just after the
    // 2.
    for (; p < fin; p = SauterBlancs(p + 1, fin)) {
        if (!EstChiffre(*p)) break;
        t.Ajouter(*p);
        ++chiffres;
        finNombre = p + 1;
    }
    if (p < fin && *p == '.') {
        t.Ajouter('.');
        for (p = SauterBlancs(p + 1, fin); p < fin; p = SauterBlancs(p + 1, fin)) {
            if (!EstChiffre(*p)) break;
            t.Ajouter(*p);
            ++chiffres;
            finNombre = p + 1;
        }
    }
    // No digit on either side of the point, as in "-" or ".", gives 0 and returns debut, so
    // nothing counts as read.
    if (chiffres == 0) {
        valeur = 0;
        return debut;
    }
    // d and D mark an exponent as e and E do: "1.5 D 2" reads as 150.
    if (p < fin && (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D')) {
        std::size_t avantExposant = t.Taille();
        t.Ajouter('e');
        p = SauterBlancs(p + 1, fin);
        if (p < fin && (*p == '+' || *p == '-')) {
            if (*p == '-') t.Ajouter('-');
            p = SauterBlancs(p + 1, fin);
        }
        bool chiffreExposant = false;
        for (; p < fin; p = SauterBlancs(p + 1, fin)) {
            if (!EstChiffre(*p)) break;
            t.Ajouter(*p);
            chiffreExposant = true;
            finNombre = p + 1;
        }
        // A letter with no exponent digits is dropped, and finNombre stays after the mantissa:
        // "2e" reads as 2 and ends before the e.
        if (!chiffreExposant) t.Tronquer(avantExposant);
    }
    const char* d = t.Donnees();
    auto [fin_lue, erreur] = std::from_chars(d, d + t.Taille(), valeur);
    if (erreur == std::errc::result_out_of_range) valeur = HorsLimites(d, d + t.Taille());
    // The end is after the last digit used, never after trailing blanks, a final point or an
    // unused exponent letter.
    return finNombre;
}

// Characters after which the lenient reading may go on where from_chars stops.
bool Prolonge(char c) {
    return EstChiffre(c) || c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

}  // namespace

// Null means the lenient reading must decide. That happens when no digit or point follows the
// sign, when from_chars fails (out of range included), or when the next character could continue
// the number, such as the e of "1e" that from_chars leaves unread.
const char* LireNombreCompact(const char* debut, const char* fin, double& valeur) {
    const char* p = debut;
    if (p < fin && (*p == '+' || *p == '-')) ++p;
    if (p == fin || !(EstChiffre(*p) || *p == '.')) return nullptr;
    // from_chars takes a leading "-" but not a "+".
    auto [finLue, erreur] = std::from_chars(*debut == '+' ? p : debut, fin, valeur);
    if (erreur != std::errc() || (finLue < fin && Prolonge(*finLue))) return nullptr;
    return finLue;
}

// The compact result stands only when nothing past the blanks could continue it: "12 34" has a
// digit after the blank, so the lenient reading joins it into 1234.
const char* LireNombre(const char* debut, const char* fin, double& valeur) {
    const char* p = SauterBlancs(debut, fin);
    if (const char* compact = LireNombreCompact(p, fin, valeur)) {
        const char* suite = SauterBlancs(compact, fin);
        // The end is that of the last digit, as the full reading gives it.
        if (suite == fin || !Prolonge(*suite)) return compact[-1] == '.' ? compact - 1 : compact;
    }
    return LireNombreLent(debut, fin, valeur);
}

// No number gives 0 without an error, and any text after the number is ignored: "3 kg" gives 3.
double LireNombre(std::string_view texte) {
    double valeur = 0;
    LireNombre(texte.data(), texte.data() + texte.size(), valeur);
    return valeur;
}

// " 4.5 " gives 4.5; "4 5", "4x", "2e" and an empty or all-blank text throw ErreurConversion.
double ConvertirStrict(std::string_view texte) {
    const char* debut = SauterBlancs(texte.data(), texte.data() + texte.size());
    const char* fin = texte.data() + texte.size();
    while (fin > debut && EstBlanc(fin[-1])) --fin;
    // Blanks are allowed around the number only, never inside it.
    for (const char* p = debut; p < fin; ++p) {
        if (EstBlanc(*p)) throw ErreurConversion(std::string(texte));
    }
    double valeur = 0;
    if (debut == fin || LireNombre(debut, fin, valeur) != fin) {
        throw ErreurConversion(std::string(texte));
    }
    return valeur;
}

namespace {

template <typename Entier>
Entier VersEntier(double valeur) {
    double bas = std::floor(valeur);
    double reste = valeur - bas;
    double arrondi = bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0)) arrondi = bas + 1;
    if (!(arrondi >= std::numeric_limits<Entier>::min() && arrondi <= std::numeric_limits<Entier>::max())) {
        throw ErreurDepassement(TexteNombre(valeur));
    }
    return static_cast<Entier>(arrondi);
}

// A value rounded to a number of significant digits, as decimal digits.
struct Decimal {
    bool negatif = false;
    std::string chiffres;  // no trailing zeros, at least one digit
    int exposant = 0;      // value = d1.d2d3... x 10^exposant
};

// precision 0: the shortest digits that read back as the same double.
Decimal VersDecimal(double valeur, int precision) {
    std::array<char, 64> texte{};
    char* debut = texte.data();
    char* fin = texte.data() + texte.size();
    auto r = precision > 0 ? std::to_chars(debut, fin, valeur, std::chars_format::scientific, precision - 1)
                           : std::to_chars(debut, fin, valeur, std::chars_format::scientific);
    std::string_view s(texte.data(), static_cast<std::size_t>(r.ptr - texte.data()));
    Decimal d;
    std::size_t i = 0;
    if (s[i] == '-') {
        d.negatif = true;
        ++i;
    }
    for (; s[i] != 'e'; ++i) {
        if (EstChiffre(s[i])) d.chiffres.push_back(s[i]);
    }
    // Only a '+' is stepped over, as from_chars refuses it; a '-' is read with the digits.
    std::from_chars(s.data() + i + (s[i + 1] == '+' ? 2 : 1), s.data() + s.size(), d.exposant);
    while (d.chiffres.size() > 1 && d.chiffres.back() == '0') d.chiffres.pop_back();
    return d;
}

std::string TexteDecimal(const Decimal& d, int precision) {
    std::string t = d.negatif ? "-" : "";
    if (d.exposant >= precision || d.exposant < -5) {
        t += d.chiffres[0];
        if (d.chiffres.size() > 1) {
            t += '.';
            t.append(d.chiffres, 1);
        }
        int e = d.exposant < 0 ? -d.exposant : d.exposant;
        t += d.exposant < 0 ? "E-" : "E+";
        if (e < 10) t += '0';
        return t + std::to_string(e);
    }
    if (d.exposant < 0) {
        return t + "0." + std::string(static_cast<std::size_t>(-d.exposant - 1), '0') + d.chiffres;
    }
    std::size_t entiers = static_cast<std::size_t>(d.exposant) + 1;
    // Digits 12 with exponent 3 are padded to 1200.
    if (d.chiffres.size() <= entiers) return t + d.chiffres + std::string(entiers - d.chiffres.size(), '0');
    return t + d.chiffres.substr(0, entiers) + "." + d.chiffres.substr(entiers);
}

// -0 compares equal to 0 and so also gives "0".
std::string TexteAvecPrecision(double valeur, int precision) {
    if (std::isnan(valeur)) return "NaN";
    if (std::isinf(valeur)) return valeur < 0 ? "-Inf" : "Inf";
    if (valeur == 0) return "0";
    return TexteDecimal(VersDecimal(valeur, precision), precision);
}

}  // namespace

int16_t VersInt16(double valeur) {
    return VersEntier<int16_t>(valeur);
}
int32_t VersInt32(double valeur) {
    return VersEntier<int32_t>(valeur);
}

std::string TexteNombre(double valeur) {
    return TexteAvecPrecision(valeur, 15);
}

// The float widens exactly, but 7 digits hide the difference: 0.1f, held as 0.100000001490116...,
// gives "0.1".
std::string TexteNombreSimple(float valeur) {
    return TexteAvecPrecision(valeur, 7);
}

// Shortest digits, in fixed form up to exponent 16: 0.1 gives "0.1" and 1e17 gives "1E+17".
std::string TexteNombreExact(double valeur) {
    if (!std::isfinite(valeur) || valeur == 0) return TexteAvecPrecision(valeur, 15);
    return TexteDecimal(VersDecimal(valeur, 0), 17);
}

// Rounds to hundredths, half away from zero, on the 15-digit decimal text: 2.345 gives "2.35",
// 9.995 gives "10.00", and -0.001 gives "0.00" with no minus sign.
std::string FormatDeuxDecimales(double valeur) {
    if (!std::isfinite(valeur)) return TexteAvecPrecision(valeur, 15);
    Decimal d = VersDecimal(valeur, 15);
    // Digits as an integer number of hundredths, rounded half away from zero.
    int positionCentiemes = d.exposant + 2;  // index of the hundredths digit
    std::string centiemes = "0";
    if (positionCentiemes >= 0) {
        std::string c = d.chiffres;
        if (c.size() < static_cast<std::size_t>(positionCentiemes) + 1) {
            c.append(static_cast<std::size_t>(positionCentiemes) + 1 - c.size(), '0');
        }
        bool arrondirHaut = c.size() > static_cast<std::size_t>(positionCentiemes) + 1 &&
                            c[static_cast<std::size_t>(positionCentiemes) + 1] >= '5';
        centiemes = c.substr(0, static_cast<std::size_t>(positionCentiemes) + 1);
        if (arrondirHaut) {
            int i = static_cast<int>(centiemes.size()) - 1;
            while (i >= 0 && centiemes[static_cast<std::size_t>(i)] == '9') {
                centiemes[static_cast<std::size_t>(i--)] = '0';
            }
            if (i < 0)
                centiemes.insert(centiemes.begin(), '1');
            else
                ++centiemes[static_cast<std::size_t>(i)];
        }
    } else if (positionCentiemes == -1 && d.chiffres[0] >= '5') {
        centiemes = "1";
    }
    while (centiemes.size() < 3) centiemes.insert(centiemes.begin(), '0');
    bool zero = centiemes.find_first_not_of('0') == std::string::npos;
    std::string t = (d.negatif && !zero) ? "-" : "";
    return t + centiemes.substr(0, centiemes.size() - 2) + "." + centiemes.substr(centiemes.size() - 2);
}

// Each field keeps only its last two digits: 3725 gives "01:02:05".
std::string FormatHeure(int secondes) {
    std::array<char, 16> t{};
    int h = secondes / 3600, m = secondes / 60 % 60, s = secondes % 60;
    auto deux = [&](char* p, int v) {
        p[0] = static_cast<char>('0' + v / 10 % 10);
        p[1] = static_cast<char>('0' + v % 10);
    };
    deux(t.data(), h);
    t[2] = ':';
    deux(t.data() + 3, m);
    t[5] = ':';
    deux(t.data() + 6, s);
    return std::string(t.data(), 8);
}

// When the character is missing, this function and TexteApres both give an empty text, not the
// whole text.
std::string TexteAvant(std::string_view texte, char c) {
    auto i = texte.find(c);
    return i == std::string_view::npos ? std::string() : std::string(texte.substr(0, i));
}

std::string TexteApres(std::string_view texte, char c) {
    auto i = texte.find(c);
    return i == std::string_view::npos ? std::string() : std::string(texte.substr(i + 1));
}

// Only ASCII letters change; other bytes pass unchanged.
std::string Minuscules(std::string_view texte) {
    std::string m(texte);
    std::transform(m.begin(), m.end(), m.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return m;
}

std::string TexteApresDernier(std::string_view texte, char c) {
    auto i = texte.rfind(c);
    return i == std::string_view::npos ? std::string() : std::string(texte.substr(i + 1));
}

// Matches are taken left to right, and replaced text is never scanned again: replacing "aa" by "a"
// in "aaaa" gives "aa".
std::string RemplacerTexte(std::string_view cherche, std::string_view remplace, std::string_view texte) {
    if (cherche.empty()) return std::string(texte);
    std::string resultat;
    resultat.reserve(texte.size());
    std::size_t i = 0;
    while (i < texte.size()) {
        if (texte.compare(i, cherche.size(), cherche) == 0) {
            resultat += remplace;
            i += cherche.size();
        } else {
            resultat += texte[i++];
        }
    }
    return resultat;
}

}  // namespace tarvel
