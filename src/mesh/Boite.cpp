/*
 * Builds the shared single-node empty partition once, on first call.
 */
#include "mesh/Boite.h"

namespace tarvel {

const PartitionPartagee& PartitionVide() {
    static const PartitionPartagee vide = std::make_shared<const std::vector<BoiteFacettes>>(1);
    return vide;
}

}  // namespace tarvel
