#pragma once
// A sample robot with its meshes and its workpiece at its place, ready for
// the collision query and for FCL: the same triangles, the same transforms.
#include <fcl/geometry/bvh/BVH_model.h>
#include <fcl/narrowphase/collision.h>
#include <fcl/narrowphase/collision_object.h>
#include <fcl/narrowphase/distance.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/SortieLog.h"
#include "robot/LireMaillage.h"
#include "collision/Paires.h"
#include "kinematics/PlacementsMonde.h"
#include "mesh/LireSTL.h"
#include "robot/LireFichierRobot.h"

namespace tarvel::essai {

class SortieMuette : public SortieLog {
public:
    void EcrireLog(const std::string&, int16_t) override {}
    void EffacerLog() override {}
    void MessageErreur(const std::string&, const std::string&) override {}
    void Voyant(int16_t, bool) override {}
};

// The mesh's triangles under FCL's hierarchy of the volumes given.
template <typename Volume = fcl::OBBRSSd>
std::shared_ptr<fcl::BVHModel<Volume>> ModeleFcl(const Maillage& m) {
    auto modele = std::make_shared<fcl::BVHModel<Volume>>();
    std::vector<fcl::Vector3d> points;
    std::vector<fcl::Triangle> triangles;
    for (int32_t i = 0; i < m.NbVertex; ++i) {
        const Vecteur& v = m.Vertex[static_cast<std::size_t>(i)];
        points.emplace_back(v.x, v.y, v.z);
    }
    for (int32_t f = 0; f < m.NbVertex / 3; ++f) triangles.emplace_back(3 * f, 3 * f + 1, 3 * f + 2);
    modele->beginModel();
    modele->addSubModel(points, triangles);
    modele->endModel();
    return modele;
}

inline fcl::Transform3d TransformeeFcl(const Repere& r) {
    fcl::Transform3d t = fcl::Transform3d::Identity();
    t.linear() << r.Vx.x, r.Vy.x, r.Vz.x, r.Vx.y, r.Vy.y, r.Vz.y, r.Vx.z, r.Vy.z, r.Vz.z;
    t.translation() << r.Pt.x, r.Pt.y, r.Pt.z;
    return t;
}

struct SceneExemple {
    Robot robot;
    Element piece;
    std::vector<Hierarchie> hierarchies;
    Hierarchie hierarchiePiece;
    std::vector<ObjetCollision> objets;
    std::vector<PaireObjets> paires;  // the element pairs to check, then each element with the workpiece
    std::vector<std::shared_ptr<fcl::CollisionObjectd>> fcl;  // one per object, null without facets

    // The robot file of data/Robot_def and a workpiece of data/Pieces, where
    // the program loads it: at the robot's Position_Piece, turned about the
    // base element's vector (z when it has none).
    SceneExemple(const std::string& fichierRobot, const std::string& fichierPiece, bool avecFcl) {
        const std::string donnees = TARVEL_DONNEES;
        SortieMuette muet;
        robot = LireDefinitionRobot(donnees + "/Robot_def/" + fichierRobot, Robot{}).robot;
        for (Element& e : robot.Elements) {
            if (!e.Fichier.empty()) LireMaillage(e, donnees + "/Robot_def/" + e.Fichier, 0, muet);
        }
        LireMaillage(piece, donnees + "/Pieces/" + fichierPiece, 0, muet);
        piece.Type_axe = AxeCalcule;
        piece.Origine = robot.Position_Piece;
        piece.vecteur = robot.Elements[0].vecteur;
        if (Norme(piece.vecteur) == 0) piece.vecteur = {0, 0, 1};
        hierarchies = ConstruireHierarchies(robot);
        hierarchiePiece = ConstruireHierarchie(*piece.maillage);
        objets = ObjetsCollision(robot, hierarchies, piece, hierarchiePiece);
        paires = ChoisirPaires(robot, hierarchies).controlees;
        const std::vector<PaireObjets> avecPiece = PairesPiece(robot);
        paires.insert(paires.end(), avecPiece.begin(), avecPiece.end());
        if (!avecFcl) return;
        for (const ObjetCollision& o : objets) {
            fcl.push_back(o.maillage->NbVertex > 0
                              ? std::make_shared<fcl::CollisionObjectd>(ModeleFcl(*o.maillage))
                              : nullptr);
        }
    }

    // Axes 1 to NB_axe drawn uniformly within their limits.
    void PoseAuHasard(std::mt19937& gen) {
        for (int k = 1; k <= robot.NB_axe; ++k) {
            Element& e = robot.Elt(k);
            e.Valeur = std::uniform_real_distribution<double>(e.Mini_axe, e.Maxi_axe)(gen);
        }
    }

    void PlacerFcl(const std::vector<Repere>& placements) {
        for (std::size_t i = 0; i < fcl.size(); ++i) {
            if (fcl[i]) fcl[i]->setTransform(TransformeeFcl(placements[i]));
        }
    }

    bool CollisionFcl(const PaireObjets& p) const {
        fcl::CollisionRequestd requete;
        fcl::CollisionResultd resultat;
        fcl::collide(fcl[std::size_t(p.a)].get(), fcl[std::size_t(p.b)].get(), requete, resultat);
        return resultat.isCollision();
    }

    double DistanceFcl(const PaireObjets& p) const {
        fcl::DistanceRequestd requete;
        fcl::DistanceResultd resultat;
        fcl::distance(fcl[std::size_t(p.a)].get(), fcl[std::size_t(p.b)].get(), requete, resultat);
        return resultat.min_distance;
    }
};

}  // namespace tarvel::essai
