// Every sample robot of the shipped settings file loads and passes the checks.
#include <gtest/gtest.h>

#include "IhmEnregistreur.h"
#include "base/Conventions.h"
#include "base/Fichiers.h"
#include "base/Ini.h"
#include "session/LectureRobot.h"

namespace tarvel {
namespace {

// Reads NB_robot and Robot_Act from the Tarvel.ini in the data folder, then loads each RobotN
// section's Fichier from Robot_def through LireFichierRobot, as the program does.
TEST(RobotsExemples, EveryListedRobotLoadsAndPassesTheChecks) {
    const std::string donnees = TARVEL_DONNEES;
    const std::string settings = donnees + "/Tarvel.ini";
    int nombre = VersInt16(LireNombre(LireProfil("TARVEL", "NB_robot", settings)));
    ASSERT_GE(nombre, 3);
    int actuel = VersInt16(LireNombre(LireProfil("TARVEL", "Robot_Act", settings)));
    EXPECT_TRUE(actuel >= 1 && actuel <= nombre);
    bool types[4] = {};
    for (int n = 1; n <= nombre; ++n) {
        std::string section = "Robot" + std::to_string(n);
        std::string fichier = JoindreChemin(donnees + "/Robot_def", LireProfil(section, "Fichier", settings));
        ASSERT_TRUE(FichierExiste(fichier)) << fichier;
        EXPECT_FALSE(LireProfil(section, "Nom", settings).empty()) << section;
        Etat etat;
        Robot robot;
        IhmEnregistreur ihm;
        // On refusal, the first log line gives the reason in the failure output.
        ASSERT_TRUE(LireFichierRobot(fichier, robot, etat, ihm)) << ihm.lignes.at(0).texte;
        // Each robot must bring a zoom above zero, and each element's mesh file must exist beside
        // the definition.
        EXPECT_GT(etat.vueBase.Zoom, 0.0f) << fichier;
        for (const Element& e : robot.Elements) {
            EXPECT_TRUE(FichierExiste(JoindreChemin(donnees + "/Robot_def", e.Fichier)))
                << fichier << ": " << e.Fichier;
        }
        // types is indexed by kind, so any kind outside 1 to 3 is not counted.
        if (robot.Type >= 1 && robot.Type <= 3) types[robot.Type] = true;
    }
    EXPECT_TRUE(types[1] && types[2] && types[3]) << "one robot of each kind 1, 2 and 3";
}

}  // namespace
}  // namespace tarvel
