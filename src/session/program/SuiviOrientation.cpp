#include "session/program/SuiviOrientation.h"

#include <algorithm>

#include "kinematics/Orientation.h"

namespace tarvel {

namespace {

constexpr int kPremiere = 4;  // entries 4 to 6 hold the orientation

// The orientation kept, written the other way: a direction's angles, or the
// approach axis R (1, 0, 0) of angles.
void Convertir(const double tenue[3], bool versDirection, double converti[3]) {
    if (versDirection) {
        const Vecteur a = AppliquerOrientation(PreparerOrientation(tenue[0], tenue[1], tenue[2]), {1, 0, 0}, {0, 0, 0});
        converti[0] = a.x;
        converti[1] = a.y;
        converti[2] = a.z;
    } else {
        AnglesDirection({tenue[0], tenue[1], tenue[2]}, converti[0], converti[1], converti[2]);
    }
}

}  // namespace

OrientationCible SuiviOrientation::Cartesienne(bool direction, int nbArguments, ArgumentsLigne& arguments) {
    const int donnees = std::clamp(nbArguments - (kPremiere - 1), 0, 3);
    const Forme forme = direction ? Forme::Direction : Forme::Angles;
    if (donnees == 0 && forme_ != Forme::Aucune) {
        // Solved the way it was given, so that the tool keeps exactly that orientation.
        return {tenue_[0], tenue_[1], tenue_[2], forme_ == Forme::Direction};
    }
    if (donnees > 0 && forme_ != Forme::Aucune && forme_ != forme) {
        double converti[3];
        Convertir(tenue_, direction, converti);
        for (int i = donnees; i < 3; ++i) arguments[kPremiere + i] = converti[i];
    }
    forme_ = forme;
    for (int i = 0; i < 3; ++i) tenue_[i] = arguments[kPremiere + i];
    return {tenue_[0], tenue_[1], tenue_[2], direction};
}

void SuiviOrientation::AutreLigne(int nbArguments) {
    if (nbArguments >= kPremiere) forme_ = Forme::Aucune;
}

}  // namespace tarvel
