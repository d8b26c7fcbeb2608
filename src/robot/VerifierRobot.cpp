/*
 * Checks a robot record against what setup and running need, returning the first rule broken as a
 * French message, or "" when none is. VerifierRobot runs the checks in a fixed order: elements
 * present, axis count and types, robot-level indices, each element's indices and limits, then what
 * the solver of the robot's Type demands. It stops at the first failure, so a record with several
 * faults reports only the earliest. Each helper returns "" to mean it passed.
 */
#include <cmath>

#include "base/Conventions.h"
#include "robot/LireFichierRobot.h"

namespace tarvel {

namespace {

// Accepts 0 to dernier inclusive. Taking a double lets CalculAxe's float items and the int16_t
// indices share one check; with dernier 8, both 9 and -1 are refused.
std::string HorsElements(const std::string& quoi, double valeur, int dernier) {
    if (valeur >= 0 && valeur <= dernier) return "";
    return quoi + " = " + TexteNombre(valeur) + " hors des éléments 0 à " + std::to_string(dernier);
}

// Elements 1 to NB_axe are the axes, so NB_axe is bounded by kAxesMax and by the last element.
// Each axis needs Type_axe 1 to 5, so fixed (0) and tool-frame linear (6) are refused.
std::string VerifierAxes(const Robot& r, int dernier) {
    if (r.NB_axe < 0) return "NB_axe = " + std::to_string(r.NB_axe) + " est négatif";
    if (r.NB_axe > kAxesMax) return "NB_axe = " + std::to_string(r.NB_axe) + " : au plus 7 axes";
    if (r.NB_axe > dernier) {
        return "NB_axe = " + std::to_string(r.NB_axe) + " dépasse le dernier élément " + std::to_string(dernier);
    }
    for (int i = 1; i <= r.NB_axe; ++i) {
        int16_t t = r.Elt(i).Type_axe;
        if (t < 1 || t > 5) {
            return "Element" + std::to_string(i) + " : Type_axe " + std::to_string(t) + " n'est pas un axe (1 à 5)";
        }
    }
    return "";
}

// Robot-level element numbers must name existing elements. Pince and Matrice, when set, need
// elements up to 8.
std::string VerifierIndicesRobot(const Robot& r, int dernier) {
    for (auto [nom, valeur] :
         {std::pair{"Element_Principaux", r.Element_Principaux}, std::pair{"PositionLineaire", r.PositionLineaire},
          std::pair{"SynchroAxe", r.SynchroAxe}}) {
        if (auto e = HorsElements(nom, valeur, dernier); !e.empty()) return e;
    }
    if (r.Pince != 0 && dernier < 8) return "Pince sans élément 8 (mâchoires 7 et 8)";
    if (r.Matrice != 0 && dernier < 8) return "Matrice sans élément 8";
    return "";
}

std::string VerifierElement(const Element& e, int i, int dernier) {
    std::string s = "Element" + std::to_string(i) + " : ";
    for (auto [nom, valeur] :
         {std::pair{"Element_Associe", e.Element_Associe}, std::pair{"Equivalence_Axe", e.Equivalence_Axe},
          std::pair{"Connexion_Verin", e.Connexion_Verin}}) {
        if (auto err = HorsElements(nom, valeur, dernier); !err.empty()) return s + err;
    }
    // The rod of a jack at element n is element n + 1, so that element must exist too. With
    // dernier 8, Connexion_Verin 8 passes the range check but fails here.
    if (e.Connexion_Verin != 0 && e.Connexion_Verin + 1 > dernier) {
        return s + "la tige du vérin " + std::to_string(e.Connexion_Verin) + " + 1 est hors des éléments 0 à " +
               std::to_string(dernier);
    }
    // Entry 0 is skipped. Each later item must be whole, whatever its sign: -3 names element 3,
    // 2.5 is refused.
    for (std::size_t k = 1; k < e.CalculAxe.size(); ++k) {
        float c = e.CalculAxe[k];
        if (c != std::trunc(c)) return s + "CalculAxe " + TexteNombreSimple(c) + " n'est pas un numéro d'élément";
        if (auto err = HorsElements("CalculAxe", std::fabs(c), dernier); !err.empty()) return s + err;
    }
    // Equal limits pass.
    if (e.Mini_axe > e.Maxi_axe) {
        return s + "Mini_axe " + std::to_string(e.Mini_axe) + " dépasse Maxi_axe " + std::to_string(e.Maxi_axe);
    }
    return "";
}

// The closed forms of kinds 1 to 3 turn each axis about x, y or z of its
// frame; an axis tilted from them is the general solver's alone.
std::string AxeIncline(const Robot& r) {
    if (r.Type < 1 || r.Type > 3) return "";
    for (int i = 1; i <= r.NB_axe; ++i) {
        const Element& e = r.Elt(i);
        const Vecteur& v = e.vecteur;
        // Only rotating and computed axes are checked; linear axes, and axes AxeSimple accepts,
        // pass.
        if ((e.Type_axe != AxeRotatif && e.Type_axe != AxeCalcule) || AxeSimple(v)) continue;
        return "Type " + std::to_string(r.Type) + " : l'axe " + std::to_string(i) + " tourne autour de (" +
               TexteNombre(v.x) + ", " + TexteNombre(v.y) + ", " + TexteNombre(v.z) +
               "), incliné sur x, y et z : seul le modèle inverse général (Type 4) le prend en charge";
    }
    return "";
}

// What the solver of the robot's kind reads and writes must be axes of the
// robot: the six-axis arms (kinds 2 and 3) the last six axes N - 5 to N; the
// planar arm (kind 1) axes 1 to 4, its linear axis first or third; the
// general solver (kind 4) at least one axis. Other kinds have no solver.
std::string VerifierModele(const Robot& r) {
    const std::string n = std::to_string(r.NB_axe);
    // A tilted axis is reported before any axis-count rule.
    if (auto e = AxeIncline(r); !e.empty()) return e;
    if (r.Type == 4 && r.NB_axe < 1) return "Type 4 : le modèle inverse général demande au moins 1 axe, NB_axe = " + n;
    if ((r.Type == 2 || r.Type == 3) && r.NB_axe < 6) {
        return "Type " + std::to_string(r.Type) + " : le bras six axes demande au moins 6 axes, NB_axe = " + n;
    }
    // Kinds 2 to 4 need nothing more here, and kinds other than 1 to 4 pass unchecked.
    if (r.Type != 1) return "";
    if (r.NB_axe < 4) return "Type 1 : le bras plan demande au moins 4 axes, NB_axe = " + n;
    if (r.PositionLineaire != 1 && r.PositionLineaire != 3) {
        return "Type 1 : l'axe linéaire doit être l'élément 1 ou 3, PositionLineaire = " +
               std::to_string(r.PositionLineaire);
    }
    return "";
}

}  // namespace

std::string VerifierRobot(const Robot& r) {
    int dernier = r.DernierElement();
    // An empty Elements gives dernier -1, and stopping here keeps later Elt calls in range. The
    // order matters: AxeIncline indexes axes 1 to NB_axe only because VerifierAxes has already
    // bounded NB_axe by dernier.
    if (dernier < 0) return "aucun élément";
    if (auto e = VerifierAxes(r, dernier); !e.empty()) return e;
    if (auto e = VerifierIndicesRobot(r, dernier); !e.empty()) return e;
    for (int i = 0; i <= dernier; ++i) {
        if (auto e = VerifierElement(r.Elt(i), i, dernier); !e.empty()) return e;
    }
    return VerifierModele(r);
}

}  // namespace tarvel
