#pragma once
// The message log's contents. It does not scroll: when the next line would
// not fit whole above the bottom of the area, the area is emptied first, so
// the newest line always shows. A line wider than the area is shown whole on
// as many rows as it needs. A lit
// indicator stays lit until hidden; emptying the log leaves it as it is.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

class Journal {
public:
    // Heights in the area's own units (pixels in the window).
    void Dimensionner(int hauteurZone, int hauteurLigne);
    // `rangees`: the rows the line takes once wrapped to the area's width.
    void Ecrire(const std::string& texte, int16_t voyant, int rangees = 1);
    void Effacer();
    // Lights 1 and 2 can also be shown or hidden without a line.
    void Voyant(int16_t voyant, bool visible);

    const std::vector<std::string>& Lignes() const { return lignes_; }
    int CurrentY() const { return currentY_; }
    bool VoyantVisible(int16_t voyant) const;

private:
    std::vector<std::string> lignes_;
    int currentY_ = 0;
    int hauteurZone_ = 155;
    int hauteurLigne_ = 12;
    std::array<bool, 3> voyants_{};
};

}  // namespace tarvel
