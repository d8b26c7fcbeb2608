#pragma once
// Where every layer writes its log: the message log of the window, the
// console of the batch runner, a recorder in tests.
#include <cstdint>
#include <string>

namespace tarvel {

// Indicator lights of the log: 0 none, 1 green, 2 red.
enum Voyant : int16_t { SansVoyant = 0, VoyantVert = 1, VoyantRouge = 2 };

class SortieLog {
public:
    virtual ~SortieLog() = default;
    virtual void EcrireLog(const std::string& texte, int16_t voyant) = 0;
    virtual void EffacerLog() = 0;
    // A message box with the critical-error icon ("Error #" and a number as title).
    virtual void MessageErreur(const std::string& titre, const std::string& texte) = 0;
    // Shows or hides light 1 or 2 at once.
    virtual void Voyant(int16_t voyant, bool visible) = 0;
};

}  // namespace tarvel
