// An imported robot under the collision control: links that a joint joins
// touch where it holds them, and are not a collision at any pose.
#include <gtest/gtest.h>

#include "RobotsEssai.h"
#include "collision/Paires.h"
#include "urdf/ConversionUrdf.h"

namespace tarvel {
namespace {

TEST(CollisionImport, LesLiensReliesParUneArticulationNeSontPasEnContactALaBase) {
    for (const std::string& urdf : {essai::kScara, essai::kBrasDeporte}) {
        const Robot robot = ConvertirFichierUrdf(urdf, {}).robot;
        const ChoixPaires choix = ChoisirPaires(robot, ConstruireHierarchies(robot));
        for (const PaireObjets& p : choix.enContactALaBase) {
            ADD_FAILURE() << urdf << " : " << NomObjet(robot, p.a) << " / " << NomObjet(robot, p.b);
        }
        EXPECT_FALSE(choix.controlees.empty()) << urdf;
    }
}

}  // namespace
}  // namespace tarvel
