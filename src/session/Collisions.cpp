/*
 * Runs the session's collision control over the robot's elements, the workpiece and the cell's
 * objects. PreparerCollisions builds the hierarchies and the pair list after a set-up,
 * PreparerPieceCollisions adds the workpiece, and ActiverCollisions switches the control on or
 * off. For a move, DebutMouvement picks the pairs that may touch, sets aside those already
 * touching and records the start values. Each CollisionAuPas then checks the way from the previous
 * step's end to the current values, stops the robot at the first contact and tracks the closest
 * approach. Object indices run over the elements, then the workpiece, then the cell's objects.
 */
#include "session/Collisions.h"

#include <algorithm>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/Ini.h"
#include "collision/ContactContinu.h"
#include "collision/Distance.h"
#include "collision/Paires.h"
#include "session/Etat.h"

namespace tarvel {

namespace {

// The jaws of a gripper: elements 7 and 8.
bool EstMachoire(const Robot& robot, int i) {
    // A Pince of 0 means no gripper, so no element counts as a jaw.
    return robot.Pince != 0 && (i == 7 || i == 8);
}

// The objects of the query, with the cell's placements, which never change;
// no allocation once sized.
void Objets(Etat& etat) {
    EtatCollisions& c = etat.collisions;
    // n counts the elements plus the workpiece. Index n-1 is the workpiece and cell object k sits
    // at n+k, the same layout as enContact.
    const std::size_t n = etat.robot.Elements.size() + 1;
    const std::size_t cellule = c.hierarchiesCellule ? c.hierarchiesCellule->size() : 0;
    c.objets.resize(n + cellule);
    const std::size_t construites = c.hierarchies ? c.hierarchies->size() : 0;
    for (std::size_t i = 0; i + 1 < n && i < construites; ++i) {
        c.objets[i] = {&(*c.hierarchies)[i], etat.robot.Elements[i].maillage.get()};
    }
    c.objets[n - 1] = {c.hierarchiePiece.get(), etat.Piece.maillage.get()};
    c.placements.resize(n + cellule);
    for (std::size_t k = 0; k < cellule; ++k) {
        c.objets[n + k] = {&(*c.hierarchiesCellule)[k], etat.cellule.objets[k].maillage.get()};
        // Cell placements are copied from placementsCellule on each call, since the cell's objects
        // never move.
        c.placements[n + k] = c.placementsCellule[k];
    }
}

// The objects and their placements for the current values.
void Placer(Etat& etat) {
    Objets(etat);
    PlacerObjets(etat.robot, etat.Piece, etat.PieceSaisie, etat.collisions.travail, etat.collisions.placements);
}

bool PaireEnContact(const Etat& etat, const PaireObjets& p) {
    const EtatCollisions& c = etat.collisions;
    const auto a = static_cast<std::size_t>(p.a), b = static_cast<std::size_t>(p.b);
    // A pair's members index objets and placements, so Objets or Placer must have been run for the
    // current robot and cell first.
    return EnContact(c.objets[a], c.placements[a], c.objets[b], c.placements[b], c.marge);
}

// The pair's distance at the pose placed when it is below `plafond`, otherwise at least `plafond`.
double DistancePaire(const Etat& etat, const PaireObjets& p, double plafond) {
    const EtatCollisions& c = etat.collisions;
    const auto a = static_cast<std::size_t>(p.a), b = static_cast<std::size_t>(p.b);
    return DistanceObjets(c.objets[a], c.placements[a], c.objets[b], c.placements[b], plafond);
}

void NoterValeurs(const Robot& robot, std::vector<double>& valeurs) {
    valeurs.resize(robot.Elements.size());
    for (std::size_t i = 0; i < valeurs.size(); ++i) valeurs[i] = robot.Elements[i].Valeur;
}

// The poses along the step from c.valeursAvant to the robot's values; its
// ends exactly those values.
class PosesEtat : public PosesPas {
public:
    explicit PosesEtat(Etat& etat) : etat_(etat) {}

