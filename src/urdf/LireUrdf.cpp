/*
 * Reads URDF text into a urdfdom model and refuses with RefusImport anything the conversion cannot
 * use. The text is checked before parsing: the root must be <robot> and no xacro may remain.
 * Parsing runs with console_bridge errors captured so the first one can go into the message. The
 * model is then checked for joint types and mimic targets, finite positions and sizes, and a tree
 * shape. A refusal after parsing first clears the child lists, which breaks any pointer cycle.
 */
#include "urdf/LireUrdf.h"

#include <console_bridge/console.h>
#include <urdf_parser/urdf_parser.h>

#include <cmath>
#include <set>

#include "base/Conventions.h"
#include "base/Fichiers.h"
#include "geometry/Vecteur.h"
#include "urdf/ChaineUrdf.h"
#include "urdf/RefusImport.h"

namespace tarvel {

namespace {

// Appended to every xacro refusal so that the message gives the command that expands the file.
const char* const kXacro = " : il faut d'abord le développer avec xacro (xacro FICHIER.xacro > FICHIER.urdf)";

// The name of the first element, past the declaration, comments and DOCTYPE.
std::string ElementRacine(const std::string& texte) {
    std::size_t i = 0;
    // Comments are skipped to their end, and any other "<?" or "<!" by one character, so
    // "<?xml?><!-- x --><robot name='a'>" yields "robot". An unclosed comment yields "".
    while ((i = texte.find('<', i)) != std::string::npos) {
        if (texte.compare(i, 4, "<!--") == 0) {
            i = texte.find("-->", i);
            if (i == std::string::npos) return "";
            continue;
        }
        if (texte.compare(i, 2, "<?") == 0 || texte.compare(i, 2, "<!") == 0) {
            ++i;
            continue;
        }
        // The name stops at whitespace, "/" or ">", so "<robot>" and "<robot/>" both give "robot".
        std::size_t fin = texte.find_first_of(" \t\r\n/>", i + 1);
        return texte.substr(i + 1, fin == std::string::npos ? std::string::npos : fin - i - 1);
    }
    return "";
}

void VerifierTexte(const std::string& texte) {
    const std::string racine = ElementRacine(texte);
    if (racine.rfind("xacro:", 0) == 0) throw RefusImport("l'élément racine est <" + racine + ">" + kXacro);
    if (racine != "robot") {
        throw RefusImport("l'élément racine est <" + racine + ">, pas <robot> : ce n'est pas un fichier URDF");
    }
    // Matched anywhere in the text, so "${" inside an attribute is refused too.
    if (texte.find("<xacro:") != std::string::npos || texte.find("${") != std::string::npos) {
        throw RefusImport(std::string("le fichier contient des éléments xacro") + kXacro);
    }
}

// urdfdom tells why it refuses a text only through console_bridge: the
// errors are kept for the message instead of going to the terminal.
class ErreursUrdfdom : public console_bridge::OutputHandler {
public:
    // Installed for the whole lifetime and restored in the destructor; copies are deleted because
    // console_bridge holds this very object.
    ErreursUrdfdom() { console_bridge::useOutputHandler(this); }
    ~ErreursUrdfdom() override { console_bridge::restorePreviousOutputHandler(); }
    ErreursUrdfdom(const ErreursUrdfdom&) = delete;
    ErreursUrdfdom& operator=(const ErreursUrdfdom&) = delete;

