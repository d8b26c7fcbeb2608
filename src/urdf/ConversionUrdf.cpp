#include "urdf/ConversionUrdf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <numbers>
#include <optional>
#include <set>

#include "base/Conventions.h"
#include "mesh/Triangles.h"
#include "urdf/Absolu.h"
#include "urdf/ArticulationFigee.h"
#include "urdf/ChaineUrdf.h"
#include "urdf/LireUrdf.h"
#include "urdf/MaillageUrdf.h"
#include "urdf/PoseUrdf.h"
#include "urdf/RefusImport.h"
#include "urdf/VueImport.h"

namespace tarvel {

namespace {

constexpr double kDegresParRadian = 180 / std::numbers::pi;
// The robot file holds whole degrees and millimetres: a limit this close to
// one is the one the file means (2.9668 rad, 169.985 degrees, for 170), any
// other is rounded inwards.
constexpr double kToleranceLimite = 0.05;
// A rotary axis this close to a base axis is taken as that axis.
constexpr double kToleranceAxe = 1e-9;
// A vertex farther than this from its link's frame (10 km) is refused.
constexpr double kSommetMax = 1e7;
constexpr int kMachoire1 = 7;  // the first jaw; the second is element 8
constexpr CouleurRGB kGris{160, 160, 160};

bool Rotatif(const urdf::Joint& j) {
    return j.type == urdf::Joint::REVOLUTE || j.type == urdf::Joint::CONTINUOUS;
}

// +-1 along one base axis, or nothing.
std::optional<Vecteur> AxeDeBase(const Vecteur& v) {
    const double c[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(std::fabs(c[k]) - 1) > kToleranceAxe) continue;
        if (std::fabs(c[(k + 1) % 3]) > kToleranceAxe || std::fabs(c[(k + 2) % 3]) > kToleranceAxe) continue;
        double s[3] = {0, 0, 0};
        s[k] = c[k] > 0 ? 1 : -1;
        return Vecteur{s[0], s[1], s[2]};
    }
    return std::nullopt;
}

// Components of a direction, or of an offset in millimetres, that are only
// rounding noise become zero.
Vecteur SansBruit(Vecteur v) {
    for (double* c : {&v.x, &v.y, &v.z}) {
        if (std::fabs(*c) < 1e-11) *c = 0;
    }
    return v;
}

// Robot-file units per URDF unit of the joint: degrees per radian or
// millimetres per metre.
double Unite(const urdf::Joint& j) {
    return Rotatif(j) ? kDegresParRadian : kMillimetresParMetre;
}

// A rotary axis along x, y or z of the base is stored exactly so, so that the
// closed-form turns apply; any other keeps its unit direction.
Vecteur DirectionRotative(const Vecteur& axe) {
    return AxeDeBase(axe).value_or(SansBruit(axe));
}

struct Limites {
    int32_t mini = 0, maxi = 0;
};

Limites LimitesAxe(const urdf::Joint& j) {
    if (j.type == urdf::Joint::CONTINUOUS) return {-360, 360};
    const double k = Unite(j);
    const double bas = j.limits ? j.limits->lower * k : 0, haut = j.limits ? j.limits->upper * k : 0;
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    if (!(std::fabs(bas) <= kMax && std::fabs(haut) <= kMax)) {
        const char* unite = Rotatif(j) ? " rad" : " m";
        throw RefusImport("les limites de l'articulation " + j.name + " (" + TexteNombre(j.limits->lower) + unite +
                          " à " + TexteNombre(j.limits->upper) + unite + ") sortent des valeurs admises (au plus " +
                          TexteNombre(kMax) + (Rotatif(j) ? " degrés" : " mm") + " en valeur absolue)");
    }
    const Limites l{VersInt32(std::ceil(bas - kToleranceLimite)), VersInt32(std::floor(haut + kToleranceLimite))};
    if (l.mini > l.maxi) {
        throw RefusImport("les limites de l'articulation " + j.name + " (" + TexteNombre(bas) + " à " +
                          TexteNombre(haut) + ") ne contiennent aucune valeur entière");
    }
    return l;
}

// The joint's <limit velocity>, in degrees or millimetres per second; where
// the description gives none, the figures of a mid-size arm.
double VitesseAxe(const urdf::Joint& j) {
    const bool rotatif = Rotatif(j);
    if (j.limits && j.limits->velocity > 0 && std::isfinite(j.limits->velocity)) {
        return j.limits->velocity * Unite(j);
    }
    return rotatif ? kVitesseRotatif : kVitesseLineaire;
}

int32_t Emballer(double c) {
    return static_cast<int32_t>(std::lround((c > 0 ? std::min(c, 1.0) : 0.0) * 255));
}

// What each element gathers while the links are handed out.
struct Plan {
    Element element;
    Vecteur point;  // the element's frame at the zero pose: a translation to this point
    Triangles triangles;
    std::optional<CouleurRGB> couleur;
    bool bouche = false;  // a filler up to the jaws: no link, no mesh by design
    int porteur = -1;     // a side element: the chain element it is drawn after
};

class Conversion {
public:
    Conversion(const urdf::ModelInterface& modele, const SourceMaillages& maillages, const OptionsImport& options)
        : modele_(modele), maillages_(maillages), options_(options), chaine_(ChoisirChaine(modele, options.pointe)) {}

