// Any bytes as an STL file: the readers must neither crash nor read out of
// bounds nor loop without end, must leave a well-formed record, and the ASCII
// reader, whatever its buffer size, must agree with the plain reading.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "LecteurReference.h"
#include "OutilsFuzz.h"
#include "SourceMemoire.h"
#include "base/Erreurs.h"
#include "mesh/ErreursSTL.h"
#include "mesh/LireSTL.h"
#include "mesh/LireSTLBinaire.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;

// Bit for bit: a binary file may hold NaN, which equals nothing.
bool Identiques(const std::vector<Vecteur>& a, const std::vector<Vecteur>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vecteur)) == 0;
}

struct Lecture {
    Maillage maillage;
    std::string nom;
    int erreur = 0;
};

Lecture Lire(std::string_view octets, std::size_t tampon) {
    Lecture l;
    SourceMemoire source(octets);
    try {
        AnalyserSTL(source, l.maillage, l.nom, tampon);
    } catch (const ErreurTarvel& e) {
        l.erreur = e.numero();
    }
    const Maillage& m = l.maillage;
    Verifier(m.Vertex.size() == static_cast<std::size_t>(m.NbVertex) + 1 && m.Vertex.back() == Vecteur{});
    Verifier(m.Normales.size() == static_cast<std::size_t>(m.NbFacettes) + 1 && m.Normales.back() == Vecteur{});
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    // Small buffers make every line cross a refill somewhere.
    Lecture petit = Lire(octets, 2 + taille % 61);
    Lecture grand = Lire(octets, 1 << 20);  // the whole input at once
    Verifier(petit.nom == grand.nom && petit.erreur == grand.erreur);
    Verifier(Identiques(petit.maillage.Vertex, grand.maillage.Vertex) &&
             Identiques(petit.maillage.Normales, grand.maillage.Normales));
    if (EstSTLBinaire(taille, octets.substr(0, TailleEnteteSTLBinaire))) {
        Verifier(grand.nom.empty() && grand.maillage.NbVertex == 3 * grand.maillage.NbFacettes);
        return 0;
    }
    reference::Resultat attendu = reference::Lire(octets);
    Verifier(grand.nom == attendu.nom && (grand.erreur == 62) == attendu.finDeFichier);
    Verifier(Identiques(grand.maillage.Vertex, attendu.maillage.Vertex) &&
             Identiques(grand.maillage.Normales, attendu.maillage.Normales));
    return 0;
}