    // Placements are recomputed only when t changes, and place_ starts at -1 so the first call
    // always places. t = 1 takes the robot's values exactly instead of interpolating; for example,
    // avant 10, apres 30 and t 0.25 give 15.
    std::span<const Repere> Placer(double t) override {
        EtatCollisions& c = etat_.collisions;
        if (t == place_) return c.placements;
        for (std::size_t i = 0; i < c.valeursPose.size(); ++i) {
            const double avant = c.valeursAvant[i], apres = etat_.robot.Elements[i].Valeur;
            c.valeursPose[i] = t == 1 ? apres : avant + t * (apres - avant);
        }
        PlacerObjets(etat_.robot, c.valeursPose, etat_.Piece, etat_.PieceSaisie, c.travail, c.placements);
        place_ = t;
        return c.placements;
    }

private:
    Etat& etat_;
    double place_ = -1;
};

// The bounds of the step, with a held workpiece carried by the frame the walk
// ends in; valeursPose holds the step's end.
void Borner(Etat& etat) {
    EtatCollisions& c = etat.collisions;
    // rayonFin adds the norm of the workpiece's Origine to rayonPiece, bounding how far a held
    // workpiece reaches.
    c.bornes.rayonFin = Norme(etat.Piece.Origine) + c.rayonPiece;
    BornerMouvement(etat.robot, c.valeursAvant, c.valeursPose, c.bornes);
}

// How fast the distance of pair p may change: a workpiece on the floor and
// the cell's objects do not move.
double VitessePaire(const Etat& etat, const PaireObjets& p) {
    const int piece = IndicePiece(etat.robot);
    // Cell objects, and a workpiece that is not held, map to -1, meaning they do not move.
    auto objet = [&](int i) { return i > piece || (i == piece && !etat.PieceSaisie) ? -1 : i; };
    return VitessePaire(etat.collisions.bornes, objet(p.a), objet(p.b));
}

// The smallest distance of a checked pair at the pose placed, kept when it
// is smaller than the one noted; a pair whose lower bound `minima` already
// passes it needs no query. Each query sharpens that bound.
void NoterApproche(Etat& etat, int pas, bool bornesValides) {
    EtatCollisions& c = etat.collisions;
    for (std::size_t k = 0; k < c.pairesMouvement.size(); ++k) {
        if (c.ecartees[k] != 0) continue;
        // With valid bounds, a pair whose lower bound already reaches the best distance cannot
        // improve on it, so no query is made.
        if (bornesValides && c.minima[k] >= c.approche.distance) continue;
        const PaireObjets& p = c.pairesMouvement[k];
        // The current best serves as the ceiling, so the query can stop as soon as it proves the
        // pair is farther.
        const double d = DistancePaire(etat, p, c.approche.distance);
        // The distance at the step's end raises the pair's lower bound for the next step. The
        // bounds are left alone when the pose is not the step's end.
        if (bornesValides) c.minima[k] = std::max(c.minima[k], d);
        if (d < c.approche.distance) c.approche = {d, p, c.ligne, pas};
    }
}

// The pairs that may touch now: all but the held workpiece against the jaws,
// where it rests.
void PairesDuMoment(Etat& etat) {
    EtatCollisions& c = etat.collisions;
    c.pairesMouvement.clear();
    const int piece = IndicePiece(etat.robot);
    for (const PaireObjets& p : c.paires) {
        // A held workpiece is excluded only against the jaws; every other pair is kept.
        if (!(etat.PieceSaisie && p.b == piece && EstMachoire(etat.robot, p.a))) c.pairesMouvement.push_back(p);
    }
}

// A facet with an infinite or NaN coordinate (a binary STL can hold one) is
// out of the tree and touches nothing: the user is told how many.
void SignalerNonFinies(const Hierarchie& h, const std::string& nom, SortieLog& log) {
    // Nothing is logged when every facet is finite, and the text switches between singular and
    // plural.
    if (h.nonFinies == 0) return;
    const std::string n = std::to_string(h.nonFinies);
    log.EcrireLog(nom + " : " + n +
                      (h.nonFinies == 1 ? " facette non finie ignorée" : " facettes non finies ignorées") +
                      " par le contrôle des collisions",
                  SansVoyant);
}

// The cell's objects against the robot and the workpiece: an element already
// touching an object at the base pose (a pedestal under the base) is left
// alone, as elements touching each other there are.
void PreparerCellule(Etat& etat, SortieLog& log) {
    EtatCollisions& c = etat.collisions;
    const std::vector<ObjetCellule>& objets = etat.cellule.objets;
    auto hierarchies = std::make_shared<std::vector<Hierarchie>>();
    std::vector<uint8_t> supports;
    c.placementsCellule.clear();
    for (std::size_t k = 0; k < objets.size(); ++k) {
        // Hierarchy, fixed placement and Support flag are collected in object order, so index k
        // means object k in each of them.
        hierarchies->push_back(ConstruireHierarchie(*objets[k].maillage));
        SignalerNonFinies(hierarchies->back(), objets[k].Nom, log);
        c.placementsCellule.push_back(RepereObjet(objets[k]));
        supports.push_back(objets[k].Support ? 1 : 0);
    }
    c.hierarchiesCellule = std::move(hierarchies);
    PlacementsRobot base;
    // The robot is placed at its base values to find element–object pairs that already touch
    // there.
    PlacerElements(etat.robot, ValeursBase(etat.robot), base);
    const int piece = IndicePiece(etat.robot);
    for (const PaireObjets& p : PairesFixes(etat.robot, supports)) {
        // In these pairs p.b is past the workpiece and is turned back into a cell index: with
        // piece 9, p.b 11 gives k = 1. A pair whose p.a is the workpiece is not tested, so it is
        // always kept.
        const auto e = static_cast<std::size_t>(p.a), k = static_cast<std::size_t>(p.b - piece - 1);
        const bool aLaBase =
            p.a != piece &&
            EnContact({&(*c.hierarchies)[e], etat.robot.Elements[e].maillage.get()}, base.maillage[e],
                      {&(*c.hierarchiesCellule)[k], objets[k].maillage.get()}, c.placementsCellule[k], c.marge);
        if (aLaBase) {
            log.EcrireLog("Collision ignorée : " + NomsPaire(etat, p) + " (en contact à la position de base)",
                          SansVoyant);
        } else {
            // Cell pairs are appended after the robot and workpiece pairs.
            c.paires.push_back(p);
        }
    }
}

void Marquer(EtatCollisions& c, const PaireObjets& p) {
    for (int i : {p.a, p.b}) {
        // Indices outside enContact are ignored.
        if (i >= 0 && static_cast<std::size_t>(i) < c.enContact.size()) c.enContact[static_cast<std::size_t>(i)] = 1;
    }
}

}  // namespace

std::string NomObjetScene(const Etat& etat, int i) {
    // For i at or below the workpiece, the unsigned k wraps, but the i > IndicePiece test is
    // evaluated first. A k past the last cell object falls back to NomObjet.
    const auto k = static_cast<std::size_t>(i - IndicePiece(etat.robot) - 1);
    if (i > IndicePiece(etat.robot) && k < etat.cellule.objets.size()) return etat.cellule.objets[k].Nom;
    return NomObjet(etat.robot, i);
}

std::string NomsPaire(const Etat& etat, const PaireObjets& paire) {
    return NomObjetScene(etat, paire.a) + " / " + NomObjetScene(etat, paire.b);
}

std::string TexteCollision(const Etat& etat, const PaireObjets& paire) {
    const double marge = etat.collisions.marge;
    // With a margin of 0 the suffix is left out.
    return "Collision : " + NomsPaire(etat, paire) +
           (marge > 0 ? " (distance de sécurité " + TexteNombre(marge) + " mm)" : "");
}

std::optional<std::string> TexteApproche(const Etat& etat, const ApprocheMinimale& approche) {
    // HUGE_VAL means no distance was ever measured.
    if (!etat.collisions.actif || approche.distance == HUGE_VAL) return std::nullopt;
    return "Distance minimale : " + FormatDeuxDecimales(approche.distance) + " mm entre " +
           NomObjetScene(etat, approche.paire.a) + " et " + NomObjetScene(etat, approche.paire.b) + ", ligne " +
           std::to_string(approche.ligne);
}

std::optional<double> LireMarge(std::string_view texte) {
    try {
        const double marge = ConvertirStrict(texte);
        // Negative, infinite and NaN values give nothing. Only ErreurConversion is caught; it also
        // gives nothing.
        if (std::isfinite(marge) && marge >= 0) return marge;
    } catch (const ErreurConversion&) {
        // Not a number: no margin.
    }
    return std::nullopt;
}

bool CollisionsEnregistrees(const Etat& etat) {
    // Only the exact text "1" counts as on.
    return LireProfil("TARVEL", "Collisions", etat.FichierSettings()) == "1";
}

bool EnregistrerCollisions(const Etat& etat) {
    return EcrireProfil("TARVEL", "Collisions", etat.collisions.actif ? "1" : "0", etat.FichierSettings()) != 0;
}

double MargeEnregistree(const Etat& etat) {
    // A missing or refused value gives a margin of 0.
    return LireMarge(LireProfil("TARVEL", "Marge", etat.FichierSettings())).value_or(0);
}

bool EnregistrerMarge(const Etat& etat) {
    return EcrireProfil("TARVEL", "Marge", TexteNombre(etat.collisions.marge), etat.FichierSettings()) != 0;
}

void PreparerCollisions(Etat& etat, SortieLog& log) {
    EtatCollisions& c = etat.collisions;
    // pret is cleared first and raised only at the end, so the control counts as unbuilt until
    // every hierarchy and pair is in place.
    c.pret = false;
    // enContact is sized for every object even when the control is off, so Marquer and
    // DebutMouvement always work on a full-size array.
    c.enContact.assign(etat.robot.Elements.size() + 1 + etat.cellule.objets.size(), 0);
    if (!c.actif) {
        c.hierarchies.reset();
        c.hierarchiePiece.reset();
        c.hierarchiesCellule.reset();
        c.placementsCellule.clear();
        c.paires.clear();
        return;
    }
    // A new vector is built rather than the shared one changed, because copies of the state may
    // still hold the old one.
    c.hierarchies = std::make_shared<const std::vector<Hierarchie>>(ConstruireHierarchies(etat.robot));
    for (std::size_t i = 0; i < c.hierarchies->size(); ++i) {
        SignalerNonFinies((*c.hierarchies)[i], NomObjet(etat.robot, static_cast<int>(i)), log);
    }
    ChoixPaires choix = ChoisirPaires(etat.robot, *c.hierarchies, c.marge);
    for (const PaireObjets& p : choix.enContactALaBase) {
        log.EcrireLog("Collision ignorée : " + NomsPaire(etat, p) + " (en contact à la position de base)", SansVoyant);
    }
    c.paires = std::move(choix.controlees);
    const std::vector<PaireObjets> piece = PairesPiece(etat.robot);
    // paires ends up ordered as robot pairs, then workpiece pairs, then the cell pairs
    // PreparerCellule appends.
    c.paires.insert(c.paires.end(), piece.begin(), piece.end());
    PreparerCellule(etat, log);
    // Reserved to the full pair count, so DebutMouvement's push_backs do not allocate.
    c.pairesMouvement.reserve(c.paires.size());
    c.ecartees.reserve(c.paires.size());
    c.minima.reserve(c.paires.size());
    PreparerBornes(etat.robot, c.bornes);
    // The step's start and the placed pose both begin at the current values.
    NoterValeurs(etat.robot, c.valeursAvant);
    NoterValeurs(etat.robot, c.valeursPose);
    c.pret = true;
    // PreparerPieceCollisions returns early while pret is false, so it must come after pret is
    // raised.
    PreparerPieceCollisions(etat, log);
}

void PreparerPieceCollisions(Etat& etat, SortieLog& log) {
    if (!etat.collisions.pret) return;
    etat.collisions.hierarchiePiece = std::make_shared<const Hierarchie>(ConstruireHierarchie(*etat.Piece.maillage));
    etat.collisions.rayonPiece = RayonMaillage(*etat.Piece.maillage);
    SignalerNonFinies(*etat.collisions.hierarchiePiece, NomObjet(etat.robot, IndicePiece(etat.robot)), log);
}

void ActiverCollisions(Etat& etat, SortieLog& log, bool actif) {
    etat.collisions.actif = actif;
    PreparerCollisions(etat, log);
    // When the control is off, nothing is checked or marked.
    if (!etat.collisions.pret) return;
    PairesDuMoment(etat);
    Placer(etat);
    EtatCollisions& c = etat.collisions;
    for (const PaireObjets& p : c.pairesMouvement) {
        if (!PaireEnContact(etat, p)) continue;
        Marquer(c, p);
        log.EcrireLog(TexteCollision(etat, p), VoyantRouge);
    }
}

void DebutMouvement(Etat& etat) {
    EtatCollisions& c = etat.collisions;
    std::fill(c.enContact.begin(), c.enContact.end(), 0);
    c.pasCollision = 0;
    c.pairesMouvement.clear();
    c.ecartees.clear();
    // When the control is not built the lists stay empty, so CollisionAuPas returns false at once.
    if (!c.pret) return;
    PairesDuMoment(etat);
    Placer(etat);
    c.minima.clear();
    const double seuil = SeuilContact(c.marge);
    for (const PaireObjets& p : c.pairesMouvement) {
        // A ceiling just above the threshold lets the query stop once the pair is proved clear. A
        // distance at or below the threshold sets the pair aside as already touching, and each d
        // becomes that pair's first lower bound.
        const double d = DistancePaire(etat, p, std::nextafter(seuil, HUGE_VAL));
        c.ecartees.push_back(d <= seuil ? 1 : 0);
        c.minima.push_back(d);
    }
    // The current values become the first step's start.
    NoterValeurs(etat.robot, c.valeursAvant);
}

bool CollisionAuPas(Etat& etat, int pas, SortieLog& log) {
    EtatCollisions& c = etat.collisions;
    if (!c.pret || c.pairesMouvement.empty()) return false;
    // Objets is redone on every step, so the query objects point into this etat's own meshes and
    // hierarchies.
    Objets(etat);
    PosesEtat poses(etat);
    // A pair left out since the move began is checked again once apart.
    const double seuil = SeuilContact(c.marge);
    for (std::size_t k = 0; k < c.pairesMouvement.size(); ++k) {
        if (c.ecartees[k] == 0) continue;
        // Set-aside pairs are measured again at the step's start, t = 0. A pair now past the
        // threshold rejoins the check, with that distance as its bound.
        poses.Placer(0);
        const double d = DistancePaire(etat, c.pairesMouvement[k], std::nextafter(seuil, HUGE_VAL));
        if (d > seuil) {
            c.ecartees[k] = 0;
            c.minima[k] = d;
        }
    }
    // Borner reads valeursPose as the step's end, so t = 1 must be placed first.
    poses.Placer(1);
    Borner(etat);
    ContactPas premier;
    PaireObjets paire;
    for (std::size_t k = 0; k < c.pairesMouvement.size(); ++k) {
        if (c.ecartees[k] != 0) continue;
        const PaireObjets& p = c.pairesMouvement[k];
        const auto a = static_cast<std::size_t>(p.a), b = static_cast<std::size_t>(p.b);
        const ContactPas r = PremierContact(c.objets[a], c.objets[b], p, VitessePaire(etat, p), c.marge,
                                            premier.contact ? premier.t : 1, poses, c.minima[k]);
        if (r.contact && (!premier.contact || r.t < premier.t)) {
            premier = r;
            paire = p;
        }
    }
    if (!premier.contact) {
        // The end pose is placed again before the approach is measured there, and the end values
        // become the next step's start.
        poses.Placer(1);
        NoterApproche(etat, pas, true);
        NoterValeurs(etat.robot, c.valeursAvant);
        return false;
    }
    poses.Placer(premier.t);
    // The robot is moved back to the first pose of contact.
    for (std::size_t i = 0; i < c.valeursPose.size(); ++i) etat.robot.Elements[i].Valeur = c.valeursPose[i];
    // The bounds describe the step's end, not this pose mid-step, so they are neither used nor
    // updated.
    NoterApproche(etat, pas, false);
    Marquer(c, paire);
    c.pasCollision = pas;
    c.paireCollision = paire;
    log.EcrireLog(TexteCollision(etat, paire), VoyantRouge);
    return true;
}

}  // namespace tarvel
