/*
 * Projects the jack's points along the axes' vecteur, takes them from the driving axis's projected
 * origin, and compares the rod point's signed angle with the cylinder's point before and after
 * turning it by d.
 */
#include "kinematics/Verin.h"

#include <string>

#include "base/Erreurs.h"
#include "geometry/Angles.h"

namespace tarvel {

namespace {

const Element& ElementExistant(const Robot& robot, int i) {
    if (i < 0 || i > robot.DernierElement()) {
        throw ErreurTarvel(9, "Vérin : l'élément " + std::to_string(i) + " n'existe pas");
    }
    return robot.Elt(i);
}

// X projected onto the plane through the origin perpendicular to V.
Vecteur Projeter(const Vecteur& X, const Vecteur& V) {
    return SoustraireMultiple(X, V, ProduitScalaire(V, X));
}

}  // namespace

ValeursVerin CalculVerin(const Robot& robot, int j, double d) {
    const Element& verin = ElementExistant(robot, j);
    const Element& tige = ElementExistant(robot, j + 1);
    const Element& moteur = ElementExistant(robot, verin.Equivalence_Axe);
    const Vecteur& Ve = moteur.vecteur;
    const Vecteur O{0, 0, 0};
    Vecteur pied = Projeter(moteur.Origine, Ve);
    Vecteur A = DifferenceVecteurs(Projeter(verin.Origine, verin.vecteur), pied);
    // The rod's attachment point is the driving axis's origin shifted by the rod element's
    // Origine.
    Vecteur B = DifferenceVecteurs(Projeter(AjouterMultiple(moteur.Origine, tige.Origine, 1), verin.vecteur), pied);
    double m = AngleSegmentsSigne(B, A, O, Ve);
    // t - m is how far that angle moves when the rod's point turns by d.
    double t = AngleSegmentsSigne(RotationAutourAxe(Ve, d, B), A, O, Ve);
    return {t - m, (t - m) - d};
}

}  // namespace tarvel
