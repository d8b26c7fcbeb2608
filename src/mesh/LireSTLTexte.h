#pragma once
// The ASCII STL reader: keyword lines, the solid's name, normals and vertex
// triples appended to a mesh.
#include <string>
#include <string_view>

#include "geometry/Vecteur.h"
#include "mesh/LecteurLignes.h"
#include "mesh/Maillage.h"

namespace tarvel {

// Reads the three numbers of a line that holds "normal" or "vertex" into v and
// returns true; leaves v alone and returns false for any other line. A number
// is only found before a blank, so "vertex 1 2" gives (1, 0, 0).
bool LireVecteurSTL(std::string_view ligne, Vecteur& v);

// Appends the file's facets to the mesh and sets nom from each "solid" line.
// Throws ErreurFinFichier when the file ends inside a facet, ErreurDepassement
// past 2^31 - 1 vertices; the mesh and nom keep what was read before.
void LireSTLTexte(LecteurLignes& lignes, uint64_t tailleFichier, Maillage& maillage, std::string& nom);

}  // namespace tarvel
