/*
 * Wraps a mesh in a shared read-only pointer; the empty mesh is built once, on first use.
 */
#include "mesh/Maillage.h"

#include <utility>

namespace tarvel {

MaillagePartage Partager(Maillage maillage) {
    return std::make_shared<const Maillage>(std::move(maillage));
}

const MaillagePartage& MaillageVide() {
    static const MaillagePartage vide = Partager(Maillage{});
    return vide;
}

}  // namespace tarvel
