#pragma once
// The geometry of a link's visual or collision element as triangles: mesh
// files found and read, boxes, cylinders and spheres cut into facets.
#include <urdf_model/link.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mesh/Triangles.h"

namespace tarvel {

// The triangles of a geometry are in its own frame, in millimetres.

// Where a mesh's file name leads: "package://pkg/path" to path inside a folder
// named pkg, found as the URDF's folder or one of its parents, or inside or
// as one of `paquets`; failing that, inside the package pkg as its
// package.xml names it, the URDF's folder or one of its parents, or below one
// of `paquets` (RecherchePaquets); "file:///path" to /path; a relative name
// against the URDF's folder. "" when nothing is there.
std::string ResoudreMaillage(const std::string& nom, const std::string& dossierUrdf,
                             const std::vector<std::string>& paquets);

// The file's triangles as the file gives them (a URDF mesh is in metres).
// STL, ASCII or binary, through our reader; any other format through Assimp,
// in the units the file declares. Refused (RefusImport) when the file cannot
// be read.
Triangles LireMaillageFichier(const std::string& chemin);

// Where the import takes a mesh's triangles from, by the name the URDF gives;
// nothing when the name leads nowhere.
using SourceMaillages = std::function<std::optional<Triangles>(const std::string& nom)>;

// The files, found by ResoudreMaillage and read by LireMaillageFichier.
SourceMaillages MaillagesFichiers(const std::string& dossierUrdf, const std::vector<std::string>& paquets);

// Metres to millimetres times the URDF's scale. A scale that mirrors (an odd
// number of negative factors) would turn the facets inside out: their
// vertices are then taken in the other order, so that they keep facing out.
Triangles MettreALEchelle(const Triangles& t, const urdf::Vector3& echelle);

// A box, cylinder (along z) or sphere, centred on its frame's origin.
Triangles TrianglesPrimitive(const urdf::Geometry& g);

}  // namespace tarvel
