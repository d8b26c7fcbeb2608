#pragma once
// The lines that most STL files are made of, recognised in one pass: blanks,
// the keyword, for a vector line three numbers each after a blank, blanks, the
// line end. What such a line holds is exactly what the general reading finds
// in it (its only letters are those of the keyword and of exponents); each
// function answers nullptr for any other form, which then goes to the general
// reading. On success they return where the next line starts.
#include <array>
#include <cstddef>
#include <cstring>

#include "base/Conventions.h"
#include "geometry/Vecteur.h"

namespace tarvel::lignes {

inline const char* SauterBlancs(const char* p, const char* fin) {
    while (p < fin && (*p == ' ' || *p == '\t')) ++p;
    return p;
}

inline const char* FinDeLigne(const char* p, const char* fin) {
    p = SauterBlancs(p, fin);
    if (p == fin) return p;  // the file's last line
    if (*p == '\n') return p + 1;
    if (*p == '\r') return p + 1 < fin && p[1] == '\n' ? p + 2 : p + 1;
    return nullptr;
}

// After the keyword that starts at p.
template <std::size_t N>
inline const char* Apres(const char* p, const char* fin, const char (&mot)[N]) {
    bool present = static_cast<std::size_t>(fin - p) >= N - 1 && std::memcmp(p, mot, N - 1) == 0;
    return present ? p + N - 1 : nullptr;
}

// The three numbers of a vector line, each after a blank, from p after the keyword.
inline const char* FinVecteur(const char* p, const char* fin, Vecteur& v) {
    std::array<double, 3> c{};
    for (double& composante : c) {
        const char* debut = SauterBlancs(p, fin);
        if (debut == p || !(p = LireNombreCompact(debut, fin, composante))) return nullptr;
    }
    p = FinDeLigne(p, fin);
    if (p) v = {c[0], c[1], c[2]};
    return p;
}

template <std::size_t N>
const char* LigneMotCle(const char* p, const char* fin, const char (&mot)[N]) {
    p = Apres(SauterBlancs(p, fin), fin, mot);
    return p ? FinDeLigne(p, fin) : nullptr;
}

template <std::size_t N>
const char* LigneVecteur(const char* p, const char* fin, const char (&mot)[N], Vecteur& v) {
    p = Apres(SauterBlancs(p, fin), fin, mot);
    return p ? FinVecteur(p, fin, v) : nullptr;
}

}  // namespace tarvel::lignes
