#include "ui/app/Ressources.h"

#include <QtGlobal>

// The resource macro must not be expanded inside a namespace.
static void InitialiserTarvel() {
    Q_INIT_RESOURCE(tarvel);
}

namespace tarvel {

void InitialiserRessources() {
    InitialiserTarvel();
}

}  // namespace tarvel