    void log(const std::string& texte, console_bridge::LogLevel niveau, const char*, int) override {
        // Only the first message of error level or above is kept; lower levels and later errors
        // are dropped.
        if (niveau >= console_bridge::CONSOLE_BRIDGE_LOG_ERROR && premiere_.empty()) premiere_ = texte;
    }
    const std::string& Premiere() const { return premiere_; }

private:
    std::string premiere_;
};

void VerifierMimique(const urdf::ModelInterface& modele, const urdf::Joint& j) {
    // The only check is that the imitated joint exists.
    if (!j.mimic) return;
    const urdf::JointMimic& m = *j.mimic;
    if (!modele.getJoint(m.joint_name)) {
        throw RefusImport("l'articulation " + j.name + " imite " + m.joint_name + ", qui n'existe pas");
    }
}

void VerifierArticulations(const urdf::ModelInterface& modele) {
    for (const auto& [nom, j] : modele.joints_) {
        if (j->type == urdf::Joint::PLANAR)
            throw RefusImport("l'articulation " + nom + " est plane : non prise en charge");
        if (j->type == urdf::Joint::FLOATING) {
            throw RefusImport("l'articulation " + nom + " est flottante : non prise en charge");
        }
        if (j->type == urdf::Joint::UNKNOWN) throw RefusImport("l'articulation " + nom + " est d'un type inconnu");
        VerifierMimique(modele, *j);
    }
}

// A length in the file, in metres, past which the millimetres of the
// conversion, the view and the sizes of the robot file would overflow.
constexpr double kMetresMax = 1e4;

// NaN fails every comparison: it is refused with the infinities.
bool Admis(double v, double maxi) {
    // NaN fails the comparison and infinity exceeds any finite bound, so both are refused.
    return std::fabs(v) <= maxi;
}

bool Admis(const urdf::Vector3& v, double maxi) {
    return Admis(v.x, maxi) && Admis(v.y, maxi) && Admis(v.z, maxi);
}

bool PoseAdmise(const urdf::Pose& p) {
    const urdf::Rotation& q = p.rotation;
    // The quaternion need not be of unit length; only its squared norm must be nonzero and finite,
    // so (0,0,0,0) is refused.
    const double n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return Admis(p.position, kMetresMax) && n > 0 && n < HUGE_VAL;
}

std::string HorsValeurs(const std::string& quoi) {
    return quoi + " hors des valeurs admises (nombres finis, longueurs d'au plus " + TexteNombre(kMetresMax) + " m)";
}

bool GeometrieAdmise(const urdf::Geometry& g) {
    switch (g.type) {
        case urdf::Geometry::BOX:
            return Admis(static_cast<const urdf::Box&>(g).dim, kMetresMax);
        case urdf::Geometry::CYLINDER: {
            const auto& c = static_cast<const urdf::Cylinder&>(g);
            return Admis(c.radius, kMetresMax) && Admis(c.length, kMetresMax);
        }
        case urdf::Geometry::SPHERE:
            return Admis(static_cast<const urdf::Sphere&>(g).radius, kMetresMax);
        case urdf::Geometry::MESH:
            // A scale only has to be finite, of any size.
            return Admis(static_cast<const urdf::Mesh&>(g).scale, HUGE_VAL);
    }
    // Any other geometry type passes.
    return true;
}

void VerifierGeometrie(const std::string& lien, const urdf::Pose& origine, const urdf::GeometrySharedPtr& g) {
    if (!PoseAdmise(origine)) throw RefusImport(HorsValeurs("le lien " + lien + " a une origine de géométrie"));
    // A visual or collision without geometry has only its origin checked.
    if (g && !GeometrieAdmise(*g)) throw RefusImport(HorsValeurs("le lien " + lien + " a des dimensions"));
}

// Positions, sizes and directions that the conversion can compute with;
// the joint limits are checked where they become degrees or millimetres.
void VerifierNombres(const urdf::ModelInterface& modele) {
    for (const auto& [nom, j] : modele.joints_) {
        if (!PoseAdmise(j->parent_to_joint_origin_transform)) {
            throw RefusImport(HorsValeurs("l'articulation " + nom + " a une origine"));
        }
        const double n = Norme({j->axis.x, j->axis.y, j->axis.z});
        // Only movable joints need a usable axis; a fixed joint with axis (0,0,0) passes.
        if (Mobile(*j) && !(n > 0 && n < HUGE_VAL)) {
            throw RefusImport("l'articulation " + nom + " a un axe sans direction utilisable (" +
                              TexteNombre(j->axis.x) + " " + TexteNombre(j->axis.y) + " " + TexteNombre(j->axis.z) +
                              ")");
        }
    }
    for (const auto& [nom, l] : modele.links_) {
        for (const auto& v : l->visual_array) VerifierGeometrie(nom, v->origin, v->geometry);
        for (const auto& c : l->collision_array) VerifierGeometrie(nom, c->origin, c->geometry);
    }
}

// Every link reached once from the root, every joint on the way.
void VerifierArbre(const urdf::ModelInterface& modele) {
    // A depth-first walk with an explicit stack from the root, where each child link must be new
    // to the set.
    std::set<std::string> atteints{modele.getRoot()->name};
    std::set<std::string> parcourues;
    std::vector<urdf::LinkConstSharedPtr> pile{modele.getRoot()};
    while (!pile.empty()) {
        urdf::LinkConstSharedPtr lien = pile.back();
        pile.pop_back();
        for (const auto& j : lien->child_joints) {
            parcourues.insert(j->name);
            if (!atteints.insert(j->child_link_name).second) {
                throw RefusImport("le lien " + j->child_link_name + " est atteint deux fois (articulation " + j->name +
                                  ") : boucle fermée");
            }
            pile.push_back(modele.getLink(j->child_link_name));
        }
    }
    // A joint never met on the walk does not hang from the root.
    for (const auto& [nom, j] : modele.joints_) {
        if (!parcourues.count(nom)) {
            throw RefusImport("l'articulation " + nom + " n'est pas reliée à la racine " + modele.getRoot()->name +
                              " : boucle fermée");
        }
    }
}

// A loop in the file is a loop of shared pointers between urdfdom's links,
// which would keep them alive past the refusal: the refusal cuts it.
void OublierEnfants(urdf::ModelInterface& modele) {
    for (auto& [nom, lien] : modele.links_) {
        // Done on every link, reached or not, so no cycle of links survives.
        lien->child_links.clear();
        lien->child_joints.clear();
    }
}

}  // namespace

urdf::ModelInterfaceSharedPtr LireModeleUrdf(const std::string& texte) {
    VerifierTexte(texte);
    urdf::ModelInterfaceSharedPtr modele;
    {
        // Scoped so that the handler is restored before the model checks run.
        ErreursUrdfdom erreurs;
        modele = urdf::parseURDF(texte);
        // A missing model or root is refused, with urdfdom's first error added when there was one.
        if (!modele || !modele->getRoot()) {
            throw RefusImport("fichier URDF illisible" +
                              (erreurs.Premiere().empty() ? std::string() : " : " + erreurs.Premiere()));
        }
    }
    try {
        VerifierArticulations(*modele);
        VerifierNombres(*modele);
        VerifierArbre(*modele);
    } catch (const RefusImport&) {
        OublierEnfants(*modele);
        throw;
    }
    return modele;
}

urdf::ModelInterfaceSharedPtr LireFichierUrdf(const std::string& chemin) {
    // An unreadable file is refused with its path; readable text gets every check of
    // LireModeleUrdf.
    std::optional<std::string> texte = LireFichier(chemin);
    if (!texte) throw RefusImport("fichier illisible : " + chemin);
    return LireModeleUrdf(*texte);
}

}  // namespace tarvel