    RobotImporte Convertir() {
        PosesZero();
        Axes();
        Pince();
        Outil();
        Suiveurs();
        Figer();
        Distribuer();
        Placer();
        Maillages();
        return Resultat();
    }

private:
    void PosesZero() {
        zero_[modele_.getRoot()->name] = RepereIdentite;
        for (const urdf::LinkConstSharedPtr& l : OrdreLargeur()) {
            for (const auto& j : l->child_joints) {
                Repere& r = zero_[j->child_link_name];
                r = Composer(zero_[l->name], RepereDePose(j->parent_to_joint_origin_transform));
                const auto figee = figees_.find(j->name);
                if (figee != figees_.end() && figee->second != 0)
                    r = Composer(r, MouvementArticulation(*j, figee->second));
            }
        }
    }

    // The links, parents before children.
    std::vector<urdf::LinkConstSharedPtr> OrdreLargeur() const {
        std::vector<urdf::LinkConstSharedPtr> ordre{modele_.getRoot()};
        for (std::size_t i = 0; i < ordre.size(); ++i) {
            for (const auto& j : ordre[i]->child_joints) ordre.push_back(modele_.getLink(j->child_link_name));
        }
        return ordre;
    }

    Vecteur AxeZero(const urdf::Joint& j) {
        const Vecteur a = {j.axis.x, j.axis.y, j.axis.z};
        return Unitaire(Direction(zero_[j.child_link_name], a));
    }

    void Axes() {
        Nouveau(modele_.getRoot()->name, {});
        const auto& articulations = chaine_.articulations;
        std::size_t derniere = articulations.size();
        for (std::size_t i = 0; i < articulations.size(); ++i) {
            if (Mobile(*articulations[i])) derniere = i;
        }
        if (derniere == articulations.size()) {
            throw RefusImport("aucune articulation mobile entre " + modele_.getRoot()->name + " et " + chaine_.pointe);
        }
        for (std::size_t i = 0; i < articulations.size(); ++i) {
            const urdf::Joint& j = *articulations[i];
            enChaine_.insert(j.name);
            if (i > derniere) {
                liensOutil_.push_back(j.child_link_name);
            } else if (Mobile(j)) {
                Axe(j);
            } else {
                Attribuer(j.child_link_name, Dernier());
            }
        }
        nbAxes_ = Dernier();
        for (std::size_t i = derniere; i < articulations.size(); ++i)
            rigides_.insert(articulations[i]->child_link_name);
    }

    int Dernier() const { return static_cast<int>(plans_.size()) - 1; }

