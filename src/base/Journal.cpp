/*
 * Keeps the log's lines, the height they fill so far, and the state of lights 1 and 2. Ecrire
 * empties the lines itself when the next line would pass the bottom of the area.
 */
#include "base/Journal.h"

#include <algorithm>

namespace tarvel {

void Journal::Dimensionner(int hauteurZone, int hauteurLigne) {
    hauteurZone_ = hauteurZone;
    // A line height of 0 or less becomes 1, so every line takes some room.
    hauteurLigne_ = hauteurLigne > 0 ? hauteurLigne : 1;
}

void Journal::Ecrire(const std::string& texte, int16_t voyant, int rangees) {
    // Example: with an area of 155 and a line of 12, twelve lines reach 144. The thirteenth would
    // reach 156, so the log empties and starts again at 0. A count of rows below one counts as
    // one.
    const int hauteur = hauteurLigne_ * std::max(rangees, 1);
    // A line taller than the whole area is shown from its top, alone.
    if (currentY_ + hauteur > hauteurZone_ && currentY_ > 0) Effacer();
    lignes_.push_back(texte);
    currentY_ += hauteur;
    // Light 0 and values out of range change nothing.
    if (voyant > 0 && voyant < static_cast<int16_t>(voyants_.size())) voyants_[static_cast<std::size_t>(voyant)] = true;
}

void Journal::Effacer() {
    lignes_.clear();
    currentY_ = 0;
}

void Journal::Voyant(int16_t voyant, bool visible) {
    if (voyant > 0 && voyant < static_cast<int16_t>(voyants_.size())) {
        voyants_[static_cast<std::size_t>(voyant)] = visible;
    }
}

bool Journal::VoyantVisible(int16_t voyant) const {
    // The orange light is always visible.
    if (voyant == 0) return true;
    return voyant > 0 && voyant < static_cast<int16_t>(voyants_.size()) && voyants_[static_cast<std::size_t>(voyant)];
}

}  // namespace tarvel
