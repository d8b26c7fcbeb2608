#include "session/motion/DeplacerAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Conventions.h"
#include "kinematics/Chaine.h"
#include "kinematics/ProfilMouvement.h"
#include "session/Collisions.h"
#include "session/motion/LectureTempsReel.h"

namespace tarvel {

namespace {

// "" or the refusal of the first axis whose target is outside its limits.
std::string HorsLimites(const Etat& etat, Allure allure) {
    const Robot& r = etat.robot;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elt(k);
        const double cible = etat.PositionCible[k];
        // Written so that a NaN target, which no comparison holds for, is refused too.
        if (!(cible >= e.Mini_axe && cible <= e.Maxi_axe)) {
            return "Axe " + std::to_string(k) + (allure == Allure::Normale ? " hors Limites  !!!!!" : " hors Limites");
        }
    }
    return "";
}

// Nearest integer, ties to even, for a non-negative value.
double ArrondiPair(double v) {
    double bas = std::floor(v);
    double reste = v - bas;
    if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0)) return bas + 1;
    return bas;
}

// A real-time move late on the clock leaves out the frames of the steps it
// has passed.
void Montrer(Etat& etat, Ihm& ihm, bool dessiner = true) {
    etat.repereOutil = CalculRepereOutil(etat.robot);
    etat.trajectoire.NoterPas(etat.repereOutil.Pt);
    if (dessiner) ihm.Redessiner();
}

void AfficherPose(const Etat& etat, Ihm& ihm) {
    ihm.AfficherRepereOutil(etat.repereOutil);
    for (int k = 1; k <= etat.robot.NB_axe; ++k) ihm.EcrireAxe(k, TexteNombre(etat.robot.Elt(k).Valeur));
}

// How far along its path the move stands: read on the axis that travels
// furthest, where the fraction is the most precise.
double FractionAtteinte(const Etat& etat) {
    int plusLong = 0;
    double course = 0;
    for (int k = 1; k <= etat.robot.NB_axe; ++k) {
        const double d = std::fabs(etat.PositionCible[k] - etat.PositionDepart[k]);
        if (d > course) {
            course = d;
            plusLong = k;
        }
    }
    if (plusLong == 0) return 1;
    return std::clamp((etat.robot.Elt(plusLong).Valeur - etat.PositionDepart[plusLong]) /
                          (etat.PositionCible[plusLong] - etat.PositionDepart[plusLong]),
                      0.0, 1.0);
}

// The robot stays at the step that touched, shown with the pair in red; the
// program's time stops at the pose of contact.
bool ArreterSurCollision(Etat& etat, Ihm& ihm) {
    etat.chrono.NoterFraction(FractionAtteinte(etat));
    Montrer(etat, ihm);
    AfficherPose(etat, ihm);
    return false;
}

// The window's events run between two steps of a run's move: a stop asked
// there leaves the robot at the step reached, shown in the boxes.
bool ArretDemande(Etat& etat, Ihm& ihm) {
    if (etat.activite != Activite::Mouvement) return false;
    ihm.LaisserPasserEvenements();
    if (!etat.Arret) return false;
    AfficherPose(etat, ihm);
    return true;
}

}  // namespace

int NombrePas(const Etat& etat, Allure allure) {
    double pas = allure == Allure::Normale ? etat.VitesseSimulation : 4;
    // A track on element 1 does not count among the main axes.
    const int premier = etat.robot.PositionLineaire == 1 ? 2 : 1;
    for (int j = premier; j < premier + 3 && j <= etat.robot.NB_axe; ++j) {
        pas = std::max(pas, ArrondiPair(std::fabs(etat.PositionCible[j] - etat.PositionDepart[j]) / 2));
    }
    return pas > std::numeric_limits<int16_t>::max() ? -1 : static_cast<int>(pas);
}

bool DeplacerAxes(Etat& etat, Ihm& ihm, Allure allure) {
    ihm.Voyant(VoyantVert, false);
    ihm.Voyant(VoyantRouge, false);
    if (std::string refus = HorsLimites(etat, allure); !refus.empty()) {
        ihm.EcrireLog(refus, VoyantRouge);
        return false;
    }
    const int nbPas = NombrePas(etat, allure);
    if (nbPas < 0) {
        ihm.EcrireLog("Déplacement trop long pour être découpé en pas", VoyantRouge);
        return false;
    }
    Robot& r = etat.robot;
    const int axes = r.NB_axe;
    DebutMouvement(etat);
    const ProfilMouvement profil = ProfilArticulaire(r, etat.PositionDepart, etat.PositionCible, etat.chrono.pourcent);
    etat.chrono.NoterDebut(profil, etat.PositionDepart, etat.PositionCible, etat.collisions.ligne);
    LectureTempsReel lecture(etat, ihm, profil);
    for (int pas = 0; pas < nbPas; ++pas) {
        for (int k = 1; k <= axes; ++k) r.Elt(k).Valeur += (etat.PositionCible[k] - etat.PositionDepart[k]) / nbPas;
        if (CollisionAuPas(etat, pas + 1, ihm)) return ArreterSurCollision(etat, ihm);
        const double fraction = static_cast<double>(pas + 1) / nbPas;
        lecture.JouerJusqua(fraction);
        etat.chrono.NoterFraction(fraction);
        Montrer(etat, ihm, lecture.ATemps(static_cast<double>(pas + 2) / nbPas));
        if (ArretDemande(etat, ihm)) return false;
    }
    for (int k = 1; k <= axes; ++k) r.Elt(k).Valeur = etat.PositionCible[k];
    // The exact targets may differ from the last step by a rounding.
    if (CollisionAuPas(etat, nbPas, ihm)) return ArreterSurCollision(etat, ihm);
    Montrer(etat, ihm);
    AfficherPose(etat, ihm);
    ihm.Voyant(VoyantVert, true);
    return true;
}

}  // namespace tarvel
