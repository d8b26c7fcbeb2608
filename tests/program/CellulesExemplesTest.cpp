// The sample robots in their sample cells: each demo runs clean with the
// collision control on, and each robot's cell program runs into the object
// it was written for.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ExecutionEssai.h"
#include "cell/FichierCellule.h"
#include "kinematics/Chaine.h"
#include "session/ChargementRobot.h"
#include "session/Collisions.h"

namespace tarvel {
namespace {

// The robot set up as the batch runner sets it up with the control on, in
// the cell file named ("" for none); what the set-up logged.
Etat EtatEnCellule(const std::string& robot, const std::string& cellule, IhmEnregistreur& ihm) {
    Etat etat;
    etat.DossierProgramme = TARVEL_DONNEES;
    etat.collisions.actif = true;
    EXPECT_TRUE(
        ChargerRobot(etat.DossierRobots() + robot + ".dat", etat, ihm, {UsageMaillages::Collisions, {}, cellule}));
    etat.repereOutil = CalculRepereOutil(etat.robot);
    return etat;
}

// The program file run to its end or its stop, every PAUSE continued at once
// as the batch runner does; the log lines of the run.
FinExecution Executer(Etat etat, const std::string& programme, std::vector<std::string>& journal) {
    std::string erreur;
    const std::optional<std::string> texte = LireProgramme(programme, erreur);
    EXPECT_TRUE(texte) << erreur;
    essai::SourceTexte source(texte.value_or(""));
    IhmEnregistreur ihm;
    ihm.evenements = [&etat] { etat.Reprise = true; };
    const FinExecution fin = ExecuterProgramme(etat, ihm, source);
    for (const auto& l : ihm.lignes) journal.push_back(l.texte);
    return fin;
}

std::vector<std::string> Commencant(const std::vector<std::string>& lignes, const std::string& debut) {
    std::vector<std::string> choisies;
    for (const std::string& l : lignes) {
        if (l.rfind(debut, 0) == 0) choisies.push_back(l);
    }
    return choisies;
}

TEST(CellulesExemples, DemosRunCleanAndEachCellProgramHitsItsObject) {
    const std::string donnees = TARVEL_DONNEES;
    const struct {
        std::string robot;
        std::vector<std::string> ignorees;  // the cell's pairs left out at the base pose
        std::string collision;              // where the cell program stops
    } cas[] = {
        {"Bras6", {"Socle / Piédestal"}, "Bride et pointeur / Panneau"},
        {"Scara4", {"Socle / Rehausse"}, "Mors droit / Nid de prise"},
        {"Palettiseur", {"Socle / Piédestal"}, "Plateau ventouses / Butée"},
        {"BrasRail7", {"Rail / Support de rail"}, "Broche / Cadre"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.robot);
        const std::string fichier = donnees + "/Cellules/" + c.robot + ".cel";
        const LectureCellule lecture = LireCellule(fichier);
        ASSERT_TRUE(lecture.cellule) << lecture.erreur;

        IhmEnregistreur preparation;
        const Etat etat = EtatEnCellule(c.robot, fichier, preparation);
        EXPECT_EQ(etat.cellule.objets.size(), lecture.cellule->objets.size());
        std::vector<std::string> ignorees;
        for (const auto& l : preparation.lignes) {
            for (const ObjetCellule& o : lecture.cellule->objets) {
                if (l.texte.find(" / " + o.Nom + " (en contact") != std::string::npos) ignorees.push_back(l.texte);
            }
        }
        std::vector<std::string> attendues;
        for (const std::string& paire : c.ignorees) {
            attendues.push_back("Collision ignorée : " + paire + " (en contact à la position de base)");
        }
        EXPECT_EQ(ignorees, attendues);

        std::vector<std::string> demo;
        EXPECT_EQ(Executer(etat, donnees + "/Programmes/" + c.robot + "_demo.v+", demo), FinExecution::InstructionEnd);
        EXPECT_EQ(Commencant(demo, "Collision"), std::vector<std::string>{});

        const std::string programme = donnees + "/Programmes/" + c.robot + "_cellule.v+";
        std::vector<std::string> cellule;
        EXPECT_EQ(Executer(etat, programme, cellule), FinExecution::Collision);
        EXPECT_EQ(Commencant(cellule, "Collision"), std::vector<std::string>{"Collision : " + c.collision});

        // Without the cell nothing is in the way.
        IhmEnregistreur vide;
        std::vector<std::string> seul;
        EXPECT_EQ(Executer(EtatEnCellule(c.robot, "", vide), programme, seul), FinExecution::InstructionEnd);
    }
}

}  // namespace
}  // namespace tarvel
