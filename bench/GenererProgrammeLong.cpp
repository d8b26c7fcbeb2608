// Writes the 10,000-line program of bench_programme for Bras6, to time
// tarvel-batch on it: generer_programme_long FICHIER.
#include <cstdio>

#include "ProgrammeLong.h"
#include "session/program/FichierProgramme.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage : generer_programme_long FICHIER\n", stderr);
        return 64;
    }
    const tarvel::Robot robot = tarvel::essai::RobotExemple("Bras6.dat");
    const std::string erreur = tarvel::EcrireProgramme(argv[1], tarvel::essai::ProgrammeLong(robot, 10000));
    if (!erreur.empty()) std::fprintf(stderr, "%s\n", erreur.c_str());
    return erreur.empty() ? 0 : 73;
}
