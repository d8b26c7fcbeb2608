#pragma once
// The chain an imported robot follows: from the root link to the tip, and the
// pairs of joints that may be a gripper's jaws.
#include <urdf_model/model.h>

#include <string>
#include <vector>

namespace tarvel {

// Two movable joints on separate branches, one imitating the other.
struct PaireMachoires {
    urdf::JointConstSharedPtr maitre;
    urdf::JointConstSharedPtr mime;
    double multiplicateur = 1;  // +1 or -1
};

struct ChaineUrdf {
    std::string pointe;                                    // the tip link
    std::vector<urdf::JointConstSharedPtr> articulations;  // root to tip, fixed joints included
    std::vector<PaireMachoires> paires;                    // possible jaws, in the order of the file's joints
};

inline bool Mobile(const urdf::Joint& j) {
    return j.type == urdf::Joint::REVOLUTE || j.type == urdf::Joint::CONTINUOUS || j.type == urdf::Joint::PRISMATIC;
}

// The links that may end the chain: the leaves, less those under a pair of
// jaws (with no independent movable joint below either jaw) and those that
// only move with others (no independent movable joint leads to them from the
// root, or their branch moves only by imitation); with no other leaf, the
// link where the jaws' branches part.
std::vector<std::string> PointesPossibles(const urdf::ModelInterface& modele);

// The tip is `pointe` when given, otherwise the single possible one
// (PointesPossibles). Refused (RefusImport): an unknown link, several
// possible leaves (the message names them).
ChaineUrdf ChoisirChaine(const urdf::ModelInterface& modele, const std::string& pointe);

}  // namespace tarvel
