#pragma once
// The box around a workpiece's mesh and its fixed two-level partition: 8
// octants, each divided again into 8, the 64 boxes of the second level holding
// copies of the facets that meet them. Progress goes to the log.
#include "base/SortieLog.h"
#include "mesh/Boite.h"
#include "mesh/Maillage.h"
#include "robot/Robot.h"

namespace tarvel {

// The box of world axes around the vertices (zero size at the origin for a
// mesh without vertices). Logs "INIT BOX " and the vertex count.
Boite InitBoite(const Maillage& maillage, SortieLog& ihm);

// The workpiece loader's sequence: BoiteEnglobante, then a new partition in
// Boites: the root (node 0), its octants 1 to 8, their 64 octants 9 to 72
// with the facets, and the spare node 73.
void ConstruireBoites(Element& element, SortieLog& ihm);

// Back to the single empty node of an element without partition.
void ViderBoites(Element& element);

}  // namespace tarvel
