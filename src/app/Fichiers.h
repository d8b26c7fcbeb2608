#pragma once
// Whole-file reading and safe writing. A write goes to a temporary file in the
// same folder, which is then renamed over the old file: an interrupted or failed
// write leaves the old file byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// The bytes of the file, or nothing when it cannot be read.
std::optional<std::string> LireFichier(const std::string& chemin);

// "" on success, otherwise the reason in French. The old file keeps its
// permissions.
std::string EcrireFichierAtomique(const std::string& chemin, std::string_view contenu);

// A path built from a folder and a name read from a file, where "\" may stand
// for the separator.
std::string JoindreChemin(std::string_view dossier, std::string_view nom);

}  // namespace tarvel
