#pragma once
// The check box "Temps réel" as Tarvel.ini remembers it: key TempsReel of
// [TARVEL], "1" for ticked; anything else, or nothing, is not.
#include "session/Etat.h"

namespace tarvel {

bool TempsReelEnregistre(const Etat& etat);
// Writes etat.TempsReel; false when the file could not be written.
bool EnregistrerTempsReel(const Etat& etat);

}  // namespace tarvel