    void Nouveau(const std::string& lien, Element e) {
        e.Nom = lien;
        plans_.push_back(Plan{std::move(e), zero_[lien].Pt, {}, std::nullopt});
        Attribuer(lien, Dernier());
    }

    void Attribuer(const std::string& lien, int element) { r_.elementDuLien[lien] = element; }

    void Axe(const urdf::Joint& j) {
        if (Dernier() + 1 > kAxesMax) {
            throw RefusImport("l'articulation " + j.name + " serait le 8e axe : au plus 7 axes");
        }
        Element e;
        const Vecteur axe = AxeZero(j);
        e.vecteur = Rotatif(j) ? DirectionRotative(axe) : SansBruit(axe);
        e.Type_axe = Rotatif(j) ? AxeRotatif : AxeLineaire;
        if (j.mimic) Calcule(j, e);
        const Limites l = LimitesAxe(j);
        e.Mini_axe = l.mini;
        e.Maxi_axe = l.maxi;
        e.Vitesse_axe = VitesseAxe(j);
        e.Acceleration_axe = Rotatif(j) ? kAccelerationRotatif : kAccelerationLineaire;
        e.Valeur_Base = std::clamp(0, l.mini, l.maxi);
        e.Valeur = e.Valeur_Base;
        Nouveau(j.child_link_name, std::move(e));
    }

    // A chain joint that imitates an earlier axis of the chain: an axis whose
    // value the elements compute.
    void Calcule(const urdf::Joint& j, Element& e) {
        const std::string& maitre = j.mimic->joint_name;
        auto k = std::find_if(plans_.begin(), plans_.end(),
                              [&](const Plan& p) { return p.element.Nom == LienEnfant(maitre); });
        if (k == plans_.end() || !enChaine_.count(maitre)) {
            throw RefusImport("l'articulation " + j.name + " imite " + maitre +
                              ", qui n'est pas un axe de la chaîne placé avant elle");
        }
        if (!Rotatif(j) || !Rotatif(*modele_.getJoint(maitre))) {
            throw RefusImport("l'articulation " + j.name + " imite " + maitre +
                              " : un axe calculé ne suit qu'un axe rotatif et doit être rotatif");
        }
        // The entries carry the multiplier's sign, the factor its size, so
        // that a mimic by +-1 is written as it always was.
        const double f = j.mimic->multiplier, signe = f < 0 ? -1 : 1;
        const int indice = static_cast<int>(k - plans_.begin());
        const Element& m = k->element;
        e.Type_axe = AxeCalcule;
        e.CalculAxe = {0.0f};
        if (m.Type_axe == AxeCalcule) {
            for (std::size_t c = 1; c < m.CalculAxe.size(); ++c)
                e.CalculAxe.push_back(static_cast<float>(signe * m.CalculAxe[c]));
            e.Facteur_calcul = std::fabs(f) * m.Facteur_calcul;
            e.Decalage_calcul = f * m.Decalage_calcul;
        } else {
            e.CalculAxe.push_back(static_cast<float>(signe * indice));
            e.Facteur_calcul = std::fabs(f);
        }
        e.Decalage_calcul += j.mimic->offset * Unite(j);
    }

    std::string LienEnfant(const std::string& articulation) const {
        return modele_.getJoint(articulation)->child_link_name;
    }

    // The chain link that a branch link hangs from, when only fixed joints
    // lie between them.
    std::optional<std::string> AttacheRigide(const std::string& lien) const {
        for (urdf::LinkConstSharedPtr l = modele_.getLink(lien); l; l = l->getParent()) {
            if (r_.elementDuLien.count(l->name) || std::count(liensOutil_.begin(), liensOutil_.end(), l->name)) {
                return l->name;
            }
            if (l->parent_joint && l->parent_joint->type != urdf::Joint::FIXED) return std::nullopt;
        }
        return std::nullopt;
    }

