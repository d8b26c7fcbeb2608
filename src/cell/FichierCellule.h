#pragma once
// The cell file (".cel"): INI text in Windows-1252 with CRLF line ends,
//   [Cellule] NB_objet=n
//   [Objet1] .. [Objetn] Nom, Fichier, X, Y, Z, A, B, C, Couleur, Unite,
//                        Support, Tolerance
// Numbers are read by the strict conversion; a number key that is absent
// reads 0 (Tolerance: kToleranceCordeDefaut). Unite is "mm" (or absent) or
// "m"; Support 0 or 1. Unknown keys are ignored.
#include <optional>
#include <string>

#include "base/SortieLog.h"
#include "cell/Cellule.h"

namespace tarvel {

// The cell read with every object's mesh loaded, or (cellule empty) the
// reason it was refused: "<file> : [section] key : reason". Refused: a file
// that cannot be read, NB_objet absent, not an integer, negative or short of
// an [Objet n+1] that has a Fichier; an object without Fichier; a number that
// does not read, is not finite, a negative Couleur, a Tolerance not above 0,
// another Unite or Support; a mesh that is missing or that ChargerMaillage
// refuses. Never throws.
struct LectureCellule {
    std::optional<Cellule> cellule;
    std::string erreur;
};
LectureCellule LireCellule(const std::string& fichier);

// LireCellule with its log: one line per object, "Objet <Nom> : <n> facettes",
// or the refusal in red, "Cellule refusée : " and the reason. Nothing when
// refused, so that the caller keeps its previous cell.
std::optional<Cellule> LireCelluleAcceptee(const std::string& fichier, SortieLog& ihm);

// Writes every key of every object (meshes are not written) by the safe
// write. "" on success, otherwise the reason in French; the old file then
// stays as it was. Refused: a text (Nom, Fichier) holding a line end.
std::string EcrireCellule(const Cellule& cellule, const std::string& fichier);

}  // namespace tarvel
