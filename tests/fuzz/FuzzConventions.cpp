// Any bytes as the text of a number, and their first bytes as a double, a
// float and an int: the readings must agree with one another, every text the
// writers give must read back strictly as the value it stands for, and the
// integer conversions must round as nearbyint does or refuse.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "OutilsFuzz.h"
#include "base/Conventions.h"
#include "base/Erreurs.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;

bool EstBlanc(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool Memes(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

void VerifierLectures(std::string_view texte) {
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    double valeur = 1;
    const char* finNombre = LireNombre(debut, fin, valeur);
    Verifier(finNombre >= debut && finNombre <= fin);
    Verifier(!std::isnan(valeur) && Memes(valeur, LireNombre(texte)));
    if (finNombre == debut) Verifier(valeur == 0);
    // What the reading took reads alone as the same number.
    Verifier(Memes(LireNombre(std::string_view(debut, static_cast<std::size_t>(finNombre - debut))), valeur));

    double compacte = 0;
    if (const char* finCompacte = LireNombreCompact(debut, fin, compacte)) {
        Verifier(finCompacte > debut && finCompacte <= fin);
        const char* blanc = debut;
        while (blanc < fin && !EstBlanc(*blanc)) ++blanc;
        Verifier(finCompacte <= blanc);
        Verifier(Memes(compacte, LireNombre(std::string_view(debut, static_cast<std::size_t>(blanc - debut)))));
    }

    try {
        double strict = ConvertirStrict(texte);
        Verifier(Memes(strict, valeur));
        const char* a = debut;
        const char* b = fin;
        while (a < b && EstBlanc(*a)) ++a;
        while (b > a && EstBlanc(b[-1])) --b;
        Verifier(a < b && finNombre == b);
        for (const char* p = a; p < b; ++p) Verifier(!EstBlanc(*p));
    } catch (const ErreurConversion&) {
    }
}

// The writers' form: sign, digits, an optional fraction, an optional exponent
// E+dd or E-dd.
bool FormeNombre(const std::string& t) {
    std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    auto chiffres = [&] {
        std::size_t d = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i > d;
    };
    if (!chiffres()) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!chiffres() || t[i - 1] == '0') return false;  // no trailing zeros
    }
    if (i < t.size() && t[i] == 'E') {
        ++i;
        if (i == t.size() || (t[i] != '+' && t[i] != '-')) return false;
        std::size_t d = ++i;
        if (!chiffres() || i - d < 2) return false;
    }
    return i == t.size();
}

// text -> value within `relatif` of x, or a text that overflows as the
// nearest double would.
void VerifierTexte(const std::string& t, double x, double relatif, double plusPetit) {
    if (std::isnan(x)) return Verifier(t == "NaN");
    if (std::isinf(x)) return Verifier(t == (x < 0 ? "-Inf" : "Inf"));
    Verifier(FormeNombre(t));
    double y = ConvertirStrict(t);
    if (std::isinf(y)) return Verifier(std::fabs(x) > DBL_MAX * (1 - relatif));
    Verifier(std::fabs(y - x) <= relatif * std::fabs(x) + plusPetit);
}

void VerifierFormats(double x, float f) {
    std::string t = TexteNombre(x);
    VerifierTexte(t, x, 5.2e-15, DBL_TRUE_MIN);
    // Fifteen digits fit a double: written again, the value gives the same text.
    if (std::isfinite(x) && std::fabs(x) >= DBL_MIN && std::fabs(x) < 1e308) Verifier(TexteNombre(LireNombre(t)) == t);

    std::string exact = TexteNombreExact(x);
    if (std::isfinite(x)) {
        Verifier(FormeNombre(exact) && ConvertirStrict(exact) == x);
    } else {
        Verifier(exact == t);
    }

    VerifierTexte(TexteNombreSimple(f), f, 5.2e-7, FLT_TRUE_MIN);

    std::string d = FormatDeuxDecimales(x);
    if (std::isfinite(x)) {
        std::size_t point = d.find('.');
        Verifier(point != std::string::npos && point + 3 == d.size() && d != "-0.00");
        Verifier(FormeNombre(d.substr(0, point)) && d[point + 1] >= '0' && d[point + 1] <= '9' && d[point + 2] >= '0' &&
                 d[point + 2] <= '9');
        // Rounded to fifteen digits first, the largest doubles write a number
        // beyond the double range.
        double y = ConvertirStrict(d);
        if (std::isinf(y)) return Verifier(std::fabs(x) > DBL_MAX * (1 - 6e-15));
        Verifier(std::fabs(y - x) <= 0.005 * (1 + 1e-12) + 6e-15 * std::fabs(x));
    } else {
        Verifier(d == t);
    }
}

template <typename Entier>
void VerifierEntier(Entier (*conversion)(double), double x) {
    double attendu = std::nearbyint(x);  // halves to even
    bool dedans = attendu >= std::numeric_limits<Entier>::min() && attendu <= std::numeric_limits<Entier>::max();
    try {
        Entier n = conversion(x);
        Verifier(dedans && static_cast<double>(n) == attendu);
    } catch (const ErreurDepassement&) {
        Verifier(!dedans);
    }
}

void VerifierHeure(int secondes) {
    std::string h = FormatHeure(secondes);
    Verifier(h.size() == 8 && h[2] == ':' && h[5] == ':');
    if (secondes < 0 || secondes >= 86400) return;
    auto deux = [&](std::size_t i) { return (h[i] - '0') * 10 + (h[i + 1] - '0'); };
    Verifier(deux(3) < 60 && deux(6) < 60 && deux(0) * 3600 + deux(3) * 60 + deux(6) == secondes);
}

void VerifierTextes(std::string_view octets) {
    if (octets.size() < 2) return;
    char c = octets[0];
    std::string_view texte = octets.substr(2);
    if (texte.find(c) != std::string_view::npos) {
        Verifier(TexteAvant(texte, c) + c + TexteApres(texte, c) == texte);
        Verifier(TexteApresDernier(texte, c).find(c) == std::string::npos);
    } else {
        Verifier(TexteAvant(texte, c).empty() && TexteApres(texte, c).empty() && TexteApresDernier(texte, c).empty());
    }
    // Through a character the text lacks and back, nothing changes.
    std::string_view cherche = texte.substr(0, 1 + static_cast<unsigned char>(octets[1]) % 4);
    for (char marque = 1; marque < 127; ++marque) {
        if (texte.find(marque) != std::string_view::npos || cherche.empty()) continue;
        std::string aller = RemplacerTexte(cherche, std::string_view(&marque, 1), texte);
        Verifier(aller.find(cherche) == std::string::npos);
        Verifier(RemplacerTexte(std::string_view(&marque, 1), cherche, aller) == texte);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    VerifierLectures(octets);
    VerifierTextes(octets);
    if (taille >= sizeof(double)) {
        double x;
        float f;
        int n;
        std::memcpy(&x, donnees, sizeof x);
        std::memcpy(&f, donnees, sizeof f);
        std::memcpy(&n, donnees + taille - sizeof n, sizeof n);
        VerifierFormats(x, f);
        VerifierEntier<int16_t>(VersInt16, x);
        VerifierEntier<int32_t>(VersInt32, x);
        VerifierHeure(n);
        // The text itself as the value: numbers near the integer limits.
        double lue = LireNombre(octets);
        VerifierFormats(lue, static_cast<float>(lue));
        VerifierEntier<int16_t>(VersInt16, lue);
        VerifierEntier<int32_t>(VersInt32, lue);
    }
    return 0;
}
