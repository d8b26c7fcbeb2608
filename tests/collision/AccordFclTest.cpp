#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "ScenesExemples.h"
#include "collision/Distance.h"
#include "kinematics/AidesCinematique.h"

namespace tarvel {
namespace {

struct Exemple {
    const char* robot;
    const char* piece;
};

// For random poses within the limits, the pairs in contact are FCL's. Where
// the two differ the pair must be touching to within a billionth of the
// reach by both distances: FCL's says so for a pair it finds apart, ours for a
// pair we find apart. A contact either of us misses anywhere farther fails.
TEST(AccordFcl, SamplesRobotsWithTheirWorkpieceAtRandomPoses) {
    const Exemple exemples[] = {{"Bras6.dat", "Bloc_40x30x60.stl"},
                                {"Scara4.dat", "Bloc_40x30x60.stl"},
                                {"Palettiseur.dat", "Cylindre_D30x60.stl"},
                                {"BrasRail7.dat", "Cylindre_D30x60.stl"}};
    constexpr int kPoses = 10000;
    for (const Exemple& ex : exemples) {
        SCOPED_TRACE(ex.robot);
        essai::SceneExemple scene(ex.robot, ex.piece, true);
        ASSERT_FALSE(scene.paires.empty());
        const double seuil = 1e-9 * essai::Portee(scene.robot);
        std::mt19937 gen(2024);
        PlacementsRobot travail;
        std::vector<Repere> placements;
        std::vector<ContactPaire> contacts(scene.paires.size());
        int posesEnContact = 0, desaccords = 0;
        for (int pose = 0; pose < kPoses; ++pose) {
            scene.PoseAuHasard(gen);
            PlacerObjets(scene.robot, scene.piece, false, travail, placements);
            scene.PlacerFcl(placements);
            const std::size_t n =
                ControlerPaires(scene.objets, placements, scene.paires, ModeControle::ToutesLesPaires, contacts);
            posesEnContact += n > 0;
            for (const PaireObjets& p : scene.paires) {
                const bool nous = std::any_of(contacts.begin(), contacts.begin() + static_cast<std::ptrdiff_t>(n),
                                              [&](const ContactPaire& c) { return c.paire == p; });
                const bool fcl = scene.CollisionFcl(p);
                if (nous == fcl) continue;
                ++desaccords;
                const std::size_t a = std::size_t(p.a), b = std::size_t(p.b);
                const double notre =
                    DistanceObjets(scene.objets[a], placements[a], scene.objets[b], placements[b], HUGE_VAL);
                const double sienne = scene.DistanceFcl(p);
                std::cout << ex.robot << " pose " << pose << " : " << NomObjet(scene.robot, p.a) << " / "
                          << NomObjet(scene.robot, p.b) << (nous ? " en contact" : " sans contact")
                          << ", distance " << notre << ", distance FCL " << sienne << "\n";
                // Our distance is 0 exactly where our facets touch: a miss at 0 is the query's fault.
                EXPECT_EQ(notre == 0, nous);
                EXPECT_LE(std::max(notre, sienne), seuil);
            }
        }
        std::cout << ex.robot << " : " << scene.paires.size() << " paires, " << posesEnContact << " poses en contact sur "
                  << kPoses << ", " << desaccords << " désaccord(s) avec FCL\n";
        // Contacts must occur for the agreement to mean anything.
        EXPECT_GT(posesEnContact, 0);
    }
}

}  // namespace
}  // namespace tarvel
