// The streaming reader, with its shortcuts for the usual lines and its buffer
// refills, against the plain line-by-line reading, on made-up files full of the
// odd lines that the format allows.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "LecteurReference.h"
#include "SourceMemoire.h"
#include "mesh/ErreursSTL.h"
#include "mesh/LireSTL.h"

namespace tarvel {
namespace {

// Seeded choices, so each run draws the same files and a failing file can be reproduced.
class Melange {
public:
    explicit Melange(unsigned graine) : aleatoire_(graine) {}
    // Uniform over 0..n-1, so n must be positive.
    std::size_t Jusqua(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(aleatoire_); }
    template <typename T, std::size_t N>
    const T& Parmi(const T (&choix)[N]) {
        return choix[Jusqua(N)];
    }

private:
    std::mt19937 aleatoire_;
};

// A random keyword with up to four numbers, malformed ones included. Three separators in four are
// a single space, and the rest are random blanks.
std::string Ligne(Melange& m) {
    static const char* const blancs[] = {"", " ", "  ", "\t", " \t "};
    static const char* const nombres[] = {"1",   "-2.5",  "1e5", "1.5D2", "+3",    ".5",  "5.",    "1e",  "1e+",
                                          "abc", "1e999", "-0",  "2E-3",  "0.125", "- 4", "1.5.2", "12x", "-.5e-1"};
    static const char* const debuts[] = {"solid nom", "endsolid", "facet normal",  "outer loop",   "vertex", "endloop",
                                         "endfacet",  "",         "facet\tnormal", "solid\t a  b "};
    std::string l = m.Parmi(blancs);
    l += m.Parmi(debuts);
    for (std::size_t k = m.Jusqua(5); k > 0; --k) {
        l += m.Jusqua(4) ? " " : m.Parmi(blancs);
        l += m.Parmi(nombres);
    }
    return l + m.Parmi(blancs);
}

// Mostly well-formed facets, with odd lines mixed in.
std::string Fichier(Melange& m) {
    // One line ending is drawn per file. An odd line gets a random ending one time in eight,
    // mixing endings within the file.
    static const char* const fins[] = {"\n", "\r\n", "\r"};
    const char* fin = m.Parmi(fins);
    std::string texte = "solid essai" + std::string(fin);
    for (std::size_t i = m.Jusqua(40); i > 0; --i) {
        if (m.Jusqua(3) == 0) {
            texte += Ligne(m) + (m.Jusqua(8) ? fin : m.Parmi(fins));
            continue;
        }
        texte += std::string("  facet normal 0 0 1") + fin + "    outer loop" + fin;
        for (int k = 0; k < 3; ++k) texte += "      vertex " + std::to_string(i) + " 2.5 -3e1" + fin;
        texte += std::string("    endloop") + fin + "  endfacet" + fin;
    }
    // One file in four is cut at a random length, often inside a facet, to exercise the
    // end-of-file error.
    if (m.Jusqua(4) == 0) texte.resize(m.Jusqua(texte.size() + 1));
    return texte;
}

TEST(LecteurFlux, SameRecordAsThePlainReadingWhateverTheBuffer) {
    Melange m(2024);
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte = Fichier(m);
        reference::Resultat attendu = reference::Lire(texte);
        // Buffers of 2 and 7 bytes force refills inside keywords and numbers, while 1 << 20 holds
        // the whole file.
        for (std::size_t tampon : {2, 7, 64, 1 << 20}) {
            SourceMemoire source(texte);
            Maillage maillage;
            std::string nom;
            bool finDeFichier = false;
            try {
                AnalyserSTL(source, maillage, nom, tampon);
            } catch (const ErreurFinFichier&) {
                finDeFichier = true;
            }
            ASSERT_EQ(finDeFichier, attendu.finDeFichier) << texte;
            ASSERT_EQ(nom, attendu.nom) << texte;
            ASSERT_EQ(maillage.NbFacettes, attendu.maillage.NbFacettes) << texte;
            ASSERT_EQ(maillage.NbVertex, attendu.maillage.NbVertex) << texte;
            ASSERT_EQ(maillage.Normales, attendu.maillage.Normales) << texte;
            ASSERT_EQ(maillage.Vertex, attendu.maillage.Vertex) << texte << " tampon " << tampon;
        }
    }
}

}  // namespace
}  // namespace tarvel
