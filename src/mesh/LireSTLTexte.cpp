#include "mesh/LireSTLTexte.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "mesh/ErreursSTL.h"
#include "mesh/GrandesPages.h"
#include "mesh/LignesUsuelles.h"

namespace tarvel {

namespace {

using namespace lignes;

// In LireVecteurSTL tabs count as blanks, as if replaced by them.
bool EstBlanc(char c) {
    return c == ' ' || c == '\t';
}

bool Contient(std::string_view texte, std::string_view mot) {
    return texte.find(mot) != std::string_view::npos;
}

std::string_view SansBlancsDevant(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && EstBlanc(s[i])) ++i;
    return s.substr(i);
}

std::size_t PremierBlanc(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && !EstBlanc(s[i])) ++i;
    return i;
}

// The three numbers separated by blanks; s ends as the text of the third.
Vecteur TroisNombres(std::string_view& s) {
    std::array<double, 3> c{};
    s = SansBlancsDevant(s);
    for (int i = 0; i < 2; ++i) {
        std::size_t blanc = PremierBlanc(s);
        bool trouve = blanc < s.size();
        c[static_cast<std::size_t>(i)] = LireNombre(trouve ? s.substr(0, blanc) : std::string_view());
        s = trouve ? SansBlancsDevant(s.substr(blanc + 1)) : std::string_view();
    }
    c[2] = LireNombre(s);
    return {c[0], c[1], c[2]};
}

std::string_view ApresDernier(std::string_view s, char c) {
    std::size_t i = s.rfind(c);
    return i == std::string_view::npos ? std::string_view() : s.substr(i + 1);
}

