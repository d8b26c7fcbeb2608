/*
 * Reads INI text into a list of section and key names with their values. Writes a key by
 * rebuilding the file from its split lines, changing or adding one line only. Reading and writing
 * share DecouperLignes, EnTeteSection and LigneCle, so both see the same sections and keys, and
 * both skip a repeated section name. Names stay Windows-1252 bytes with A to Z lowered; only
 * values become UTF-8. A write rereads the file and applies each key to the text in turn. It then
 * replaces the file in one atomic write.
 */
#include "base/Ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/Conventions.h"
#include "base/Encodage.h"
#include "base/Fichiers.h"

namespace tarvel {

namespace {

// The cut is made on the Windows-1252 bytes, one byte per character, before conversion.
constexpr std::size_t kLongueurMax = 254;

std::string_view Rogner(std::string_view s) {
    auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
    return s;
}

// One line of the file: its text and the line end that followed it.
struct Ligne {
    std::string_view texte, fin;
};

// CRLF, a lone CR and a lone LF each end a line. Example: "a\r\nb\n" gives ("a", "\r\n") and ("b",
// "\n"). Empty text gives no lines, and a final line without an end gets an empty fin. The views
// point into contenu, which must outlive them.
std::vector<Ligne> DecouperLignes(std::string_view contenu) {
    std::vector<Ligne> lignes;
    std::size_t debut = 0;
    while (debut < contenu.size()) {
        std::size_t i = contenu.find_first_of("\r\n", debut);
        if (i == std::string_view::npos) {
            lignes.push_back({contenu.substr(debut), {}});
            break;
        }
        std::size_t longueurFin = (contenu[i] == '\r' && i + 1 < contenu.size() && contenu[i + 1] == '\n') ? 2 : 1;
        lignes.push_back({contenu.substr(debut, i - debut), contenu.substr(i, longueurFin)});
        debut = i + longueurFin;
    }
    return lignes;
}

// The section named by a header line "[name]", or false.
bool EnTeteSection(std::string_view ligne, std::string& nom) {
    ligne = Rogner(ligne);
    if (ligne.empty() || ligne.front() != '[') return false;
    std::size_t fin = ligne.find(']');
    // A header without "]" takes the rest of the line as its name.
    nom = Minuscules(Rogner(ligne.substr(1, fin == std::string_view::npos ? std::string_view::npos : fin - 1)));
    return true;
}

// The key of a "key=value" line, or false for comments and other lines.
bool LigneCle(std::string_view ligne, std::string& cle, std::string_view& valeur) {
    std::string_view t = Rogner(ligne);
    // A line starting with ";" is a comment. A line without "=" is skipped. "=x" gives the key "".
    if (t.empty() || t.front() == ';') return false;
    std::size_t egal = t.find('=');
    if (egal == std::string_view::npos) return false;
    cle = Minuscules(Rogner(t.substr(0, egal)));
    valeur = Rogner(t.substr(egal + 1));
    return true;
}

std::string ValeurLue(std::string_view v) {
    // Quotes are removed only as a matching pair of the same kind. Example: "\"\"" reads "" and
    // "\"a'" stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return AnsiVersUtf8(v.substr(0, kLongueurMax));
}

}  // namespace

FichierIni::FichierIni(const std::string& chemin) {
    auto contenu = LireFichier(chemin);
    if (!contenu) return;
    std::string section, cle;
    std::vector<std::string> vues;
    // Keys before the first header belong to no section and are never stored.
    bool dansSection = false;
    std::string_view valeur;
    for (const Ligne& l : DecouperLignes(*contenu)) {
        if (EnTeteSection(l.texte, section)) {
            // Only the first section of a name counts, as for the key search of a write.
            dansSection = std::find(vues.begin(), vues.end(), section) == vues.end();
            vues.push_back(section);
        } else if (dansSection && LigneCle(l.texte, cle, valeur)) {
            // A key repeated inside a section is stored twice; Lire returns the first one.
            entrees_.push_back({section, cle, ValeurLue(valeur)});
        }
    }
}

std::string FichierIni::Lire(std::string_view section, std::string_view cle) const {
    // Stored names are lowered Windows-1252 bytes, so the query is converted back before lowering.
    std::string s = Minuscules(Rogner(Utf8VersAnsi(section)));
    std::string c = Minuscules(Rogner(Utf8VersAnsi(cle)));
    for (const Entree& e : entrees_) {
        if (e.section == s && e.cle == c) return e.valeur;
    }
    return "";
}

std::string LireProfil(std::string_view section, std::string_view cle, const std::string& fichier) {
    // The whole file is read and parsed on every call; FichierIni serves repeated queries.
    return FichierIni(fichier).Lire(section, cle);
}

namespace {

// A value may hold "=" or "]", but no line end, which would split its line.
bool NomsSurs(std::string_view section, std::string_view cle, std::string_view valeur) {
    auto finDeLigne = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    if (finDeLigne(section) || finDeLigne(cle) || finDeLigne(valeur)) return false;
    return section.find(']') == std::string_view::npos && cle.find('=') == std::string_view::npos &&
           !Rogner(cle).empty();
}

struct Position {
    bool sectionTrouvee = false, cleTrouvee = false;
    std::size_t index = 0;  // the key's line, or where a new key goes
};

Position Chercher(const std::vector<Ligne>& lignes, const std::string& section, const std::string& cle) {
    std::string s = Minuscules(Rogner(section)), c = Minuscules(Rogner(cle)), nom, cleLue;
    std::string_view valeur;
    Position p;
    bool dansSection = false;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (EnTeteSection(lignes[i].texte, nom)) {
            // The next header ends the section being searched.
            if (dansSection) break;
            // A repeated section name is never entered, matching the reader.
            dansSection = !p.sectionTrouvee && nom == s;
            if (dansSection) p = {true, false, i + 1};
        } else if (dansSection) {
            // The key line's index is returned as soon as the key is found, so a repeated key is
            // only rewritten in its first occurrence.
            if (LigneCle(lignes[i].texte, cleLue, valeur) && cleLue == c) return {true, true, i};
            // A new key goes after the section's last non-blank line.
            if (!Rogner(lignes[i].texte).empty()) p.index = i + 1;
        }
    }
    return p;
}

// The first line end in the file is reused; a file without any line end gets CRLF.
std::string_view FinDeLigne(const std::vector<Ligne>& lignes) {
    for (const Ligne& l : lignes) {
        if (!l.fin.empty()) return l.fin;
    }
    return "\r\n";
}

// The file's text with the key's line written in; no other line changes.
std::string AvecCle(std::string_view contenu, const std::string& section, const std::string& cle,
                    const std::string& nouvelleLigne) {
    std::vector<Ligne> lignes = DecouperLignes(contenu);
    std::string_view fin = FinDeLigne(lignes);
    Position p = Chercher(lignes, section, cle);
    std::string enTete = "[" + section + "]";
    if (p.cleTrouvee) {
        // The whole line is replaced, so the key is written back in the caller's spelling and
        // case.
        lignes[p.index].texte = nouvelleLigne;
    } else {
        std::size_t i = p.sectionTrouvee ? p.index : lignes.size();
        // The last line of the file may have no line end. It gets one so the new line does not
        // join it.
        if (i > 0 && lignes[i - 1].fin.empty()) lignes[i - 1].fin = fin;
        lignes.insert(lignes.begin() + static_cast<long>(i), Ligne{nouvelleLigne, fin});
        // Both lines are inserted at the same index, so the header ends up before the key, at the
        // end of the file.
        if (!p.sectionTrouvee) lignes.insert(lignes.begin() + static_cast<long>(i), Ligne{enTete, fin});
    }
    std::string resultat;
    resultat.reserve(contenu.size() + nouvelleLigne.size() + enTete.size() + 8);
    for (const Ligne& l : lignes) {
        resultat += l.texte;
        resultat += l.fin;
    }
    return resultat;
}

}  // namespace

