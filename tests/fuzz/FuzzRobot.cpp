// Any bytes as a robot definition file: reading either succeeds or throws
// ErreurTarvel; a robot the check accepts is walked as the tool frame, the
// drawing (associated elements and jacks included) and the joint frames walk
// it, its kind's solver is asked for a few destinations in every arm
// configuration, and one joint move is played, so that no index an accepted
// file gives can reach past its elements.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "IhmMuette.h"
#include "OutilsFuzz.h"
#include "base/Erreurs.h"
#include "kinematics/Chaine.h"
#include "kinematics/ModeleInverse.h"
#include "kinematics/PlacementDessin.h"
#include "kinematics/Verin.h"
#include "robot/LireFichierRobot.h"
#include "session/Etat.h"
#include "session/motion/DeplacerAxes.h"

namespace {

using namespace tarvel;
using fuzz::IhmMuette;
using fuzz::Verifier;

bool Element(const Robot& r, int i) {
    return i >= 0 && i <= r.DernierElement();
}

// The drawing's walk, trusting the check instead of guarding each index.
void ParcourirCommeLeDessin(Robot& r) {
    for (int i = 0; i <= r.Element_Principaux; ++i) {
        Verifier(Element(r, i));
        auto& e = r.Elt(i);
        if (e.Type_axe == AxeCalcule) e.Valeur = ValeurAxeCalcule(r, e);
        PlacerElementDessin(e);
        if (e.Element_Associe != 0) {
            Verifier(Element(r, e.Element_Associe));
            PlacerElementDessin(r.Elt(e.Element_Associe));
        }
        if (int j = e.Connexion_Verin; j != 0) {
            Verifier(Element(r, j) && Element(r, j + 1));
            int moteur = r.Elt(j).Equivalence_Axe;
            if (moteur != 0) CalculVerin(r, j, r.Elt(moteur).Valeur);
            PlacerElementDessin(r.Elt(j));
        }
    }
}

// The tool point where it stands, then points beside and behind it, with
// angles and with a direction, in each of the four configurations. The first
// answer found, or else every axis at its upper limit, is played as a joint
// move; a played move ends exactly on its targets, and those lie within the
// limits (a computed axis apart).
void ResoudreEtDeplacer(const Robot& r) {
    IhmMuette ihm;
    Etat etat;
    etat.robot = r;
    etat.VitesseSimulation = 1;
    const Vecteur ici = CalculRepereOutil(etat.robot).Pt;
    const struct {
        Vecteur p;
        double A, B, C;
        bool direction;
    } destinations[] = {
        {ici, 0, 0, 0, false},
        {{ici.x + 100, ici.y - 50, ici.z + 30}, 30, -20, 45, false},
        {{-ici.x, -ici.y, ici.z}, 0, 0.5, 1, true},
    };
    bool trouve = false;
    for (const auto& d : destinations) {
        for (int configuration = 0; configuration < 4; ++configuration) {
            Vecteur p = d.p;
            ValeursAxes resultat{};
            const ConfigurationBras bras{(configuration & 1) != 0, (configuration & 2) != 0};
            const ReponseModele res = ResoudreDestination(r, p, {d.A, d.B, d.C, d.direction}, bras, resultat);
            if (res.resolution == Resolution::Atteinte && !trouve) {
                etat.PositionCible = resultat;
                trouve = true;
            }
        }
    }
    for (int k = 1; k <= r.NB_axe; ++k) {
        const auto i = static_cast<std::size_t>(k);
        etat.PositionDepart[i] = r.Elements[i].Valeur;
        if (!trouve) etat.PositionCible[i] = r.Elements[i].Maxi_axe;
    }
    if (!DeplacerAxes(etat, ihm, Allure::Courte)) return;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const auto& e = etat.robot.Elements[i];
        // A computed axis takes its value from the axes it follows, whatever its target.
        if (e.Type_axe == AxeCalcule) continue;
        Verifier(e.Valeur == etat.PositionCible[i] && e.Valeur >= e.Mini_axe && e.Valeur <= e.Maxi_axe);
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
    ResoudreEtDeplacer(r);
    return 0;
}
