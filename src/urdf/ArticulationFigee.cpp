/*
 * Computes where an unused movable URDF joint is frozen and the frame its motion then gives.
 * ValeurFigee follows the mimic links back to a joint that imitates none, composing multipliers
 * and offsets. MouvementArticulation turns a value into a slide or a turn.
 */
#include "urdf/ArticulationFigee.h"

#include <numbers>

#include "urdf/PoseUrdf.h"

namespace tarvel {

namespace {

double ValeurPropre(const urdf::Joint& j) {
    if (j.type == urdf::Joint::CONTINUOUS || !j.limits) return 0;
    // The value nearest zero within the limits: 0.2 to 1.0 gives 0.2, −1.0 to −0.3 gives −0.3, −1
    // to 1 gives 0.
    if (j.limits->lower > 0) return j.limits->lower;
    if (j.limits->upper < 0) return j.limits->upper;
    return 0;
}

}  // namespace

double ValeurFigee(const urdf::ModelInterface& modele, const urdf::Joint& j, const std::set<std::string>& figees) {
    // value = facteur * value(k) + decalage, k walking back along the
    // imitations; a loop of imitations ends at zero.
    double facteur = 1, decalage = 0;
    std::set<std::string> vues;
    const urdf::Joint* k = &j;
    // Example: j imitates k by multiplier 2 and offset 0.1, and k is frozen at 0.3, so the result
    // is 2·0.3 + 0.1 = 0.7.
    while (k->mimic && vues.insert(k->name).second) {
        decalage += facteur * k->mimic->offset;
        facteur *= k->mimic->multiplier;
        k = modele.getJoint(k->mimic->joint_name).get();
    }
    // After a loop, k still imitates, so only the accumulated offset is returned.
    const bool propre = !k->mimic && figees.count(k->name);
    return facteur * (propre ? ValeurPropre(*k) : 0) + decalage;
}

Repere MouvementArticulation(const urdf::Joint& j, double valeur) {
    const Vecteur axe = Unitaire({j.axis.x, j.axis.y, j.axis.z});
    if (j.type == urdf::Joint::PRISMATIC) {
        // Metres become millimetres for a pure translation along the unit axis.
        const double mm = valeur * kMillimetresParMetre;
        return {{axe.x * mm, axe.y * mm, axe.z * mm}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    }
    // Any other joint type is taken as a turn, its radians converted to degrees.
    return Rotation(axe, valeur * 180 / std::numbers::pi);
}

}  // namespace tarvel
