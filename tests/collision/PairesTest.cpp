#include <gtest/gtest.h>

#include "MaillagesEssai.h"
#include "collision/Paires.h"

namespace tarvel {
namespace {

Element Fixe(Vecteur origine, int16_t type = AxeFixe) {
    Element e;
    e.Type_axe = type;
    e.Origine = origine;
    e.maillage = Partager(essai::Cube());
    return e;
}

}  // namespace

void PrintTo(const PaireObjets& p, std::ostream* os) {
    *os << p.a << "-" << p.b;
}

namespace {

TEST(NomObjet, NameOrIndexAndFileOrWorkpiece) {
    Robot r;
    r.Elements = {Fixe({}), Fixe({})};
    r.Elements[0].Nom = "Socle";
    r.Elements[1].Fichier = "bras.stl";
    EXPECT_EQ(NomObjet(r, 0), "Socle");
    EXPECT_EQ(NomObjet(r, 1), "Élément 1 (bras.stl)");
    EXPECT_EQ(NomObjet(r, 2), "Pièce");
}

// Neighbours in the chain, an associated element and its carrier, a jack's
// element and its carrier, the jack's two parts, the named pairs and the
// elements the walk never draws are left out; every other pair stays.
TEST(PairesElements, LeavesOutWhatMeetsByConstruction) {
    Robot r;
    r.Elements = {Fixe({}), Fixe({}), Fixe({}), Fixe({}), Fixe({}), Fixe({}), Fixe({}), Fixe({})};
    r.Element_Principaux = 3;
    r.Elements[1].Element_Associe = 4;
    r.Elements[2].Connexion_Verin = 5;
    r.Elements[2].Element_Associe = 6;
    r.Elements[5].Equivalence_Axe = 1;
    r.Elements[3].maillage = MaillageVide();  // drawn nowhere
    r.CollisionIgnorer = {{2, 0}};
    // 7 is reached by nothing.
    const std::vector<PaireObjets> attendu = {{0, 4}, {0, 5}, {0, 6}, {1, 5}, {1, 6}, {2, 4}, {4, 5}, {4, 6}};
    EXPECT_EQ(PairesElements(r), attendu);
    EXPECT_EQ(PairesPiece(r), (std::vector<PaireObjets>{{0, 8}, {1, 8}, {2, 8}, {4, 8}, {5, 8}, {6, 8}}));
}

// Four unit cubes in a row along x; element 3 slides along x and stands at 0
// in its base pose, inside element 0 and against element 1, but far away at
// its current value.
TEST(ChoisirPaires, PairsTouchingAtTheBasePoseAreLeftAlone) {
    Robot r;
    r.Elements = {Fixe({}), Fixe({1, 0, 0}), Fixe({1, 0, 0}), Fixe({-2, 0, 0}, AxeLineaire)};
    r.Element_Principaux = 3;
    r.Elements[3].vecteur = {1, 0, 0};
    r.Elements[3].Valeur = 5;
    r.Elements[3].Valeur_Base = 0;
    const std::vector<Hierarchie> h = ConstruireHierarchies(r);
    struct Cas {
        std::vector<std::array<int16_t, 2>> ignorer;
        std::vector<PaireObjets> controlees, enContact;
    };
    const Cas cas[] = {
        {{}, {{0, 2}}, {{0, 3}, {1, 3}}},
        {{{0, 2}}, {}, {{0, 3}, {1, 3}}},
        {{{3, 1}}, {{0, 2}}, {{0, 3}}},
    };
    for (const Cas& c : cas) {
        r.CollisionIgnorer = c.ignorer;
        const ChoixPaires choix = ChoisirPaires(r, h);
        EXPECT_EQ(choix.controlees, c.controlees);
        EXPECT_EQ(choix.enContactALaBase, c.enContact);
    }
    EXPECT_EQ(r.Elements[3].Valeur, 5);
}

}  // namespace
}  // namespace tarvel
