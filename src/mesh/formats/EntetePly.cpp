/*
 * Checks only the header of a PLY file, line by line up to end_header. The first line must be
 * "ply", a format line must name one of the three known encodings, and each element line must end
 * with an integer count. A trailing CR is accepted on every line, and lines with other keywords
 * pass unchecked.
 */
#include "mesh/formats/EntetePly.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "mesh/formats/ErreurFormat.h"

namespace tarvel {

namespace {

// A header longer than this is not one a CAD program writes.
constexpr int kLignesMax = 10000;

bool Entier(const std::string& mot) {
    uint64_t n = 0;
    // Only a whole unsigned decimal passes: "12" does, while "12a", "-1" and "" fail.
    const auto [fin, erreur] = std::from_chars(mot.data(), mot.data() + mot.size(), n);
    return erreur == std::errc() && fin == mot.data() + mot.size();
}

void Verifier(const std::string& ligne, bool& format) {
    std::istringstream mots(ligne);
    std::string mot, nom, nombre, reste;
    mots >> mot;
    if (mot == "format") {
        mots >> nom >> nombre;
        if (nom != "ascii" && nom != "binary_little_endian" && nom != "binary_big_endian") {
            throw ErreurFormat("en-tête PLY : format « " + nom + " » inconnu");
        }
        format = true;
    } else if (mot == "element") {
        mots >> nom >> nombre;
        if (!Entier(nombre) || (mots >> reste))
            throw ErreurFormat("en-tête PLY : « " + ligne + " » sans nombre entier");
    }
}

}  // namespace

void VerifierEntetePly(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::string ligne;
    if (!std::getline(f, ligne) || (ligne != "ply" && ligne != "ply\r")) throw ErreurFormat("en-tête PLY absent");
    bool format = false;
    // At most 10000 lines after the first are read. A file that reaches its end or this limit
    // without end_header is refused.
    for (int n = 0; n < kLignesMax && std::getline(f, ligne); ++n) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne == "end_header") {
            if (!format) throw ErreurFormat("en-tête PLY sans ligne format");
            return;
        }
        Verifier(ligne, format);
    }
    throw ErreurFormat("en-tête PLY sans end_header");
}

}  // namespace tarvel
