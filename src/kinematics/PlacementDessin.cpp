#include "kinematics/PlacementDessin.h"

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
    Repere origine = Translation(e.Origine);
    switch (e.Type_axe) {
        case AxeFixe:
            return {origine, origine};
        case AxeRotatif:
        case AxeCalcule: {
            Repere m = Composer(origine, Rotation(e.vecteur, e.Valeur));
            return {m, m};
        }
        case AxeLineaire: {
            Repere m = Composer(origine, Translation(Multiple(e.vecteur, e.Valeur)));
            return {m, m};
        }
        case AxeLineaireSeul:
            return {Composer(origine, Translation(Multiple(e.vecteur, e.Valeur))), origine};
        case AxeRotatifSeul:
            return {Composer(origine, Rotation(e.vecteur, e.Valeur)), RepereIdentite};
        default:
            return {RepereIdentite, RepereIdentite};
    }
}

}  // namespace tarvel
