#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "MaillagesEssai.h"
#include "collision/Distance.h"
#include "kinematics/Repere.h"

namespace tarvel {
namespace {

Repere Place(const Vecteur& origine, double degresZ = 0) {
    Repere r = RepereIdentite;
    TournerZ(r, degresZ);
    r.Pt = origine;
    return r;
}

const double kR = std::sqrt(0.5);

struct Cas {
    const char* nom;
    Repere b;  // the second unit cube's placement, the first at the origin
    double distance;
    Vecteur pa, pb;  // NaN where not unique
};

const Vecteur kFlou = {NAN, NAN, NAN};

// Unit cubes: apart face to face, turned with a corner towards the other's
// edge, crossing, touching, and a hair apart.
const Cas kCas[] = {
    {"face a face", Place({3, 0, 0}), 2, kFlou, kFlou},
    {"coin vers une arete", Place({3, 0.5, 0}, 45), std::hypot(2 - kR, kR - 0.5), {1, 1, NAN}, {3 - kR, 0.5 + kR, NAN}},
    {"coin contre coin", Place({2, 3, 4}), std::sqrt(1 + 4 + 9), {1, 1, 1}, {2, 3, 4}},
    {"chevauchement", Place({0.5, 0.5, 0.5}), 0, kFlou, kFlou},
    {"faces en contact", Place({1, 0, 0}), 0, kFlou, kFlou},
    {"un milliardieme", Place({1 + 1e-9, 0.2, 0}), 1e-9, kFlou, kFlou},
};

void VerifierPoint(const Vecteur& p, const Vecteur& attendu) {
    for (auto [obtenu, valeur] : {std::pair{p.x, attendu.x}, std::pair{p.y, attendu.y}, std::pair{p.z, attendu.z}}) {
        if (!std::isnan(valeur)) {
            EXPECT_NEAR(obtenu, valeur, 1e-12);
        }
    }
}

// Every case both ways round, without a ceiling and with one above and one
// below the distance: below the ceiling the distance and its points, at or
// above it a value between the ceiling and the distance with the points left
// alone. Distance 0 exactly where the contact query finds contact.
TEST(DistanceObjets, UnitCubesPlacedAgainstEachOther) {
    const Maillage cube = essai::Cube();
    const Hierarchie h = ConstruireHierarchie(cube);
    const ObjetCollision objet{&h, &cube};
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        for (bool echange : {false, true}) {
            const Repere& ra = echange ? c.b : RepereIdentite;
            const Repere& rb = echange ? RepereIdentite : c.b;
            PointsProches points;
            const double d = DistanceObjets(objet, ra, objet, rb, HUGE_VAL, &points);
            EXPECT_NEAR(d, c.distance, 1e-12);
            Vecteur contact;
            EXPECT_EQ(d == 0, ContactObjets(objet, ra, objet, rb, contact));
            EXPECT_NEAR(Distance(points.a, points.b), d, 1e-12);
            VerifierPoint(echange ? points.b : points.a, c.pa);
            VerifierPoint(echange ? points.a : points.b, c.pb);

            const PointsProches intacts{{7, 7, 7}, {8, 8, 8}};
            PointsProches apres = intacts;
            const double plafondHaut = 2 * c.distance + 1;
            EXPECT_NEAR(DistanceObjets(objet, ra, objet, rb, plafondHaut, &apres), c.distance, 1e-12);
            EXPECT_NEAR(Distance(apres.a, apres.b), c.distance, 1e-12);
            if (c.distance == 0) continue;
            apres = intacts;
            const double plafondBas = 0.5 * c.distance;
            const double borne = DistanceObjets(objet, ra, objet, rb, plafondBas, &apres);
            EXPECT_GE(borne, plafondBas);
            EXPECT_LE(borne, c.distance + 1e-12);
            EXPECT_EQ(apres.a, intacts.a);
            EXPECT_EQ(apres.b, intacts.b);
        }
    }
}

// An object without facets is infinitely far, whatever the ceiling.
TEST(DistanceObjets, ObjectWithoutFacetsIsInfinitelyFar) {
    const Maillage cube = essai::Cube(), vide;
    const Hierarchie h = ConstruireHierarchie(cube), hVide = ConstruireHierarchie(vide);
    const ObjetCollision objet{&h, &cube}, sansFacette{&hVide, &vide}, sansHierarchie{nullptr, &cube};
    for (const ObjetCollision& autre : {sansFacette, sansHierarchie}) {
        EXPECT_EQ(DistanceObjets(objet, RepereIdentite, autre, RepereIdentite, HUGE_VAL), HUGE_VAL);
        EXPECT_EQ(DistanceObjets(autre, RepereIdentite, objet, RepereIdentite, 1), HUGE_VAL);
    }
}

}  // namespace
}  // namespace tarvel
