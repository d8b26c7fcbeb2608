#pragma once
// Access to the INI-style settings and robot files, with the rules of the
// classic profile routines: section and key names match without regard to
// case, the first match wins, values lose surrounding blanks and one pair of
// enclosing quotes, are cut to 254 characters, and read "" when absent.
// Files are Windows-1252 on disk, UTF-8 here.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvel {

// A file read once and queried many times (a robot file has hundreds of keys).
class FichierIni {
public:
    // An absent or unreadable file reads as a file without any key.
    explicit FichierIni(const std::string& chemin);
    std::string Lire(std::string_view section, std::string_view cle) const;

private:
    struct Entree {
        std::string section, cle, valeur;  // names in lower case
    };
    std::vector<Entree> entrees_;
};

std::string LireProfil(std::string_view section, std::string_view cle, const std::string& fichier);

// Writes cle=valeur in section, creating the file, the section or the key when
// absent. Every other line of the file stays byte for byte, and the file is
// replaced atomically. Returns non-zero on success; 0 when the write failed
// (the old file is untouched) or when a name or the value would break the
// file's lines (a line end, "]" in a section name, "=" in a key).
int16_t EcrireProfil(std::string_view section, std::string_view cle, std::string_view valeur,
                     const std::string& fichier);

// Several keys of one section in one replacement of the file: all are
// written or none.
int16_t EcrireProfil(std::string_view section, const std::vector<std::pair<std::string, std::string>>& cles,
                     const std::string& fichier);

// True when the path (one trailing "\" or "/" dropped) opens as a readable
// file; false for a folder, an absent file or an empty path.
bool FichierExiste(std::string chemin);

}  // namespace tarvel
