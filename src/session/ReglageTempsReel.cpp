/*
 * Reads and writes the "Temps réel" tick as key TempsReel of [TARVEL] in the program's settings
 * file.
 */
#include "session/ReglageTempsReel.h"

#include "base/Ini.h"

namespace tarvel {

bool TempsReelEnregistre(const Etat& etat) {
    return LireProfil("TARVEL", "TempsReel", etat.FichierSettings()) == "1";
}

bool EnregistrerTempsReel(const Etat& etat) {
    return EcrireProfil("TARVEL", "TempsReel", etat.TempsReel ? "1" : "0", etat.FichierSettings()) != 0;
}

}  // namespace tarvel
