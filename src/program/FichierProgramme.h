#pragma once
// Program files ("*.v+"): Windows-1252 text on disk, UTF-8 inside, lines
// ended by CR LF when written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// The file's text in UTF-8. Nothing, with `erreur` saying why in French, when
// it cannot be read or is not text (it holds a NUL byte).
std::optional<std::string> LireProgramme(const std::string& chemin, std::string& erreur);

// Writes the text (lines separated by LF) with CR LF line ends, replacing the
// file in one step: a failure leaves the old file whole. "" or the reason.
std::string EcrireProgramme(const std::string& chemin, std::string_view texte);

// The lines of a text, each cut at CR LF, LF or a lone CR, without its end.
// A text that ends with a line end has a last, empty line, as an editor shows.
std::vector<std::string> DecouperLignes(std::string_view texte);

}  // namespace tarvel