std::string NomSolide(std::string_view ligne) {
    std::string s(ligne);
    std::replace(s.begin(), s.end(), '\t', ' ');
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    s = TexteApres(s, ' ');
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

class LecteurSTL {
public:
    LecteurSTL(LecteurLignes& lignes, Maillage& maillage, std::string& nom)
        : lignes_(lignes), maillage_(maillage), nom_(nom) {}

    void Lire(uint64_t tailleFichier);

private:
    void Reserver(uint64_t tailleFichier);
    bool LigneRapide();
    void LigneGenerale(std::string_view ligne);
    void LigneApresNormale();
    void AjouterNormale() {
        auto& m = maillage_;
        if (m.NbFacettes == std::numeric_limits<int32_t>::max()) throw ErreurDepassement(std::to_string(m.NbFacettes));
        ++m.NbFacettes;
        m.Normales.resize(static_cast<std::size_t>(m.NbFacettes) + 1);
        m.Normales[static_cast<std::size_t>(m.NbFacettes) - 1] = v_;
    }
    void TroisVertex();

    LecteurLignes& lignes_;
    Maillage& maillage_;
    std::string& nom_;
    Vecteur v_;  // lives for the whole read: a line without numbers keeps it
};

void LecteurSTL::Lire(uint64_t tailleFichier) {
    if (!lignes_.Remplir()) return;
    Reserver(tailleFichier);
    while (lignes_.Remplir()) {
        if (!LigneRapide()) LigneGenerale(lignes_.LireLigne());
    }
}

// Counts facets in the first buffer and scales to the file, so that the arrays
// are allocated once for a regular file; others grow geometrically.
void LecteurSTL::Reserver(uint64_t tailleFichier) {
    std::string_view debut(lignes_.Position(), static_cast<std::size_t>(lignes_.Fin() - lignes_.Position()));
    std::size_t boucles = 0;
    for (std::size_t i = debut.find("outer loop"); i != std::string_view::npos; i = debut.find("outer loop", i + 1)) {
        ++boucles;
    }
    double echelle = static_cast<double>(tailleFichier) / static_cast<double>(debut.size());
    auto estimation = static_cast<std::size_t>(static_cast<double>(boucles) * echelle * 1.02) + 1;
    auto& m = maillage_;
    try {
        m.Normales.reserve(static_cast<std::size_t>(m.NbFacettes) + estimation + 1);
        m.Vertex.reserve(static_cast<std::size_t>(m.NbVertex) + 3 * estimation + 1);
        ConseillerGrandesPages(m.Normales);
        ConseillerGrandesPages(m.Vertex);
    } catch (const std::bad_alloc&) {
        // Only an estimate, too large for an odd file: growing will do.
    }
}

// A line between facets: a normal, an "outer loop", or one without keyword
// (blank, "endloop", "endfacet").
bool LecteurSTL::LigneRapide() {
    const char* fin = lignes_.Fin();
    const char* p = SauterBlancs(lignes_.Position(), fin);
    if (const char* q = Apres(p, fin, "facet normal")) {
        if (!(q = FinVecteur(q, fin, v_))) return false;
        lignes_.Avancer(q);
        AjouterNormale();
        LigneApresNormale();
        return true;
    }
    if (const char* q = Apres(p, fin, "outer loop")) {
        if (!(q = FinDeLigne(q, fin))) return false;
        lignes_.Avancer(q);
        TroisVertex();
        return true;
    }
    const char* q = Apres(p, fin, "endloop");
    if (!q) q = Apres(p, fin, "endfacet");
    if (!(q = FinDeLigne(q ? q : p, fin))) return false;
    lignes_.Avancer(q);
    return true;
}

void LecteurSTL::LigneGenerale(std::string_view ligne) {
    if (Contient(ligne, "solid")) nom_ = NomSolide(ligne);
    bool normale = Contient(ligne, "facet normal");
    if (normale) {
        LireVecteurSTL(ligne, v_);
        AjouterNormale();
        LigneApresNormale();
    } else if (Contient(ligne, "outer loop")) {
        TroisVertex();
    }
}

// The line after a normal is read whatever it is, and only its "outer loop"
// counts.
void LecteurSTL::LigneApresNormale() {
    if (!lignes_.Remplir()) throw ErreurFinFichier();
    if (const char* q = LigneMotCle(lignes_.Position(), lignes_.Fin(), "outer loop")) {
        lignes_.Avancer(q);
        TroisVertex();
    } else if (Contient(lignes_.LireLigne(), "outer loop")) {
        TroisVertex();
    }
}

// The three lines after "outer loop" are the vertices, whatever they hold.
void LecteurSTL::TroisVertex() {
    auto& m = maillage_;
    if (m.NbVertex > std::numeric_limits<int32_t>::max() - 3) throw ErreurDepassement(std::to_string(m.NbVertex));
    m.NbVertex += 3;
    m.Vertex.resize(static_cast<std::size_t>(m.NbVertex) - 2);
    for (int k = 0; k < 3; ++k) m.Vertex.emplace_back();  // inline while the capacity lasts
    for (std::size_t k = 3; k > 0; --k) {
        if (!lignes_.Remplir()) throw ErreurFinFichier();
        if (const char* q = LigneVecteur(lignes_.Position(), lignes_.Fin(), "vertex", v_)) {
            lignes_.Avancer(q);
        } else {
            LireVecteurSTL(lignes_.LireLigne(), v_);
        }
        m.Vertex[static_cast<std::size_t>(m.NbVertex) - k] = v_;
    }
}

}  // namespace

bool LireVecteurSTL(std::string_view ligne, Vecteur& v) {
    bool normal = Contient(ligne, "normal");
    bool vertex = Contient(ligne, "vertex");
    std::string_view s = ligne;
    if (normal) {
        s = ApresDernier(s, 'l');
        v = TroisNombres(s);
    }
    if (vertex) {
        s = ApresDernier(s, 'x');
        v = TroisNombres(s);
    }
    return normal || vertex;
}

void LireSTLTexte(LecteurLignes& lignes, uint64_t tailleFichier, Maillage& maillage, std::string& nom) {
    LecteurSTL(lignes, maillage, nom).Lire(tailleFichier);
}

}  // namespace tarvel
