#pragma once
// The cell of the session (Etat::cellule, Etat::FichierCellule) changed as a
// whole or object by object. Nothing here rebuilds the collision control:
// the caller does (PreparerCollisions) once the cell is as it wants it.
#include <string>

#include "base/SortieLog.h"
#include "session/Etat.h"

namespace tarvel {

// No cell: no object, no file.
void AucuneCellule(Etat& etat);

// The cell of `fichier`, read and logged by LireCelluleAcceptee. Refused, the
// cell stays as it was and the result is false.
bool ChargerCellule(const std::string& fichier, Etat& etat, SortieLog& log);

// `chemin` written relative to `dossier` when it lies inside it, otherwise
// absolute ("" for a folder stays absolute).
std::string CheminRelatif(const std::string& chemin, const std::string& dossier);

// An object of the mesh file `chemin`, named after it, colour 8, at the
// cell's origin: its Fichier relative to the cell file's folder when it lies
// inside it. Its mesh read, with the log line "Objet <Nom> : <n> facettes";
// refused, the reason in French and the cell unchanged.
std::string AjouterObjet(Etat& etat, const std::string& chemin, SortieLog& log);

// Object k's mesh read again from `fichier`, as written in a cell file (relative
// to the cell's folder, or absolute). "" on success; otherwise the reason, and
// the object keeps its file and mesh.
std::string ChangerFichierObjet(Etat& etat, std::size_t k, const std::string& fichier, SortieLog& log);

// Writes the cell into `fichier` by the safe write, every object's Fichier
// rewritten against the new file's folder so that each names the same mesh.
// "" on success, FichierCellule then `fichier`; otherwise the reason, and the
// session's cell is left as it was.
std::string EnregistrerCellule(Etat& etat, const std::string& fichier);

}  // namespace tarvel
