#include "session/motion/DeplacerAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "base/Conventions.h"
#include "geometry/Angles.h"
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

// How far from `depart` to `cible` the robot stands: read on the axis that
// travels furthest, where the fraction is the most precise.
double FractionEntre(const Robot& r, const ValeursAxes& depart, const ValeursAxes& cible) {
    int plusLong = 0;
    double course = 0;
    for (int k = 1; k <= r.NB_axe; ++k) {
        const double d = std::fabs(cible[k] - depart[k]);
        if (d > course) {
            course = d;
            plusLong = k;
        }
    }
    if (plusLong == 0) return 1;
    return std::clamp((r.Elt(plusLong).Valeur - depart[plusLong]) / (cible[plusLong] - depart[plusLong]), 0.0, 1.0);
}

// The robot stays at the step that touched, shown with the pair in red; the
// program's time stops at the pose of contact.
bool ArreterSurCollision(Etat& etat, Ihm& ihm, double fraction) {
    etat.chrono.NoterFraction(fraction);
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

// The steps of a move, after its checks: avancer(pas) brings the robot to
// step pas + 1 of nbPas, atteinte(pas) tells how far along the path the robot
// stands within that step, the last step ends on PositionCible exactly.
template <class Avancer, class Atteinte>
bool JouerPas(Etat& etat, Ihm& ihm, int nbPas, const ProfilMouvement& profil, std::span<const ValeursAxes> poses,
              Avancer avancer, Atteinte atteinte) {
    Robot& r = etat.robot;
    DebutMouvement(etat);
    etat.chrono.NoterDebut(profil, etat.PositionDepart, etat.PositionCible, etat.collisions.ligne, poses);
    LectureTempsReel lecture(etat, ihm, profil, poses);
    for (int pas = 0; pas < nbPas; ++pas) {
        avancer(pas);
        if (CollisionAuPas(etat, pas + 1, ihm)) return ArreterSurCollision(etat, ihm, atteinte(pas));
        const double fraction = static_cast<double>(pas + 1) / nbPas;
        lecture.JouerJusqua(fraction);
        etat.chrono.NoterFraction(fraction);
        Montrer(etat, ihm, lecture.ATemps(static_cast<double>(pas + 2) / nbPas));
        if (ArretDemande(etat, ihm)) return false;
    }
    for (int k = 1; k <= r.NB_axe; ++k) r.Elt(k).Valeur = etat.PositionCible[k];
    // The exact targets may differ from the last step by a rounding.
    if (CollisionAuPas(etat, nbPas, ihm)) return ArreterSurCollision(etat, ihm, atteinte(nbPas - 1));
    Montrer(etat, ihm);
    AfficherPose(etat, ihm);
    ihm.Voyant(VoyantVert, true);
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
    const ProfilMouvement profil = ProfilArticulaire(r, etat.PositionDepart, etat.PositionCible, etat.chrono.pourcent);
    const auto avancer = [&](int) {
        for (int k = 1; k <= r.NB_axe; ++k) r.Elt(k).Valeur += (etat.PositionCible[k] - etat.PositionDepart[k]) / nbPas;
    };
    const auto atteinte = [&](int) { return FractionEntre(r, etat.PositionDepart, etat.PositionCible); };
    return JouerPas(etat, ihm, nbPas, profil, {}, avancer, atteinte);
}

bool DeplacerPoses(Etat& etat, Ihm& ihm, std::span<const ValeursAxes> poses, const ProfilMouvement& profil) {
    ihm.Voyant(VoyantVert, false);
    ihm.Voyant(VoyantRouge, false);
    Robot& r = etat.robot;
    const int nbPas = static_cast<int>(poses.size());
    const auto avant = [&](int pas) -> const ValeursAxes& { return pas == 0 ? etat.PositionDepart : poses[pas - 1]; };
    const auto avancer = [&](int pas) {
        for (int k = 1; k <= r.NB_axe; ++k) r.Elt(k).Valeur = poses[pas][k];
    };
    const auto atteinte = [&](int pas) { return (pas + FractionEntre(r, avant(pas), poses[pas])) / nbPas; };
    return JouerPas(etat, ihm, nbPas, profil, poses, avancer, atteinte);
}

}  // namespace tarvel
