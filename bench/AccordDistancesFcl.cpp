// Our distances against FCL's on every sample robot with its workpiece, every
// checked pair at many random poses (ten thousand unless given): prints the
// largest differences against a billionth of each robot's reach, and exits
// with 1 when one goes past it. A robot file named after the count runs that
// robot alone (the robots can then run side by side).
//   accord_distances_fcl [POSES [ROBOT]]
#include <cstdlib>
#include <iostream>
#include <string>

#include "collision/AccordDistances.h"

int main(int argc, char** argv) {
    using namespace tarvel;
    const int poses = argc > 1 ? std::atoi(argv[1]) : 10000;
    const struct {
        const char* robot;
        const char* piece;
    } exemples[] = {{"Bras6.dat", "Bloc_40x30x60.stl"},
                    {"Scara4.dat", "Bloc_40x30x60.stl"},
                    {"Palettiseur.dat", "Cylindre_D30x60.stl"},
                    {"BrasRail7.dat", "Cylindre_D30x60.stl"}};
    bool accord = true, compare = false;
    for (const auto& ex : exemples) {
        if (argc > 2 && argv[2] != std::string(ex.robot)) continue;
        compare = true;
        essai::SceneExemple scene(ex.robot, ex.piece, true);
        const essai::AccordDistances r = essai::ComparerDistances(scene, poses, 20, 2024);
        const bool ok = r.ecartFcl <= r.seuil && r.ecartPoints <= r.seuil && r.ecartSurMaillage <= r.seuil &&
                        r.ecartPlafond <= r.seuil && r.contactsSansZero == 0;
        accord = accord && ok;
        std::cout << ex.robot << " : " << poses << " poses, " << scene.paires.size() << " paires, " << r.paires
                  << " distances, " << r.contacts << " en contact ; seuil " << r.seuil << " ; ecarts : FCL "
                  << r.ecartFcl << ", points " << r.ecartPoints << ", points sur les maillages (20 poses) "
                  << r.ecartSurMaillage << ", plafond " << r.ecartPlafond << " ; contact sans distance nulle "
                  << r.contactsSansZero << (ok ? "" : " : DESACCORD") << "\n  pire : " << r.pire << std::endl;
    }
    if (!compare) {
        std::cerr << "accord_distances_fcl : aucun robot d'exemple nommé " << argv[2]
                  << " (Bras6.dat, Scara4.dat, Palettiseur.dat, BrasRail7.dat)\n";
        return 2;
    }
    return accord ? 0 : 1;
}
