// Any bytes as a program file, read and run to its end as tarvel-batch runs it,
// on one of the sample robots (the first byte picks the robot, the arm
// configuration and the CSV): the run must end in one of its ways, with every
// axis inside its limits and a finite tool frame, without crash, undefined
// behaviour or an endless wait.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "IhmMuette.h"
#include "OutilsFuzz.h"
#include "base/Fichiers.h"
#include "kinematics/Chaine.h"
#include "session/LectureRobot.h"
#include "session/batch/ExecutionConsole.h"
#include "session/program/Execution.h"
#include "session/program/FichierProgramme.h"

namespace {

using namespace tarvel;
using fuzz::IhmMuette;
using fuzz::Verifier;

// The sample robots, read once; each run starts from a copy.
std::vector<Etat> RobotsExemples() {
    std::vector<Etat> etats;
    for (const char* nom : {"Bras6.dat", "BrasRail7.dat", "Palettiseur.dat", "Scara4.dat"}) {
        Etat etat;
        etat.DossierProgramme = TARVEL_DONNEES;
        etat.FichierRobot = etat.DossierRobots() + nom;
        IhmMuette ihm;
        Verifier(LireFichierRobot(etat.FichierRobot, etat.robot, etat, ihm));
        etat.RobotCharge = true;
        etat.repereOutil = CalculRepereOutil(etat.robot);
        for (int k = 1; k <= etat.robot.NB_axe; ++k) {
            const auto& e = etat.robot.Elt(k);
            Verifier(e.Valeur >= e.Mini_axe && e.Valeur <= e.Maxi_axe);
        }
        etats.push_back(std::move(etat));
    }
    return etats;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    static const std::vector<Etat> robots = RobotsExemples();
    static std::FILE* nulle = std::fopen("/dev/null", "w");
    static fuzz::FichierEntree programme("programme.v+");
    static fuzz::FichierEntree trajectoire("trajectoire.csv");
    if (taille == 0) return 0;
    const uint8_t choix = donnees[0];
    const std::string& chemin =
        programme.Ecrire(std::string_view(reinterpret_cast<const char*>(donnees) + 1, taille - 1));

    // As tarvel-batch: the file read line by line, the CSV written as the run goes.
    std::string erreur;
    std::optional<LecteurProgramme> lecteur = LecteurProgramme::Ouvrir(chemin, erreur);
    if (!lecteur) {
        Verifier(!erreur.empty());
        return 0;
    }
    std::optional<FichierAtomique> csv;
    if ((choix & 4) != 0) csv.emplace(trajectoire.Chemin());
    Etat etat = robots[choix % robots.size()];
    ConfigurationBras configuration{(choix & 8) != 0, (choix & 16) != 0};
    std::size_t lues = 0;
    ExecutionConsole console(
        etat,
        [&] {
            std::optional<std::string> ligne = lecteur->LigneSuivante();
            if (ligne) ++lues;
            return ligne;
        },
        configuration, csv ? &*csv : nullptr, nulle);
    const FinExecution fin = ExecuterProgramme(etat, console, console);
    console.EcrireFin(fin);
    Verifier(console.TerminerCsv().empty() && lecteur->Erreur().empty());

    Verifier(static_cast<std::size_t>(console.DerniereLigne()) <= lues);
    const Robot& r = etat.robot;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const auto& e = r.Elt(k);
        Verifier(e.Valeur >= e.Mini_axe && e.Valeur <= e.Maxi_axe);
    }
    for (double c : {etat.repereOutil.Pt.x, etat.repereOutil.Pt.y, etat.repereOutil.Pt.z}) {
        Verifier(std::isfinite(c));
    }
    return 0;
}
