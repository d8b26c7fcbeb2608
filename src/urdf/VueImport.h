#pragma once
// The view, floor grid and workpiece place of an imported robot, chosen from
// its meshes at the base pose so that the whole robot shows in the window.
namespace tarvel {

struct RobotImporte;

// Fills vue, grille and robot.Position_Piece.
void ChoisirVue(RobotImporte& importe);

}  // namespace tarvel
