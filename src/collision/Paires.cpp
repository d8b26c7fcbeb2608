/*
 * Builds the lists of object pairs the collision control checks, and the objects and placements
 * its queries read. PairesElements takes every pair of drawn elements and drops those
 * PairesExclues finds. ChoisirPaires then places the robot at its base values and moves pairs
 * already in contact out of the checked list. ConstruireHierarchies and ObjetsCollision give one
 * query object per element, then one for the workpiece. PlacerObjets fills the placements in that
 * same order.
 */
#include "collision/Paires.h"

#include <algorithm>
#include <set>
#include <utility>

#include "collision/ContactContinu.h"

namespace tarvel {

namespace {

// Putting the smaller number first lets a pair be found in the exclusion set whichever order it
// arrives in.
PaireObjets Ordonnee(int a, int b) {
    return {static_cast<int16_t>(std::min(a, b)), static_cast<int16_t>(std::max(a, b))};
}

// The pairs that meet by construction, and those the robot file names.
std::set<std::pair<int, int>> PairesExclues(const Robot& robot) {
    std::set<std::pair<int, int>> exclues;
    auto exclure = [&](int a, int b) {
        PaireObjets p = Ordonnee(a, b);
        exclues.insert({p.a, p.b});
    };
    // Only the main chain is walked, up to Element_Principaux and never past the last element. An
    // element with Connexion_Verin 7 excludes (i, 7) and also (7, 8), the jack's two parts.
    for (int i = 0; i <= robot.Element_Principaux && i <= robot.DernierElement(); ++i) {
        const Element& e = robot.Elt(i);
        if (i > 0) exclure(i - 1, i);
        if (e.Element_Associe != 0) exclure(i, e.Element_Associe);
        if (e.Connexion_Verin != 0) {
            exclure(i, e.Connexion_Verin);
            exclure(e.Connexion_Verin, e.Connexion_Verin + 1);
        }
    }
    // These pairs are ordered as well, so an entry (5, 2) excludes (2, 5).
    for (const auto& [a, b] : robot.CollisionIgnorer) exclure(a, b);
    return exclues;
}

// The elements are placed at their current values, and those whose dessine flag is set are kept,
// in ascending order.
std::vector<int> ElementsDessines(const Robot& robot) {
    PlacementsRobot p;
    PlacerElements(robot, p);
    std::vector<int> dessines;
    for (std::size_t i = 0; i < p.dessine.size(); ++i) {
        if (p.dessine[i] != 0) dessines.push_back(static_cast<int>(i));
    }
    return dessines;
}

}  // namespace

std::string NomObjet(const Robot& robot, int i) {
    if (i == IndicePiece(robot)) return "Pièce";
    if (i < 0 || i > robot.DernierElement()) return "Élément " + std::to_string(i);
    const Element& e = robot.Elt(i);
    if (!e.Nom.empty()) return e.Nom;
    return "Élément " + std::to_string(i) + " (" + e.Fichier + ")";
}

std::vector<PaireObjets> PairesElements(const Robot& robot) {
    const std::set<std::pair<int, int>> exclues = PairesExclues(robot);
    const std::vector<int> dessines = ElementsDessines(robot);
    std::vector<PaireObjets> paires;
    for (std::size_t x = 0; x < dessines.size(); ++x) {
        for (std::size_t y = x + 1; y < dessines.size(); ++y) {
            // dessines is ascending, so each (x, y) key already has its smaller number first, as
            // the set's keys do.
            if (!exclues.contains({dessines[x], dessines[y]})) paires.push_back(Ordonnee(dessines[x], dessines[y]));
        }
    }
    return paires;
}

std::vector<PaireObjets> PairesPiece(const Robot& robot) {
    std::vector<PaireObjets> paires;
    for (int i : ElementsDessines(robot)) paires.push_back(Ordonnee(i, IndicePiece(robot)));
    return paires;
}

ChoixPaires ChoisirPaires(const Robot& robot, std::span<const Hierarchie> hierarchies, double marge) {
    ChoixPaires choix;
    PlacementsRobot base;
    PlacerElements(robot, ValeursBase(robot), base);
    std::vector<ObjetCollision> objets(robot.Elements.size());
    // Elements without a hierarchy keep a default object. Only drawn elements are looked up below.
    for (std::size_t i = 0; i < objets.size() && i < hierarchies.size(); ++i) {
        objets[i] = {&hierarchies[i], robot.Elements[i].maillage.get()};
    }
    for (const PaireObjets& p : PairesElements(robot)) {
        const auto a = static_cast<std::size_t>(p.a), b = static_cast<std::size_t>(p.b);
        // Contact is tested at the base pose, with the margin the caller gives.
        const bool enContact = EnContact(objets[a], base.maillage[a], objets[b], base.maillage[b], marge);
        (enContact ? choix.enContactALaBase : choix.controlees).push_back(p);
    }
    return choix;
}

std::vector<PaireObjets> PairesFixes(const Robot& robot, std::span<const uint8_t> supports) {
    std::vector<PaireObjets> paires;
    // Fixed objects are numbered after the workpiece: entry k = 0 is IndicePiece + 1.
    const int premier = IndicePiece(robot) + 1;
    const std::vector<int> dessines = ElementsDessines(robot);
    for (std::size_t k = 0; k < supports.size(); ++k) {
        const int objet = premier + static_cast<int>(k);
        for (int i : dessines) paires.push_back(Ordonnee(i, objet));
        // An object that does not bear the workpiece (supports[k] == 0) is also checked against
        // it.
        if (supports[k] == 0) paires.push_back(Ordonnee(IndicePiece(robot), objet));
    }
    return paires;
}

std::vector<Hierarchie> ConstruireHierarchies(const Robot& robot) {
    std::vector<Hierarchie> h;
    h.reserve(robot.Elements.size());
    for (const Element& e : robot.Elements) h.push_back(ConstruireHierarchie(*e.maillage));
    return h;
}

std::vector<ObjetCollision> ObjetsCollision(const Robot& robot, std::span<const Hierarchie> hierarchies,
                                            const Element& piece, const Hierarchie& hierarchiePiece) {
    // The extra last slot, at index Elements.size(), is the workpiece's.
    std::vector<ObjetCollision> objets(robot.Elements.size() + 1);
    for (std::size_t i = 0; i < robot.Elements.size() && i < hierarchies.size(); ++i) {
        objets[i] = {&hierarchies[i], robot.Elements[i].maillage.get()};
    }
    objets.back() = {&hierarchiePiece, piece.maillage.get()};
    return objets;
}

namespace {

void Completer(const Robot& robot, const Element& piece, bool pieceSaisie, const PlacementsRobot& travail,
               std::vector<Repere>& sortie) {
    // Growing only, never shrinking, keeps the placements of the fixed objects that follow the
    // workpiece slot.
    sortie.resize(std::max(sortie.size(), robot.Elements.size() + 1));
    std::copy(travail.maillage.begin(), travail.maillage.end(), sortie.begin());
    // A workpiece with no vertices gets the identity frame in place of a computed placement.
    sortie[robot.Elements.size()] =
        piece.maillage->NbVertex > 0 ? PlacementPiece(piece, pieceSaisie, travail.fin) : RepereIdentite;
}

}  // namespace

void PlacerObjets(const Robot& robot, const Element& piece, bool pieceSaisie, PlacementsRobot& travail,
                  std::vector<Repere>& sortie) {
    PlacerElements(robot, travail);
    Completer(robot, piece, pieceSaisie, travail, sortie);
}

void PlacerObjets(const Robot& robot, std::span<const double> valeurs, const Element& piece, bool pieceSaisie,
                  PlacementsRobot& travail, std::vector<Repere>& sortie) {
    PlacerElements(robot, valeurs, travail);
    Completer(robot, piece, pieceSaisie, travail, sortie);
}

}  // namespace tarvel
