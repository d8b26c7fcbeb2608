#pragma once
// Our distances against FCL's on a sample robot with its workpiece, every
// checked pair at random poses: the value, the closest points, the ceiling's
// promise, and that distance 0 is contact. Shared by the suite (a few hundred
// poses) and the tool that runs ten thousand.
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ScenesExemples.h"
#include "collision/Distance.h"
#include "collision/DistanceTriangles.h"
#include "kinematics/AidesCinematique.h"

namespace tarvel::essai {

struct AccordDistances {
    double seuil = 0;               // 1e-9 of the robot's reach
    long paires = 0, contacts = 0;  // pairs compared over all poses, those in contact
    double ecartFcl = 0;            // largest |ours - FCL's|
    double ecartPoints = 0;         // largest |distance of the two points - ours|
    double ecartSurMaillage = 0;    // largest distance of a point from its mesh (poses checked so)
    double ecartPlafond = 0;        // largest breach of the ceiling's promise, or of a lower bound's
    long contactsSansZero = 0;      // ContactObjets and distance 0 disagreeing
    std::string pire;               // the worst case against FCL
};

// The distance from p to the mesh placed by `placement`, facet by facet.
inline double DistanceAuMaillage(const Vecteur& p, const ObjetCollision& o, const Repere& placement) {
    double d = HUGE_VAL;
    for (int32_t f = 0; f < o.maillage->NbVertex / 3; ++f) {
        const auto k = static_cast<std::size_t>(3 * f);
        const Triangle t = {Point(placement, o.maillage->Vertex[k]), Point(placement, o.maillage->Vertex[k + 1]),
                            Point(placement, o.maillage->Vertex[k + 2])};
        d = std::min(d, DistanceEntreTriangles({p, p, p}, t).distance);
    }
    return d;
}

// `posesSurMaillage` first poses also have their points checked on the meshes,
// facet by facet.
inline AccordDistances ComparerDistances(SceneExemple& scene, int poses, int posesSurMaillage, unsigned graine) {
    AccordDistances r;
    r.seuil = 1e-9 * Portee(scene.robot);
    std::mt19937 gen(graine);
    std::uniform_real_distribution<double> facteur(0, 2);
    PlacementsRobot travail;
    std::vector<Repere> placements;
    for (int pose = 0; pose < poses; ++pose) {
        scene.PoseAuHasard(gen);
        PlacerObjets(scene.robot, scene.piece, false, travail, placements);
        scene.PlacerFcl(placements);
        for (const PaireObjets& p : scene.paires) {
            const ObjetCollision &a = scene.objets[std::size_t(p.a)], &b = scene.objets[std::size_t(p.b)];
            const Repere &ra = placements[std::size_t(p.a)], &rb = placements[std::size_t(p.b)];
            PointsProches points;
            const double nous = DistanceObjets(a, ra, b, rb, HUGE_VAL, &points);
            const double fcl = scene.DistanceFcl(p);
            ++r.paires;
            Vecteur contact;
            const bool enContact = ContactObjets(a, ra, b, rb, contact);
            r.contacts += enContact;
            r.contactsSansZero += enContact != (nous == 0);
            if (std::fabs(nous - fcl) > r.ecartFcl) {
                r.ecartFcl = std::fabs(nous - fcl);
                std::ostringstream s;
                s << "pose " << pose << " : " << NomObjet(scene.robot, p.a) << " / " << NomObjet(scene.robot, p.b)
                  << ", nous " << nous << ", FCL " << fcl;
                r.pire = s.str();
            }
            r.ecartPoints = std::max(r.ecartPoints, std::fabs(Distance(points.a, points.b) - nous));
            if (pose < posesSurMaillage) {
                r.ecartSurMaillage = std::max(
                    {r.ecartSurMaillage, DistanceAuMaillage(points.a, a, ra), DistanceAuMaillage(points.b, b, rb)});
            }
            // Below the ceiling the distance; at or above it, a value between the two.
            const double plafond = fcl * facteur(gen);
            const double borne = DistanceObjets(a, ra, b, rb, plafond);
            const double breche = borne < plafond ? std::fabs(borne - fcl) : borne - fcl;
            // A lower bound within its factor of the smaller of the two.
            const double f = 1 + 4 * facteur(gen);
            const double minorant = MinorantDistance(a, ra, b, rb, plafond, f);
            const double brecheMinorant = std::max(minorant - fcl, std::min(fcl, plafond) / f - minorant);
            r.ecartPlafond = std::max({r.ecartPlafond, breche, brecheMinorant});
        }
    }
    return r;
}

}  // namespace tarvel::essai
