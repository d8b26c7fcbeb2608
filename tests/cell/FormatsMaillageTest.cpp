// The loader of every mesh format: the same shape gives the same box in
// each, within the chord tolerance asked of a tessellation; every refusal
// comes back as a message naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DossierTemporaire.h"
#include "FormesEssai.h"
#include "mesh/formats/ChargerMaillage.h"

namespace tarvel {
namespace {

struct BoiteAlignee {
    Vecteur min{1e300, 1e300, 1e300}, max{-1e300, -1e300, -1e300};
};

BoiteAlignee BoiteDe(const Maillage& m) {
    BoiteAlignee b;
    for (int32_t i = 0; i < m.NbVertex; ++i) {
        const Vecteur& v = m.Vertex[static_cast<std::size_t>(i)];
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
    }
    return b;
}

void ComparerBoites(const BoiteAlignee& b, double ecart) {
    const double lu[6] = {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z};
    const double attendu[6] = {essai::kMin.x, essai::kMin.y, essai::kMin.z,
                               essai::kMax.x, essai::kMax.y, essai::kMax.z};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(lu[k], attendu[k], ecart) << "borne " << k;
}

struct CasFormat {
    const char* nom;
    std::function<bool(const DossierTemporaire&, const std::string&)> ecrire;
    OptionsMaillage options;
    double ecart;  // how far the box may stand from the cylinder's
};

bool Ecrire(const DossierTemporaire& d, const std::string& nom, const std::string& texte) {
    d.Ecrire(nom, texte);
    return true;
}

class FormatsMaillageTest : public ::testing::TestWithParam<CasFormat> {};

// Facet files hold the box's corners exactly (up to Assimp's single
// precision); a tessellation stays within its chord tolerance of the surface.
TEST_P(FormatsMaillageTest, SameShapeSameBox) {
    const CasFormat& c = GetParam();
    DossierTemporaire d;
    ASSERT_TRUE(c.ecrire(d, d.Chemin(c.nom)));
    const MaillageCharge m = ChargerMaillage(d.Chemin(c.nom), c.options);
    ASSERT_TRUE(m.maillage) << m.erreur;
    EXPECT_EQ(m.erreur, "");
    ComparerBoites(BoiteDe(*m.maillage), c.ecart);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatsMaillageTest,
    ::testing::Values(
        CasFormat{"prisme.stl", [](auto& d, auto& p) { return Ecrire(d, p, essai::TexteSTL(essai::Prisme())); },
                  {}, 1e-9},
        CasFormat{"prisme.OBJ", [](auto& d, auto& p) { return Ecrire(d, p, essai::TexteOBJ(essai::Prisme())); },
                  {}, 1e-4},
        CasFormat{"prisme.ply", [](auto& d, auto& p) { return Ecrire(d, p, essai::TextePLY(essai::Prisme())); },
                  {}, 1e-4},
        CasFormat{"metres.stl",
                  [](auto& d, auto& p) { return Ecrire(d, p, essai::TexteSTL(essai::Prisme(0.001))); },
                  {kToleranceCordeDefaut, true}, 1e-9},
        CasFormat{"metres.obj",
                  [](auto& d, auto& p) { return Ecrire(d, p, essai::TexteOBJ(essai::Prisme(0.001))); },
                  {kToleranceCordeDefaut, true}, 1e-4},
        CasFormat{"cylindre.step", [](auto&, auto& p) { return essai::EcrireSTEP(p); }, {}, kToleranceCordeDefaut},
        CasFormat{"grossier.stp", [](auto&, auto& p) { return essai::EcrireSTEP(p); }, {2.0, false}, 2.0},
        // STEP states its unit: metres asked of it change nothing.
        CasFormat{"unite.step", [](auto&, auto& p) { return essai::EcrireSTEP(p); }, {0.1, true}, 0.1},
        CasFormat{"cylindre.igs", [](auto&, auto& p) { return essai::EcrireIGES(p); }, {}, kToleranceCordeDefaut}),
    [](const auto& info) {
        std::string n = info.param.nom;
        std::replace(n.begin(), n.end(), '.', '_');
        return n;
    });

// A coarse tolerance must really be coarser: a fine one leaves the
// cylinder's side nearer its surface, with more facets.
TEST(FormatsMaillage, ChordToleranceSetsTheTessellation) {
    DossierTemporaire d;
    ASSERT_TRUE(essai::EcrireSTEP(d.Chemin("c.step")));
    const MaillageCharge fin = ChargerMaillage(d.Chemin("c.step"), {0.01, false});
    const MaillageCharge grossier = ChargerMaillage(d.Chemin("c.step"), {2.0, false});
    ASSERT_TRUE(fin.maillage && grossier.maillage);
    EXPECT_GT(fin.maillage->NbFacettes, grossier.maillage->NbFacettes);
    // The middle of each side facet's edge lies inside the cylinder by less
    // than the tolerance (the sagitta of a chord).
    for (const auto& [m, tolerance] : {std::pair{fin.maillage, 0.01}, std::pair{grossier.maillage, 2.0}}) {
        double pire = 0;
        for (int32_t i = 0; i + 2 < m->NbVertex; i += 3) {
            if (std::fabs(m->Normales[static_cast<std::size_t>(i / 3)].z) > 0.5) continue;  // a cap
            for (int k = 0; k < 3; ++k) {
                const Vecteur& a = m->Vertex[static_cast<std::size_t>(i + k)];
                const Vecteur& b = m->Vertex[static_cast<std::size_t>(i + (k + 1) % 3)];
                const Vecteur mi = Milieu(a, b);
                const double ra = std::hypot(a.x - essai::kBase.x, a.y - essai::kBase.y);
                const double rb = std::hypot(b.x - essai::kBase.x, b.y - essai::kBase.y);
                // A chord of the side: both ends on one ring.
                if (std::fabs(ra - essai::kRayon) > 1e-6 || std::fabs(rb - essai::kRayon) > 1e-6 || a.z != b.z) continue;
                pire = std::max(pire, essai::kRayon - std::hypot(mi.x - essai::kBase.x, mi.y - essai::kBase.y));
            }
        }
        EXPECT_GT(pire, 0);
        EXPECT_LE(pire, tolerance * 1.0001);
    }
}

struct CasRefus {
    const char* fichier;
    const char* contenu;  // nullptr: the file is not written
    const char* raison;
};

class RefusMaillageTest : public ::testing::TestWithParam<CasRefus> {};

TEST_P(RefusMaillageTest, MessageNamesTheFile) {
    const CasRefus& c = GetParam();
    DossierTemporaire d;
    if (c.contenu) d.Ecrire(c.fichier, c.contenu);
    const MaillageCharge m = ChargerMaillage(d.Chemin(c.fichier), {});
    EXPECT_FALSE(m.maillage);
    EXPECT_EQ(m.erreur.substr(0, d.Chemin(c.fichier).size() + 3), d.Chemin(c.fichier) + " : ");
    EXPECT_NE(m.erreur.find(c.raison), std::string::npos) << m.erreur;
}

INSTANTIATE_TEST_SUITE_P(
    Refus, RefusMaillageTest,
    ::testing::Values(
        CasRefus{"absent.stl", nullptr, "fichier introuvable"},
        CasRefus{"table.xyz", "1 2 3\n", "format inconnu"},
        CasRefus{"sans_extension", "solid\n", "format inconnu"},
        CasRefus{"vide.stl", "solid vide\nendsolid vide\n", "aucune facette"},
        CasRefus{"vide.obj", "# rien\nv 0 0 0\n", "illisible"},
        CasRefus{"faux.obj", "\x01\x02\x03 pas un obj", "illisible"},
        CasRefus{"infini.stl",
                 "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1e999 0\n"
                 "endloop\nendfacet\nendsolid s\n",
                 "sommet non fini dans la facette 1"},
        CasRefus{"faux.step", "ISO-10303-21;\nHEADER;\nn'importe quoi\n", "illisible"},
        CasRefus{"faux.igs", "pas un fichier IGES\n", "illisible"},
        CasRefus{"faux.ply", "pas un ply\n", "illisible"}),
    [](const auto& info) {
        std::string n = info.param.fichier;
        std::replace(n.begin(), n.end(), '.', '_');
        return n;
    });

TEST(FormatsMaillage, ToleranceMustBePositive) {
    DossierTemporaire d;
    ASSERT_TRUE(essai::EcrireSTEP(d.Chemin("c.step")));
    for (double t : {0.0, -0.1, std::nan("")}) {
        const MaillageCharge m = ChargerMaillage(d.Chemin("c.step"), {t, false});
        EXPECT_FALSE(m.maillage);
        EXPECT_NE(m.erreur.find("tolérance de corde"), std::string::npos) << m.erreur;
    }
}

}  // namespace
}  // namespace tarvel
