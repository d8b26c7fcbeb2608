#pragma once
// Text lines streamed from a source through one reused buffer, so that a file
// of any size is read without holding it in memory. A line ends at CR LF, at a
// lone CR or at a lone LF; a line end at the very end of the file opens no
// further line.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "mesh/SourceOctets.h"

namespace tarvel {

class LecteurLignes {
public:
    // The buffer starts at tailleTampon bytes (less for a smaller file) and grows
    // only for a longer line.
    LecteurLignes(SourceOctets& source, std::size_t tailleTampon);

    // False at the end of the file; otherwise [Position(), Fin()) holds at
    // least one line, and only whole lines (the last one of the file may have
    // no line end). The pointers stay valid until the next Remplir or LireLigne.
    bool Remplir();
    const char* Position() const { return position_; }
    const char* Fin() const { return finLignes_; }
    // Moves past lines that the caller has read itself, within [Position(), Fin()].
    void Avancer(const char* position) { position_ = position; }

    // The next line without its line end. Throws ErreurFinFichier at the end of
    // the file.
    std::string_view LireLigne();

private:
    void Recharger();
    void ChoisirFinLignes();

    SourceOctets& source_;
    std::vector<char> tampon_;
    uint64_t positionSource_ = 0;
    bool sourceEpuisee_ = false;
    const char* position_ = nullptr;
    const char* finLignes_ = nullptr;
    const char* finDonnees_ = nullptr;
};

}  // namespace tarvel
