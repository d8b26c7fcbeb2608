#pragma once
// A robot made the current one of the session, for the window and the batch
// runner alike: its definition, its elements' meshes, its cell, its pose and
// the collision control. Nothing is drawn: the window compiles its lists after.
#include <functional>
#include <optional>
#include <string>

#include "base/SortieLog.h"
#include "session/Etat.h"

namespace tarvel {

// What the elements' meshes are read for.
enum class UsageMaillages {
    // Every mesh, each logged as LireSTL logs it: the window draws them all.
    Dessin,
    // Only while the collision control is on, without their log, an element
    // without a file left without facets: nothing is drawn, and a run without
    // the control reads no mesh at all.
    Collisions,
};

struct OptionsChargement {
    UsageMaillages maillages = UsageMaillages::Dessin;
    std::function<void()> etape;  // after each mesh read: the splash's progress
    // The cell set up around the robot. Nothing: the one Tarvel.ini remembers
    // for the robot (the window). Otherwise only this file, "" for none (the
    // batch runner, which never reads that key).
    std::optional<std::string> cellule;
};

// A missing file or a definition that breaks a rule is refused with its log
// line before anything changes: the previous robot stays, FichierRobot and
// the cell with it, and the result is false. Otherwise FichierRobot names
// `fichier`, the previous robot's tool path is cleared, the meshes are read
// as `options` asks, the cell is the one `options` names (refused, it is
// logged by LireCelluleAcceptee and the robot has none), the undo pair
// (PositionDepart, PositionCible) holds the file's pose, the values that
// follow the axes are brought up to date, RobotCharge is raised and the
// collision control, when on, is built (PreparerCollisions) with the cell.
bool ChargerRobot(const std::string& fichier, Etat& etat, SortieLog& log, const OptionsChargement& options);

}  // namespace tarvel
