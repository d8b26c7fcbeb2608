#pragma once
// The collision control as the session uses it: the hierarchies and the pairs
// of the robot set up and of the workpiece, the pairs a move must not bring
// into contact, and the objects last found in contact, drawn in red until the
// next move. While the control is off nothing is built and nothing is checked.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/SortieLog.h"
#include "collision/Controle.h"
#include "collision/Hierarchie.h"
#include "kinematics/BornesMouvement.h"
#include "kinematics/PlacementsMonde.h"

namespace tarvel {

struct Etat;

// The smallest distance of a checked pair met at the ends of the checked
// steps (and at a stop) since it was last reset: at the start of a run or a check.
struct ApprocheMinimale {
    double distance = HUGE_VAL;  // mm; HUGE_VAL while nothing was measured
    PaireObjets paire;
    int ligne = 0;  // the program line whose move met it (0 outside a run)
    int pas = 0;    // its step, from 1
};

struct EtatCollisions {
    bool actif = false;  // the menu item "Contrôle des collisions"
    bool pret = false;   // built for the robot set up and the workpiece loaded
    // Two objects closer than this (mm) count as touching: the setting
    // "Distance de sécurité…", key Marge of [TARVEL]; batch option --marge.
    double marge = 0;
    int ligne = 0;  // the program line being run, set by the runner (0 outside a run)
    ApprocheMinimale approche;

    // Built at set-up and at loading, never changed after: copies of the state share them.
    std::shared_ptr<const std::vector<Hierarchie>> hierarchies;  // element i's
    std::shared_ptr<const Hierarchie> hierarchiePiece;
    std::shared_ptr<const std::vector<Hierarchie>> hierarchiesCellule;  // the cell's object k's
    std::vector<Repere> placementsCellule;                              // the cell's object k's, fixed
    // Elements among themselves, then each with the workpiece, then with the cell's objects.
    std::vector<PaireObjets> paires;

    std::vector<uint8_t> enContact;  // entry i: object i (the elements, the workpiece, the cell's) drawn in red
    int pasCollision = 0;            // the step (from 1) where the last move stopped, 0 when none
    PaireObjets paireCollision;      // the pair that stopped it

    double rayonPiece = 0;  // the workpiece's vertices from its origin, for a held workpiece's speed

    // Working storage, sized once so that a step allocates nothing.
    std::vector<ObjetCollision> objets;
    PlacementsRobot travail;
    std::vector<Repere> placements;
    std::vector<PaireObjets> pairesMouvement;
    std::vector<uint8_t> ecartees;  // entry k: pairesMouvement[k] in contact since the move began, not checked
    std::vector<double> minima;     // entry k: a lower bound of pairesMouvement[k]'s distance where the last step ended
    std::vector<double> valeursAvant;  // every element's value where the last step checked ended
    std::vector<double> valeursPose;   // the values of the pose placed along a step
    BornesMouvement bornes;
};

// An element's or the workpiece's name as NomObjet gives it, a cell object's Nom.
std::string NomObjetScene(const Etat& etat, int i);

// "<object> / <object>", and the log's "Collision : <object> / <object>",
// followed by " (distance de sécurité <margin> mm)" while a margin is set.
std::string NomsPaire(const Etat& etat, const PaireObjets& paire);
std::string TexteCollision(const Etat& etat, const PaireObjets& paire);

// What the window logs after a run or a check: "Distance minimale : 14.20 mm
// entre <object> et <object>, ligne 7"; nothing while the control is off or
// when nothing was measured.
std::optional<std::string> TexteApproche(const Etat& etat, const ApprocheMinimale& approche);

// A safety margin as typed: a number of mm, finite and not negative, or nothing.
std::optional<double> LireMarge(std::string_view texte);

// After a robot set-up: with the control on, builds every hierarchy, chooses
// the pairs and logs, without a light, each pair left alone because it touches
// at the base pose, and each element's facets left out because a coordinate
// is not finite. Off, forgets what was built.
void PreparerCollisions(Etat& etat, SortieLog& log);

// After the workpiece is loaded or unloaded: its hierarchy, when the control
// is built, with the count of its facets left out.
void PreparerPieceCollisions(Etat& etat, SortieLog& log);

// The menu item as Tarvel.ini remembers it: key Collisions of [TARVEL],
// "1" for on; anything else, or nothing, is off.
bool CollisionsEnregistrees(const Etat& etat);
// Writes the item's state; false when the file could not be written.
bool EnregistrerCollisions(const Etat& etat);

// The safety margin as Tarvel.ini remembers it: key Marge of [TARVEL], in mm;
// nothing, or a value LireMarge refuses, is 0.
double MargeEnregistree(const Etat& etat);
// Writes etat.collisions.marge; false when the file could not be written.
bool EnregistrerMarge(const Etat& etat);

// The menu item: on, builds as a set-up would and logs in red every pair in
// contact at the current pose, drawn in red; off, forgets.
void ActiverCollisions(Etat& etat, SortieLog& log, bool actif);

// At the start of a move: nothing red any more, the pose noted as the first
// step's start, and the pairs in contact now (closer than the margin) are
// left out, so a robot in contact can move out; each is checked again from
// the first step that starts with it apart.
void DebutMouvement(Etat& etat);

// At step `pas` of a move, the robot's values set to the step's end: the
// whole way from the previous step's end (joint-linear) is checked. True when
// a checked pair comes into contact on it: the robot's values are then set to
// the first pose of contact, the pair drawn and logged in red, the step kept,
// and the closest approach noted there. Otherwise the closest approach notes
// the step's end, which becomes the next step's start.
bool CollisionAuPas(Etat& etat, int pas, SortieLog& log);

}  // namespace tarvel
