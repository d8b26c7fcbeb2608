/*
 * Fills an element's mesh from an STL file through LireSTL and shares it from then on.
 */
#include "robot/LireMaillage.h"

#include <utility>

#include "mesh/LireSTL.h"

namespace tarvel {

std::string LireMaillage(Element& element, const std::string& chemin, int16_t verbeux, SortieLog& ihm) {
    Maillage maillage;
    std::string nom = LireSTL(chemin, maillage, verbeux, ihm);
    element.maillage = Partager(std::move(maillage));
    return nom;
}

}  // namespace tarvel
