/*
 * Turns one element's Origine, vecteur and value into the two frames the drawing needs, using pure
 * translations and the axis scaled by the value.
 */
#include "kinematics/PlacementDessin.h"

#include "kinematics/Chaine.h"

namespace tarvel {

namespace {

Repere Translation(const Vecteur& a) {
    Repere m = RepereIdentite;
    m.Pt = a;
    return m;
}

Vecteur Multiple(const Vecteur& v, double k) {
    return {k * v.x, k * v.y, k * v.z};
}

}  // namespace

PlacementDessin PlacerElementDessin(const Element& e) {
    return PlacerElementDessin(e, e.Valeur);
}

PlacementDessin PlacerElementDessin(const Element& e, double valeur) {
    Repere origine = Translation(e.Origine);
    switch (e.Type_axe) {
        case AxeFixe:
            return {origine, origine};
        case AxeRotatif:
        case AxeCalcule: {
            TournerElement(origine, e.vecteur, valeur);
            return {origine, origine};
        }
        case AxeLineaire: {
            Repere m = Composer(origine, Translation(Multiple(e.vecteur, valeur)));
            return {m, m};
        }
        case AxeLineaireSeul:
            // The mesh follows the slide, but only the fixed offset T(O) is passed on, so the
            // elements drawn after it do not move with the slide.
            return {Composer(origine, Translation(Multiple(e.vecteur, valeur))), origine};
        case AxeRotatifSeul: {
            Repere m = origine;
            TournerElement(m, e.vecteur, valeur);
            // An identity apres leaves the elements drawn after it in the frame this element
            // started from, without even its Origine.
            return {m, RepereIdentite};
        }
        default:
            return {RepereIdentite, RepereIdentite};
    }
}

}  // namespace tarvel
