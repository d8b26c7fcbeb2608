/*
 * Turns a tool frame into the destination a solver of the robot's kind reads. The angles come from
 * the frame's axes, and the point is corrected by that kind's tool offset.
 */
#include "kinematics/DestinationOutil.h"

#include "kinematics/Orientation.h"

namespace tarvel {

DestinationOutil DestinationDuRepere(const Robot& r, const Repere& o) {
    const AnglesOrientation a = AnglesDuRepere(o);
    DestinationOutil d{{}, a.A, a.B, a.C};
    const Matrice3& M = r.MatriceRepere;
    if (r.Type == 1) {
        // The transpose of MatriceRepere, which is its inverse when that matrix is a rotation.
        const Matrice3 Mt{{{M[0][0], M[1][0], M[2][0]}, {M[0][1], M[1][1], M[2][1]}, {M[0][2], M[1][2], M[2][2]}}};
        d.p = SoustraireMultiple(TransformerPoint(Mt, {}, o.Pt), r.Pt, 1);
    } else if (r.Type == 2 || r.Type == 4) {
        const Vecteur origine = r.Elt(r.NB_axe).Origine;
        const Vecteur outil = TransformerPoint(M, {}, DifferenceVecteurs(r.Pt, origine));
        // The offset, expressed in world coordinates through the frame's axes, is taken off the
        // frame's point.
        d.p = DifferenceVecteurs(o.Pt, Direction(o, AjouterMultiple(outil, origine, 1)));
    } else {
        d.p = SoustraireMultiple(o.Pt, r.Pt, 1);
    }
    if (r.Type != 2 && r.Type != 4) d.A = d.B = 0;
    return d;
}

}  // namespace tarvel
