#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "app/Demarrage.h"

namespace tarvel {
namespace {

TEST(FichierRobotCourant, SectionOfRobotActAndItsFile) {
    struct Cas {
        const char* robotAct;
        const char* attendu;  // file name after the robot folder
        bool journal;
    };
    const Cas cas[] = {
        {"2", "Deux.dat", false}, {"  2.6", "Trois.dat", false}, {"2.5", "Deux.dat", false}, {"abc", "", false},
        {"", "", false},          {"40000", "", true},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        d.Ecrire("Tarvel.ini", std::string("[TARVEL]\r\nRobot_Act=") + c.robotAct +
                                   "\r\n[Robot1]\r\nFichier=Un.dat\r\n[Robot2]\r\nFichier=Deux.dat\r\n"
                                   "[Robot3]\r\nFichier=Trois.dat\r\n[Robot0]\r\n");
        Etat etat;
        etat.DossierProgramme = d.Racine().string();
        IhmEnregistreur ihm;
        EXPECT_EQ(FichierRobotCourant(etat, ihm), etat.DossierRobots() + c.attendu) << c.robotAct;
        EXPECT_EQ(ihm.lignes.size(), c.journal ? 1u : 0u) << c.robotAct;
    }
}

TEST(FichierRobotCourant, LongNameCutAndBackslashes) {
    DossierTemporaire d;
    d.Ecrire("Tarvel.ini", "[TARVEL]\nRobot_Act=1\n[Robot1]\nFichier=sous\\" + std::string(296, 'a') + "\n");
    Etat etat;
    etat.DossierProgramme = d.Racine().string();
    IhmEnregistreur ihm;
    EXPECT_EQ(FichierRobotCourant(etat, ihm), etat.DossierRobots() + "sous/" + std::string(249, 'a'));
}

}  // namespace
}  // namespace tarvel
