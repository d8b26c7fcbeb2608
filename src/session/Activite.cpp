/*
 * Keeps the runner's activity in Etat and tells the window only when it really changes.
 */
#include "session/Activite.h"

#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

void DefinirActivite(Etat& etat, Ihm& ihm, Activite activite) {
    if (etat.activite == activite) return;
    etat.activite = activite;
    ihm.ActiviteChangee(activite);
}

}  // namespace tarvel
