#pragma once
// The values of a cell's object as the cell dialog shows and edits them, one
// text per field: what the user types is checked as the cell file's reading
// checks it.
#include <cstddef>
#include <string>

#include "base/SortieLog.h"
#include "session/Etat.h"

namespace tarvel {

// In the order of the dialog's columns.
enum class ChampObjet { Nom, Fichier, X, Y, Z, A, B, C, Couleur };
inline constexpr int kNombreChamps = 9;

// The field as text: numbers by TexteNombre, the file as written in the cell.
std::string TexteChamp(const ObjetCellule& objet, ChampObjet champ);

// Field `champ` of object k set from `texte`. Nom: any text but an empty one
// or one with a line end. Fichier: the mesh read again (ChangerFichierObjet,
// with its log line). X to C: a finite number by the strict conversion.
// Couleur: a whole number from 0 by the strict conversion. "" on success;
// otherwise the reason in French, and the object stays as it was.
std::string ModifierChamp(Etat& etat, std::size_t k, ChampObjet champ, const std::string& texte, SortieLog& log);

}  // namespace tarvel
