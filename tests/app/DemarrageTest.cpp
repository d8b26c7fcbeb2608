/*
 * Checks how start-up turns Tarvel.ini into the current robot's file. The Robot_Act number picks a
 * [RobotN] section, and that section's Fichier value is appended to the robot folder.
 * FichierRobotCourant builds the path even when the file does not exist, while
 * FichierRobotDemarrage also requires the file and logs, in red, why none was chosen. Each case
 * writes its own settings into a fresh folder and catches log lines with an IhmEnregistreur.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "session/Demarrage.h"

namespace tarvel {
namespace {

TEST(FichierRobotCourant, SectionOfRobotActAndItsFile) {
    struct Cas {
        const char* robotAct;
        const char* attendu;  // file name after the robot folder
        bool journal;
    };
    // Robot_Act is read leniently and rounded half to even: "  2.6" becomes 3 and gives Trois.dat,
    // while "2.5" becomes 2. Unreadable or empty text reads as 0, and [Robot0] has no Fichier, so
    // the name is empty. 40000 does not fit 16 bits, so it logs one line and gives an empty name.
    const Cas cas[] = {
        {"2", "Deux.dat", false}, {"  2.6", "Trois.dat", false}, {"2.5", "Deux.dat", false}, {"abc", "", false},
        {"", "", false},          {"40000", "", true},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        // Lines end in CRLF, as a settings file saved on Windows does.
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
    // The 301-character value comes back cut to its first 254 characters, with the backslash
    // turned into '/'.
    d.Ecrire("Tarvel.ini", "[TARVEL]\nRobot_Act=1\n[Robot1]\nFichier=sous\\" + std::string(296, 'a') + "\n");
    Etat etat;
    etat.DossierProgramme = d.Racine().string();
    IhmEnregistreur ihm;
    EXPECT_EQ(FichierRobotCourant(etat, ihm), etat.DossierRobots() + "sous/" + std::string(249, 'a'));
}

TEST(FichierRobotDemarrage, TheFileThereOrWhyNot) {
    struct Cas {
        const char* robotAct;  // nullptr: no key
        const char* attendu;   // file name after the robot folder, nullptr: ""
        const char* ligne;     // nullptr: nothing logged; ending with "(": its start
    };
    // A missing key gives an empty name silently. A file absent from Robot_def is reported as not
    // found. A number with no section, including the 0 that "abc" reads as, is reported with the
    // raw text. An out-of-range value is checked only up to "illisible (".
    const Cas cas[] = {
        {"2", "Deux.dat", nullptr},
        {nullptr, nullptr, nullptr},
        {"1", nullptr, "Robot refusé (Un.dat) : fichier introuvable"},
        {"9", nullptr, "Tarvel.ini : Robot_Act 9 ne désigne aucun robot"},
        {"abc", nullptr, "Tarvel.ini : Robot_Act abc ne désigne aucun robot"},
        {"40000", nullptr, "Tarvel.ini : Robot_Act illisible ("},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        // Only Deux.dat exists in the robot folder, so Robot1's Un.dat is absent.
        std::filesystem::create_directory(d.Racine() / "Robot_def");
        d.Ecrire("Robot_def/Deux.dat", "[Robot]\r\n");
        d.Ecrire("Tarvel.ini", std::string("[TARVEL]\r\n") +
                                   (c.robotAct ? "Robot_Act=" + std::string(c.robotAct) : "") +
                                   "\r\n[Robot1]\r\nFichier=Un.dat\r\n[Robot2]\r\nFichier=Deux.dat\r\n");
        Etat etat;
        etat.DossierProgramme = d.Racine().string();
        IhmEnregistreur ihm;
        const char* nom = c.robotAct ? c.robotAct : "no key";
        EXPECT_EQ(FichierRobotDemarrage(etat, ihm), c.attendu ? etat.DossierRobots() + c.attendu : "") << nom;
        ASSERT_EQ(ihm.lignes.size(), c.ligne ? 1u : 0u) << nom;
        if (c.ligne) {
            const std::string attendue = c.ligne;
            const std::string& lue = ihm.lignes[0].texte;
            // Expectations ending in "(" are compared only on their first characters, since the
            // rest of the reason is not fixed here.
            EXPECT_EQ(attendue.back() == '(' ? lue.substr(0, attendue.size()) : lue, attendue) << nom;
            EXPECT_EQ(ihm.lignes[0].voyant, VoyantRouge) << nom;
        }
    }
}

}  // namespace
}  // namespace tarvel
