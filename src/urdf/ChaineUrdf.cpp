#include "urdf/ChaineUrdf.h"

#include <algorithm>
#include <iterator>

#include "urdf/RefusImport.h"

namespace tarvel {

namespace {

// The links from the root down to `nom`, both included.
std::vector<std::string> Ascendance(const urdf::ModelInterface& modele, const std::string& nom) {
    std::vector<std::string> liens;
    for (urdf::LinkConstSharedPtr l = modele.getLink(nom); l; l = l->getParent()) liens.push_back(l->name);
    std::reverse(liens.begin(), liens.end());
    return liens;
}

bool Contient(const std::vector<std::string>& liens, const std::string& nom) {
    return std::find(liens.begin(), liens.end(), nom) != liens.end();
}

std::vector<PaireMachoires> PairesPossibles(const urdf::ModelInterface& modele) {
    std::vector<PaireMachoires> paires;
    for (const auto& [nom, mime] : modele.joints_) {
        if (!mime->mimic || !Mobile(*mime)) continue;
        urdf::JointConstSharedPtr maitre = modele.getJoint(mime->mimic->joint_name);
        if (!Mobile(*maitre)) continue;
        // Neither moves the other: each is off the other's path from the root.
        if (Contient(Ascendance(modele, mime->parent_link_name), maitre->child_link_name) ||
            Contient(Ascendance(modele, maitre->parent_link_name), mime->child_link_name)) {
            continue;
        }
        paires.push_back({maitre, mime, mime->mimic->multiplier});
    }
    return paires;
}

std::vector<std::string> Feuilles(const urdf::ModelInterface& modele) {
    std::vector<std::string> feuilles;
    for (const auto& [nom, lien] : modele.links_) {
        if (lien->child_joints.empty()) feuilles.push_back(nom);
    }
    return feuilles;
}

bool SousMachoire(const urdf::ModelInterface& modele, const std::string& feuille,
                  const std::vector<PaireMachoires>& paires) {
    const std::vector<std::string> chemin = Ascendance(modele, feuille);
    return std::any_of(paires.begin(), paires.end(), [&](const PaireMachoires& p) {
        return Contient(chemin, p.maitre->child_link_name) || Contient(chemin, p.mime->child_link_name);
    });
}

// The last link common to both paths from the root.
std::string Embranchement(const urdf::ModelInterface& modele, const PaireMachoires& p) {
    const std::vector<std::string> a = Ascendance(modele, p.maitre->parent_link_name);
    const std::vector<std::string> b = Ascendance(modele, p.mime->parent_link_name);
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return a[n - 1];
}

bool Independante(const urdf::Joint& j) {
    return Mobile(j) && !j.mimic;
}

// A leaf that only moves with others: no independent axis leads to it from
// the root (a frame fixed beside the base), or the branch it ends, from the
// last fork above it, moves only by imitating joints elsewhere (a balancing
// cylinder). As the chain's end it would add no axis of its own.
bool Passive(const urdf::ModelInterface& modele, const std::string& feuille) {
    bool imitee = false, independante = false;
    bool dansBranche = true;
    for (urdf::LinkConstSharedPtr l = modele.getLink(feuille); l->parent_joint; l = l->getParent()) {
        const urdf::Joint& j = *l->parent_joint;
        if (Independante(j)) {
            if (dansBranche) return false;
            independante = true;
        }
        if (dansBranche && j.mimic && Mobile(j)) imitee = true;
        if (l->getParent()->child_joints.size() > 1) dansBranche = false;
    }
    return imitee || !independante;
}

// An independent movable joint below the joint.
bool MeneAUnAxe(const urdf::ModelInterface& modele, const urdf::Joint& j) {
    std::vector<urdf::LinkConstSharedPtr> pile{modele.getLink(j.child_link_name)};
    while (!pile.empty()) {
        const urdf::LinkConstSharedPtr l = pile.back();
        pile.pop_back();
        for (const auto& enfant : l->child_joints) {
            if (Independante(*enfant)) return true;
            pile.push_back(modele.getLink(enfant->child_link_name));
        }
    }
    return false;
}

// A pair that may be jaws at the end of the arm: no independent movable
// joint below either jaw, nor between either and the link where their
// branches part. An axis of the arm imitated on a side branch (a balancing
// cylinder) is no such pair, and the leaves beyond it stay possible tips.
bool AuBout(const urdf::ModelInterface& modele, const PaireMachoires& p) {
    const std::string fourche = Embranchement(modele, p);
    for (const urdf::JointConstSharedPtr& j : {p.maitre, p.mime}) {
        if (MeneAUnAxe(modele, *j)) return false;
        for (urdf::LinkConstSharedPtr l = modele.getLink(j->parent_link_name); l->name != fourche; l = l->getParent()) {
            if (Independante(*l->parent_joint)) return false;
        }
    }
    return true;
}

std::vector<std::string> Pointes(const urdf::ModelInterface& modele, const std::vector<PaireMachoires>& toutes) {
    std::vector<PaireMachoires> paires;
    std::copy_if(toutes.begin(), toutes.end(), std::back_inserter(paires),
                 [&](const PaireMachoires& p) { return AuBout(modele, p); });
    std::vector<std::string> feuilles, passives;
    for (const std::string& f : Feuilles(modele)) {
        if (SousMachoire(modele, f, paires)) continue;
        (Passive(modele, f) ? passives : feuilles).push_back(f);
    }
    if (feuilles.empty() && !paires.empty()) feuilles.push_back(Embranchement(modele, paires.front()));
    // With nothing else left, the passive leaves are offered after all: the
    // chain to them is then refused for what it lacks.
    return feuilles.empty() ? passives : feuilles;
}

std::string PointeSeule(const urdf::ModelInterface& modele, const std::vector<PaireMachoires>& paires) {
    const std::vector<std::string> feuilles = Pointes(modele, paires);
    if (feuilles.size() == 1) return feuilles.front();
    std::string liste;
    for (const std::string& f : feuilles) liste += (liste.empty() ? "" : ", ") + f;
    throw RefusImport("plusieurs bouts de chaîne possibles (" + liste + ") : choisir le bout avec --pointe LIEN");
}

}  // namespace

std::vector<std::string> PointesPossibles(const urdf::ModelInterface& modele) {
    return Pointes(modele, PairesPossibles(modele));
}

ChaineUrdf ChoisirChaine(const urdf::ModelInterface& modele, const std::string& pointe) {
    ChaineUrdf c;
    c.paires = PairesPossibles(modele);
    if (!pointe.empty() && !modele.getLink(pointe)) throw RefusImport("le lien " + pointe + " n'existe pas");
    c.pointe = pointe.empty() ? PointeSeule(modele, c.paires) : pointe;
    for (urdf::LinkConstSharedPtr l = modele.getLink(c.pointe); l->parent_joint; l = l->getParent()) {
        c.articulations.push_back(l->parent_joint);
    }
    std::reverse(c.articulations.begin(), c.articulations.end());
    return c;
}

}  // namespace tarvel
