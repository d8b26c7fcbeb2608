#pragma once
// The one way the core reaches the window. The main window implements it;
// tests implement it with a recorder.
#include <cstdint>
#include <string>

namespace tarvel {

// Indicator lights of the log: 0 none, 1 green, 2 red.
enum Voyant : int16_t { SansVoyant = 0, VoyantVert = 1, VoyantRouge = 2 };

class Ihm {
public:
    virtual ~Ihm() = default;
    virtual void EcrireLog(const std::string& texte, int16_t voyant) = 0;
    virtual void EffacerLog() = 0;
    // A message box with the critical-error icon ("Error #" and a number as title).
    virtual void MessageErreur(const std::string& titre, const std::string& texte) = 0;
};

}  // namespace tarvel