int16_t EcrireProfil(std::string_view section, std::string_view cle, std::string_view valeur,
                     const std::string& fichier) {
    return EcrireProfil(section, {{std::string(cle), std::string(valeur)}}, fichier);
}

int16_t EcrireProfil(std::string_view section, const std::vector<std::pair<std::string, std::string>>& cles,
                     const std::string& fichier) {
    // Every pair is checked before anything is read, so one bad pair writes nothing.
    for (const auto& [cle, valeur] : cles) {
        if (!NomsSurs(section, cle, valeur)) return 0;
    }
    std::optional<std::string> lu = LireFichier(fichier);
    struct stat infos {};
    // A file that is there but cannot be read is never replaced blindly.
    if (!lu && ::stat(fichier.c_str(), &infos) == 0) return 0;
    std::string contenu = lu.value_or("");
    std::string s = Utf8VersAnsi(section);
    for (const auto& [cle, valeur] : cles) {
        std::string c = Utf8VersAnsi(cle);
        // Each key is applied to the text left by the key before it.
        contenu = AvecCle(contenu, s, c, c + "=" + Utf8VersAnsi(valeur));
    }
    return EcrireFichierAtomique(fichier, contenu).empty() ? 1 : 0;
}

bool FichierExiste(std::string chemin) {
    // Only one trailing separator is dropped; "/" alone becomes empty and gives false.
    if (!chemin.empty() && (chemin.back() == '\\' || chemin.back() == '/')) chemin.pop_back();
    if (chemin.empty()) return false;
    // Opening and then calling fstat requires that the path is both readable and a regular file.
    int fd = ::open(chemin.c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat infos {};
    bool fichier = ::fstat(fd, &infos) == 0 && S_ISREG(infos.st_mode);
    ::close(fd);
    return fichier;
}

}  // namespace tarvel
