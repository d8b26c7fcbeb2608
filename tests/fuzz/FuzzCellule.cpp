// Any bytes as a cell file, beside a one-facet mesh "t.stl": the reading
// never throws and either refuses with a reason naming the file or gives
// objects with facets, a positive tolerance and a frame whose axes stay
// unit and square; an accepted cell written back reads again to the same
// values.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "OutilsFuzz.h"
#include "base/Conventions.h"
#include "cell/FichierCellule.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;

bool Unitaire(const Vecteur& v) {
    return std::fabs(ProduitScalaire(v, v) - 1) < 1e-9;
}

void VerifierObjet(const ObjetCellule& o) {
    Verifier(o.maillage && o.maillage->NbFacettes > 0);
    Verifier(o.Tolerance > 0 && o.Couleur >= 0 && !o.Nom.empty() && !o.Fichier.empty());
    const Repere r = RepereObjet(o);
    Verifier(Unitaire(r.Vx) && Unitaire(r.Vy) && Unitaire(r.Vz));
    Verifier(std::fabs(ProduitScalaire(r.Vx, r.Vy)) < 1e-9 && std::fabs(ProduitScalaire(r.Vy, r.Vz)) < 1e-9);
}

bool Memes(const ObjetCellule& a, const ObjetCellule& b) {
    return a.Nom == b.Nom && a.Fichier == b.Fichier && a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.A == b.A &&
           a.B == b.B && a.C == b.C && a.Couleur == b.Couleur && a.Metres == b.Metres && a.Support == b.Support &&
           a.Tolerance == b.Tolerance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    static fuzz::FichierEntree maillage("t.stl");
    static const bool ecrit = [] {
        maillage.Ecrire("solid t\nfacet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 1\n"
                        "endloop\nendfacet\nendsolid t\n");
        return true;
    }();
    Verifier(ecrit);
    static fuzz::FichierEntree entree("c.cel");
    static fuzz::FichierEntree copie("copie.cel");
    // The mesh is named by the file's own name: the fuzzer writes "t.stl"
    // and the entry stands beside it under that prefix.
    const std::string texte = RemplacerTexte("t.stl", TexteApresDernier(maillage.Chemin(), '/'),
                                             std::string_view(reinterpret_cast<const char*>(donnees), taille));
    const LectureCellule l = LireCellule(entree.Ecrire(texte));
    if (!l.cellule) {
        Verifier(l.erreur.rfind(entree.Chemin() + " : ", 0) == 0);
        return 0;
    }
    for (const ObjetCellule& o : l.cellule->objets) VerifierObjet(o);
    if (!EcrireCellule(*l.cellule, copie.Chemin()).empty()) return 0;
    const LectureCellule relue = LireCellule(copie.Chemin());
    Verifier(relue.cellule && relue.cellule->objets.size() == l.cellule->objets.size());
    for (std::size_t k = 0; k < l.cellule->objets.size(); ++k) {
        Verifier(Memes(relue.cellule->objets[k], l.cellule->objets[k]));
    }
    return 0;
}
