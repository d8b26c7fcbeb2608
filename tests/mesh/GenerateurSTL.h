#pragma once
// Meshes made up for tests and benchmarks: facet i of a seed is always the
// same, so an ASCII file and a binary file of the same seed hold the same
// facets. Coordinates are multiples of 1/64 below 512, exact as floats and in
// decimal, so both files read to identical values.
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace tarvel::generateur {

// Normal, then the three vertices.
using Facette = std::array<float, 12>;

inline uint64_t Melanger(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A small triangle somewhere in a 1000-unit cube, like the facets of a real part.
inline Facette FacetteNumero(uint64_t graine, uint64_t i) {
    uint64_t h = Melanger(graine * 0x100000001B3ULL + i);
    auto entier = [&h](int amplitude) {
        h = Melanger(h);
        return static_cast<int>(h % static_cast<uint64_t>(2 * amplitude + 1)) - amplitude;
    };
    Facette f{};
    for (int k = 0; k < 3; ++k) f[static_cast<std::size_t>(k)] = static_cast<float>(entier(64)) / 64;
    std::array<int, 3> coin = {entier(30000), entier(30000), entier(30000)};
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 3; ++k) {
            f[static_cast<std::size_t>(3 + 3 * s + k)] =
                static_cast<float>(coin[static_cast<std::size_t>(k)] + entier(200)) / 64;
        }
    }
    return f;
}

// Court: the shortest exact decimal; Scientifique: six decimals and an
// exponent, as CAD exporters write them.
enum class Format { Court, Scientifique };

inline void AjouterNombre(std::string& s, float valeur, Format format) {
    char t[32];
    auto r = format == Format::Court
                 ? std::to_chars(t, t + sizeof t, static_cast<double>(valeur))
                 : std::to_chars(t, t + sizeof t, static_cast<double>(valeur), std::chars_format::scientific, 6);
    s.append(t, r.ptr);
}

inline void AjouterFacetteTexte(std::string& s, const Facette& f, Format format) {
    auto vecteur = [&](std::string_view debut, std::size_t i) {
        s += debut;
        for (std::size_t k = 0; k < 3; ++k) {
            s += ' ';
            AjouterNombre(s, f[i + k], format);
        }
        s += '\n';
    };
    vecteur("  facet normal", 0);
    s += "    outer loop\n";
    for (std::size_t v = 0; v < 3; ++v) vecteur("      vertex", 3 + 3 * v);
    s += "    endloop\n  endfacet\n";
}

// Written in pieces, so that a file of a million facets never sits in memory.
inline bool EcrireTexte(const std::string& chemin, uint64_t n, uint64_t graine, Format format = Format::Court) {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return false;
    std::string s = "solid genere\n";
    for (uint64_t i = 0; i < n; ++i) {
        AjouterFacetteTexte(s, FacetteNumero(graine, i), format);
        if (s.size() > (1 << 20)) {
            std::fwrite(s.data(), 1, s.size(), f);
            s.clear();
        }
    }
    s += "endsolid genere\n";
    std::fwrite(s.data(), 1, s.size(), f);
    return std::fclose(f) == 0;
}

inline void AjouterEntier32(std::string& s, uint32_t v) {
    for (int k = 0; k < 4; ++k) s += static_cast<char>(v >> (8 * k) & 0xFF);
}

// An 80-byte header (the text, padded with blanks), the count and the facets.
inline std::string EnteteBinaire(std::string_view texte, uint32_t nombre) {
    std::string s(texte.substr(0, 80));
    s.resize(80, ' ');
    AjouterEntier32(s, nombre);
    return s;
}

inline void AjouterFacetteBinaire(std::string& s, const Facette& f) {
    for (float v : f) AjouterEntier32(s, std::bit_cast<uint32_t>(v));
    s += std::string(2, '\0');
}

inline bool EcrireBinaire(const std::string& chemin, uint64_t n, uint64_t graine, std::string_view entete = "genere") {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return false;
    std::string s = EnteteBinaire(entete, static_cast<uint32_t>(n));
    for (uint64_t i = 0; i < n; ++i) {
        AjouterFacetteBinaire(s, FacetteNumero(graine, i));
        if (s.size() > (1 << 20)) {
            std::fwrite(s.data(), 1, s.size(), f);
            s.clear();
        }
    }
    std::fwrite(s.data(), 1, s.size(), f);
    return std::fclose(f) == 0;
}

}  // namespace tarvel::generateur
