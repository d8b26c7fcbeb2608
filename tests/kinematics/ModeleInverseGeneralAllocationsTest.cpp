// The general solver allocates nothing per solve, reached or refused: every
// heap allocation of the program is counted (CompteurAllocations replaces
// operator new), so this suite is an executable of its own.
#include <gtest/gtest.h>

#include "BrasPublies.h"
#include "CompteurAllocations.h"
#include "RobotsGeneraux.h"
#include "kinematics/ModeleInverseGeneral.h"

namespace tarvel {
namespace {

// The reached destinations are the tool frames of joint values away from the
// robot's current ones (all 0), so that the solver iterates.
TEST(ModeleInverseGeneralAllocations, NoneWhetherReachedOrRefused) {
    struct Cas {
        Robot robot;
        ValeursAxes valeurs;
        bool atteinte;
    };
    const Cas cas[] = {
        {essai::BrasDecale(), {0, 30, 20, -40, 50, 60, 70, 0}, true},
        {essai::ScaraGeneral(), {0, 40, -60, 100, 30, 0, 0, 0}, true},
        {essai::PortiqueCalcule(), {0, 300, 20, 30, -40, 0, 50, 30}, true},
        // Seven axes: the answer then slides along the arm's self-motion.
        {essai::Bras7Decale(), {0, 30, 20, -40, -90, 60, 100, 30}, true},
        {essai::BrasOblique(), {}, false},
    };
    for (const Cas& c : cas) {
        const Repere o = essai::RepereOutilPour(c.robot, c.valeurs);
        const AnglesOrientation a = AnglesDuRepere(o);
        Vecteur p = c.atteinte ? o.Pt : Vecteur{0, 0, -3000};
        ValeursAxes v{};
        const std::uint64_t avant = NombreAllocations();
        const ReponseModele r = ModeleInverseGeneral(c.robot, p, {a.A, a.B, a.C, false}, v);
        const std::uint64_t apres = NombreAllocations();
        EXPECT_EQ(r.resolution, c.atteinte ? Resolution::Atteinte : Resolution::Refusee) << c.robot.Nom;
        EXPECT_EQ(apres - avant, 0u) << c.robot.Nom;
    }
}

}  // namespace
}  // namespace tarvel