    // The second jaw turns by the multiplier times the first's value; an
    // offset has no place in the robot file's jaws.
    bool PinceValide(const PaireMachoires& p) const {
        if (enChaine_.count(p.maitre->name) || enChaine_.count(p.mime->name)) return false;
        if (p.mime->mimic->offset != 0) return false;
        if (Rotatif(*p.maitre) != Rotatif(*p.mime)) return false;
        for (const auto& j : {p.maitre, p.mime}) {
            std::optional<std::string> a = AttacheRigide(j->parent_link_name);
            if (!a || !rigides_.count(*a)) return false;
        }
        return true;
    }

    void Pince() {
        for (const PaireMachoires& p : chaine_.paires) {
            if (!PinceValide(p)) continue;
            if (nbAxes_ > kMachoire1 - 1) {
                r_.notes.push_back("pas de pince possible avec " + std::to_string(nbAxes_) +
                                   " axes : " + p.maitre->name + " et " + p.mime->name + " sont figées");
                return;
            }
            pince_ = p;
            for (int i = nbAxes_ + 1; i < kMachoire1; ++i) {
                Element e;
                e.Nom = "Vide " + std::to_string(i);
                plans_.push_back(Plan{std::move(e), {}, {}, std::nullopt, true});
            }
            Machoire(*p.maitre, 1);
            Machoire(*p.mime, p.multiplicateur);
            return;
        }
    }

    void Machoire(const urdf::Joint& j, double multiplicateur) {
        Element e;
        const Vecteur axe = SansBruit(AxeZero(j));
        e.vecteur = {multiplicateur * axe.x, multiplicateur * axe.y, multiplicateur * axe.z};
        e.Type_axe = Rotatif(j) ? AxeRotatifSeul : AxeLineaireSeul;
        const Limites l = LimitesAxe(*pince_->maitre);
        e.Mini_axe = l.mini;
        e.Maxi_axe = l.maxi;
        e.Valeur_Base = std::clamp(0, l.mini, l.maxi);
        e.Valeur = e.Valeur_Base;
        Nouveau(j.child_link_name, std::move(e));
    }

    // The movable joints that no element takes stay at their value at rest
    // (ValeurFigee), and the links below them where that leaves them.
    void Figer() {
        std::set<std::string> noms;
        for (const auto& [nom, j] : modele_.joints_) {
            if (Mobile(*j) && !r_.elementDuLien.count(j->child_link_name)) noms.insert(nom);
        }
        for (const std::string& nom : noms) {
            const urdf::Joint& j = *modele_.getJoint(nom);
            const double v = ValeurFigee(modele_, j, noms);
            if (!(std::fabs(EnUnites(j, v)) <= kSommetMax)) {
                throw RefusImport("l'articulation " + nom + ", hors de la chaîne, serait figée à " + TexteFigee(j, v) +
                                  " : hors des valeurs admises (au plus " + TexteNombre(kSommetMax) +
                                  (Rotatif(j) ? " degrés" : " mm") + " en valeur absolue)");
            }
            figees_[nom] = v;
        }
        PosesZero();
    }

    static double EnUnites(const urdf::Joint& j, double v) { return v * Unite(j); }

    static std::string TexteFigee(const urdf::Joint& j, double v) {
        return v == 0 ? "zéro" : TexteNombre(EnUnites(j, v)) + (Rotatif(j) ? " degrés" : " mm");
    }

    // The tool takes the chain's links after the last axis.
    void Outil() {
        Element outil;
        outil.Nom = "Outil";
        plans_.push_back(Plan{std::move(outil), zero_[chaine_.pointe].Pt, {}, std::nullopt});
        outil_ = Dernier();
        for (const std::string& l : liensOutil_) Attribuer(l, outil_);
    }

