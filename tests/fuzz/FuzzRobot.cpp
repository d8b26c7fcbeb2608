// Any bytes as a robot definition file: reading either succeeds or throws
// ErreurTarvel; a robot the check accepts is walked as the tool frame, the
// drawing (associated elements and jacks included) and the joint frames walk
// it, so that no index an accepted file gives can reach past its elements.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "OutilsFuzz.h"
#include "app/Erreurs.h"
#include "kinematics/Chaine.h"
#include "kinematics/PlacementDessin.h"
#include "kinematics/Verin.h"
#include "robot/LireFichierRobot.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;

bool Element(const Robot& r, int i) {
    return i >= 0 && i <= r.DernierElement();
}

// The drawing's walk, trusting the check instead of guarding each index.
void ParcourirCommeLeDessin(Robot& r) {
    for (int i = 0; i <= r.Element_Principaux; ++i) {
        Verifier(Element(r, i));
        auto& e = r.Elements[static_cast<std::size_t>(i)];
        if (e.Type_axe == AxeCalcule) e.Valeur = ValeurAxeCalcule(r, e);
        PlacerElementDessin(e);
        if (e.Element_Associe != 0) {
            Verifier(Element(r, e.Element_Associe));
            PlacerElementDessin(r.Elements[static_cast<std::size_t>(e.Element_Associe)]);
        }
        if (int j = e.Connexion_Verin; j != 0) {
            Verifier(Element(r, j) && Element(r, j + 1));
            int moteur = r.Elements[static_cast<std::size_t>(j)].Equivalence_Axe;
            if (moteur != 0) CalculVerin(r, j, r.Elements[static_cast<std::size_t>(moteur)].Valeur);
            PlacerElementDessin(r.Elements[static_cast<std::size_t>(j)]);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    static fuzz::FichierEntree entree("robot.dat");
    const std::string& chemin = entree.Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    DefinitionRobot d;
    try {
        d = LireDefinitionRobot(chemin, Robot{});
    } catch (const ErreurTarvel&) {
        return 0;
    }
    Robot& r = d.robot;
    if (!VerifierRobot(r).empty()) return 0;
    Verifier(r.NB_axe >= 0 && r.NB_axe <= 7 && r.NB_axe <= r.DernierElement());
    CalculRepereOutil(r);
    for (const auto& e : r.Elements) PlacerElementDessin(e);
    ParcourirCommeLeDessin(r);
    ValeursAxes valeurs{};
    for (int n = -1; n <= r.DernierElement() + 1; ++n) CalculRepereElement(r, valeurs, n);
    return 0;
}
