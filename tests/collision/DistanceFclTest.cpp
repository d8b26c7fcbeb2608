#include <gtest/gtest.h>

#include <fcl/narrowphase/detail/primitive_shape_algorithm/triangle_distance.h>

#include <iostream>
#include <random>

#include "AccordDistances.h"

namespace tarvel {
namespace {

fcl::Vector3d VersFcl(const Vecteur& v) {
    return {v.x, v.y, v.z};
}

// Triangles of all sizes up to the cube's in the unit cube: many cross, many
// pass close. FCL's triangle distance is the reference.
TEST(DistanceEntreTriangles, AgreesWithFclOnRandomTriangles) {
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> u(0, 1);
    auto triangle = [&](double taille) {
        const Vecteur c{u(gen), u(gen), u(gen)};
        Triangle t;
        for (Vecteur& v : t) {
            v = {c.x + taille * (u(gen) - 0.5), c.y + taille * (u(gen) - 0.5), c.z + taille * (u(gen) - 0.5)};
        }
        return t;
    };
    int croises = 0;
    for (int i = 0; i < 20000; ++i) {
        const double taille = i % 2 == 0 ? 1.0 : 0.2;
        const Triangle s = triangle(taille), t = triangle(taille);
        const fcl::Vector3d fs[3] = {VersFcl(s[0]), VersFcl(s[1]), VersFcl(s[2])};
        const fcl::Vector3d ft[3] = {VersFcl(t[0]), VersFcl(t[1]), VersFcl(t[2])};
        fcl::Vector3d p, q;
        const double reference = fcl::detail::TriangleDistance<double>::triDistance(fs, ft, p, q);
        const DistanceTriangles d = DistanceEntreTriangles(s, t);
        croises += d.distance == 0;
        ASSERT_NEAR(d.distance, reference, 1e-12) << "paire " << i;
        ASSERT_NEAR(Distance(d.ps, d.pt), d.distance, 1e-12) << "paire " << i;
    }
    // Crossing pairs must be among them for the zeros to be compared.
    EXPECT_GT(croises, 100);
}

// Every checked pair of each sample robot with its workpiece at random poses:
// within a billionth of the reach of FCL's distance, with two points, one on
// each mesh, that far apart; a ceiling answered as promised; distance 0
// exactly where the contact query finds contact. The tool
// accord_distances_fcl runs ten thousand poses per robot.
TEST(DistanceObjets, AgreesWithFclOnSampleRobotsAtRandomPoses) {
    const struct {
        const char* robot;
        const char* piece;
    } exemples[] = {{"Bras6.dat", "Bloc_40x30x60.stl"},
                    {"Scara4.dat", "Bloc_40x30x60.stl"},
                    {"Palettiseur.dat", "Cylindre_D30x60.stl"},
                    {"BrasRail7.dat", "Cylindre_D30x60.stl"}};
    long contacts = 0;
    for (const auto& ex : exemples) {
        SCOPED_TRACE(ex.robot);
        essai::SceneExemple scene(ex.robot, ex.piece, true);
        const essai::AccordDistances r = essai::ComparerDistances(scene, 20, 1, 31);
        std::cout << ex.robot << " : " << r.paires << " paires comparees, " << r.contacts << " en contact, ecart max "
                  << r.ecartFcl << " (" << r.pire << ")\n";
        EXPECT_LE(r.ecartFcl, r.seuil) << r.pire;
        EXPECT_LE(r.ecartPoints, r.seuil);
        EXPECT_LE(r.ecartSurMaillage, r.seuil);
        EXPECT_LE(r.ecartPlafond, r.seuil);
        EXPECT_EQ(r.contactsSansZero, 0);
        contacts += r.contacts;
    }
    // Pairs in contact must be among them for the zeros to be compared.
    EXPECT_GT(contacts, 0);
}

}  // namespace
}  // namespace tarvel