    // A rotary joint off the chain that imitates an axis, on a link fixed to
    // an axis's element (a balancing cylinder), becomes an element of its own
    // drawn after that axis's, turning with the axis by the mimic's
    // multiplier and offset; one such element per axis.
    void Suiveurs() {
        for (const urdf::LinkConstSharedPtr& l : OrdreLargeur()) {
            const urdf::JointConstSharedPtr& j = l->parent_joint;
            if (!j || !j->mimic || !Rotatif(*j) || enChaine_.count(j->name) || r_.elementDuLien.count(l->name))
                continue;
            const std::optional<int> maitre = AxeMaitre(*j);
            const std::optional<std::string> attache = AttacheRigide(j->parent_link_name);
            if (!maitre || !attache) continue;
            const int porteur = r_.elementDuLien.at(*attache);
            Element& p = plans_[static_cast<std::size_t>(porteur)].element;
            if (porteur > nbAxes_ || p.Element_Associe != 0) continue;
            p.Element_Associe = static_cast<int16_t>(plans_.size());
            Suiveur(*j, *maitre, porteur);
        }
    }

    // The axis element whose joint j imitates, if it is one.
    std::optional<int> AxeMaitre(const urdf::Joint& j) const {
        const auto m = r_.elementDuLien.find(LienEnfant(j.mimic->joint_name));
        if (!enChaine_.count(j.mimic->joint_name) || m == r_.elementDuLien.end() || m->second < 1 ||
            m->second > nbAxes_)
            return std::nullopt;
        return m->second;
    }

    void Suiveur(const urdf::Joint& j, int maitre, int porteur) {
        Element e;
        e.Type_axe = AxeRotatifSeul;
        e.vecteur = DirectionRotative(AxeZero(j));
        e.Equivalence_Axe = static_cast<int16_t>(maitre);
        e.Facteur_calcul = j.mimic->multiplier * (Unite(j) / Unite(*modele_.getJoint(j.mimic->joint_name)));
        e.Decalage_calcul = j.mimic->offset * Unite(j);
        const Limites l = LimitesAxe(j);
        e.Mini_axe = l.mini;
        e.Maxi_axe = l.maxi;
        Nouveau(j.child_link_name, std::move(e));
        plans_.back().porteur = porteur;
        r_.notes.push_back("articulation " + j.name + " hors de la chaîne : élément " + std::to_string(Dernier()) +
                           ", qui suit l'axe " + std::to_string(maitre) + " (" + j.mimic->joint_name + ")");
    }

    // Every link not yet handed out joins the element of the link it hangs
    // from.
    void Distribuer() {
        for (const urdf::LinkConstSharedPtr& l : OrdreLargeur()) {
            if (r_.elementDuLien.count(l->name)) continue;
            const urdf::Joint& j = *l->parent_joint;
            const int e = r_.elementDuLien.at(j.parent_link_name);
            Attribuer(l->name, e);
            if (Mobile(j)) {
                r_.notes.push_back("articulation " + j.name + " hors de la chaîne : figée à " +
                                   TexteFigee(j, figees_.at(j.name)) + " dans l'élément " + std::to_string(e) + " (" +
                                   plans_[static_cast<std::size_t>(e)].element.Nom + ")");
            } else if (enChaineLien(j.parent_link_name)) {
                r_.notes.push_back("branche " + l->name + " fusionnée dans l'élément " + std::to_string(e) + " (" +
                                   plans_[static_cast<std::size_t>(e)].element.Nom + ")");
            }
        }
    }

    bool enChaineLien(const std::string& lien) const {
        if (lien == modele_.getRoot()->name) return true;
        const urdf::LinkConstSharedPtr l = modele_.getLink(lien);
        return l->parent_joint && enChaine_.count(l->parent_joint->name);
    }

    // Origins: each axis's point less the previous axis's. After the last
    // axis, nothing the chain walks leaves a frame of its own: the fillers,
    // a sliding jaw (its frame kept at the last axis's point) and a turning
    // jaw (which leaves nothing behind it) all start from the last axis's
    // point, and so does the tool. A side element starts from the point of
    // the axis it is drawn after.
    void Placer() {
        const Vecteur pointAxes = plans_[static_cast<std::size_t>(nbAxes_)].point;
        for (std::size_t i = 1; i < plans_.size(); ++i) {
            Plan& p = plans_[i];
            if (p.porteur >= 0) {
                p.element.Origine =
                    SansBruit(DifferenceVecteurs(p.point, plans_[static_cast<std::size_t>(p.porteur)].point));
                continue;
            }
            if (static_cast<int>(i) <= nbAxes_) {
                p.element.Origine = SansBruit(DifferenceVecteurs(p.point, plans_[i - 1].point));
                continue;
            }
            if (p.element.Type_axe != AxeRotatifSeul && static_cast<int>(i) < outil_) p.point = pointAxes;
            p.element.Origine = SansBruit(DifferenceVecteurs(p.point, pointAxes));
        }
    }

    void Maillages() {
        for (const urdf::LinkConstSharedPtr& l : OrdreLargeur()) {
            Plan& p = plans_[static_cast<std::size_t>(r_.elementDuLien.at(l->name))];
            const bool visuel = !l->visual_array.empty();
            const std::size_t n = visuel ? l->visual_array.size() : l->collision_array.size();
            for (std::size_t k = 0; k < n; ++k) {
                const urdf::GeometrySharedPtr& g =
                    visuel ? l->visual_array[k]->geometry : l->collision_array[k]->geometry;
                const urdf::Pose& pose = visuel ? l->visual_array[k]->origin : l->collision_array[k]->origin;
                if (!g) continue;
                Ajouter(p, *l, *g, pose);
                if (visuel && !p.couleur && l->visual_array[k]->material) {
                    const urdf::Color& c = l->visual_array[k]->material->color;
                    p.couleur = CouleurRGB{Emballer(c.r), Emballer(c.g), Emballer(c.b)};
                }
            }
        }
    }

    void Ajouter(Plan& p, const urdf::Link& l, const urdf::Geometry& g, const urdf::Pose& pose) {
        Triangles t;
        if (g.type == urdf::Geometry::MESH) {
            const auto& m = static_cast<const urdf::Mesh&>(g);
            const std::optional<Triangles> lu = maillages_(m.filename);
            if (!lu) {
                throw RefusImport("maillage introuvable pour le lien " + l.name + " : " + m.filename +
                                  " (donner le dossier du paquet : --paquets, ou « Dossiers des paquets » "
                                  "dans la fenêtre d'import)");
            }
            t = MettreALEchelle(*lu, m.scale);
        } else {
            t = TrianglesPrimitive(g);
        }
        VerifierSommets(l, t);
        const Repere place = Composer(zero_[l.name], RepereDePose(pose));
        for (const Vecteur& v : t) p.triangles.push_back(DifferenceVecteurs(Point(place, v), p.point));
    }

    // A mesh may hold NaN or, scaled, reach past what the robot file and
    // the view can hold.
    static void VerifierSommets(const urdf::Link& l, const Triangles& t) {
        for (const Vecteur& v : t) {
            if (!(std::fabs(v.x) <= kSommetMax && std::fabs(v.y) <= kSommetMax && std::fabs(v.z) <= kSommetMax)) {
                throw RefusImport("le lien " + l.name + " a un sommet hors des valeurs admises (" + TexteNombre(v.x) +
                                  " " + TexteNombre(v.y) + " " + TexteNombre(v.z) + " mm ; nombres finis, au plus " +
                                  TexteNombre(kSommetMax) + " mm)");
            }
        }
    }

    RobotImporte Resultat() {
        std::string nom = options_.nom.empty() ? modele_.getName() : options_.nom;
        for (char& c : nom) {
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        }
        r_.nomFichiers = NomSur(nom);
        Robot& robot = r_.robot;
        robot.Nom = nom;
        robot.Type = 4;
        robot.NB_axe = static_cast<int16_t>(nbAxes_);
        robot.Pince = pince_ ? 1 : 0;
        robot.MatriceRepere = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        std::set<std::string> fichiers;
        for (Plan& p : plans_) {
            Element& e = p.element;
            // The drawing skips an element without mesh, and its placement
            // with it: a single point keeps the chain.
            if (p.triangles.empty()) {
                p.triangles.assign(3, Vecteur{});
                if (!p.bouche)
                    r_.notes.push_back("élément " + std::to_string(robot.Elements.size()) + " (" + e.Nom +
                                       ") sans maillage : un point le remplace");
            }
            e.maillage = Partager(MaillageDe(p.triangles));
            e.Couleur = p.couleur.value_or(kGris);
            if (e.Couleur.R + 256 * e.Couleur.G + 65536 * e.Couleur.B <= 15) e.Couleur = {};
            e.Fichier = FichierUnique(r_.nomFichiers + "_" + NomSur(e.Nom), fichiers);
            robot.Elements.push_back(std::move(e));
        }
        robot.Element_Principaux = static_cast<int16_t>(outil_);
        robot.CollisionIgnorer = PairesReliees();
        ChoisirVue(r_);
        return std::move(r_);
    }

    // Two links joined by a joint touch where it holds them, whichever
    // elements carry them (a jaw and the hand it slides on, a flange and the
    // tool fixed to it): the collision control leaves those pairs alone.
    std::vector<std::array<int16_t, 2>> PairesReliees() const {
        std::set<std::array<int16_t, 2>> paires;
        for (const auto& [nom, j] : modele_.joints_) {
            auto a = r_.elementDuLien.find(j->parent_link_name), b = r_.elementDuLien.find(j->child_link_name);
            if (a == r_.elementDuLien.end() || b == r_.elementDuLien.end() || a->second == b->second) continue;
            paires.insert({static_cast<int16_t>(std::min(a->second, b->second)),
                           static_cast<int16_t>(std::max(a->second, b->second))});
        }
        return {paires.begin(), paires.end()};
    }

    static std::string FichierUnique(const std::string& base, std::set<std::string>& pris) {
        std::string nom = base + ".stl";
        for (int k = 2; !pris.insert(Minuscules(nom)).second; ++k) nom = base + "_" + std::to_string(k) + ".stl";
        return nom;
    }

    const urdf::ModelInterface& modele_;
    const SourceMaillages& maillages_;
    const OptionsImport& options_;
    const ChaineUrdf chaine_;
    std::map<std::string, Repere> zero_;  // each link's frame at the zero pose, in the base frame
    std::vector<Plan> plans_;
    std::set<std::string> enChaine_;       // the chain's joints
    std::vector<std::string> liensOutil_;  // the chain's links after the last axis
    std::set<std::string> rigides_;        // the chain's links that move with the last axis
    std::optional<PaireMachoires> pince_;
    std::map<std::string, double> figees_;  // the frozen joints' values, in radians or metres
    int nbAxes_ = 0;
    int outil_ = 0;  // the tool's element; the side elements come after it
    RobotImporte r_;
};

}  // namespace

std::string NomSur(const std::string& nom) {
    std::string s;
    for (unsigned char c : nom) s += (std::isalnum(c) && c < 128) || c == '_' || c == '-' ? static_cast<char>(c) : '_';
    return s.empty() ? "robot" : s;
}

RobotImporte ConvertirUrdf(const urdf::ModelInterface& modele, const std::string& dossierUrdf,
                           const OptionsImport& options) {
    return ConvertirUrdf(modele, MaillagesFichiers(dossierUrdf, options.paquets), options);
}

RobotImporte ConvertirUrdf(const urdf::ModelInterface& modele, const SourceMaillages& maillages,
                           const OptionsImport& options) {
    return Conversion(modele, maillages, options).Convertir();
}

RobotImporte ConvertirFichierUrdf(const std::string& chemin, const OptionsImport& options) {
    const urdf::ModelInterfaceSharedPtr modele = LireFichierUrdf(chemin);
    return ConvertirUrdf(*modele, Absolu(chemin).parent_path().string(), options);
}

}  // namespace tarvel
