/*
 * Reads and writes program files. LireProgramme loads a whole file; LecteurProgramme::Ouvrir and
 * LigneSuivante stream it instead. Both refuse a path that is not a regular file or that holds a
 * NUL byte, and both convert what they return from ANSI to UTF-8. EcrireProgramme puts a CR before
 * each LF, converts the text back to ANSI and hands it to an atomic write. DecouperLignes and
 * LigneSuivante cut lines the same way, so an editor's text and a streamed file give the same
 * numbered lines.
 */
#include "session/program/FichierProgramme.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/Encodage.h"
#include "base/Fichiers.h"

namespace tarvel {

namespace {

// Why LireFichier gave nothing.
std::string RaisonLecture(const std::string& chemin) {
    // Called only after a read has failed. A path that exists but is not a regular file gets its
    // own message; otherwise reopening it recovers errno for strerror. If it now opens, only the
    // generic message is left.
    struct stat infos {};
    if (::stat(chemin.c_str(), &infos) == 0 && !S_ISREG(infos.st_mode)) return chemin + " n'est pas un fichier";
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return "Lecture impossible de " + chemin + " : " + std::strerror(errno);
    std::fclose(f);
    return "Lecture impossible de " + chemin;
}

// Whether the open file holds a NUL byte, read in blocks; -1 on a read error.
int ContientNul(std::FILE* f) {
    char bloc[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(bloc, 1, sizeof bloc, f);
        // A block with a NUL ends the scan at once. A short read ends it too, and ferror then
        // tells a read error (-1) from the end of the file (0).
        if (std::memchr(bloc, '\0', n)) return 1;
        if (n < sizeof bloc) return std::ferror(f) ? -1 : 0;
    }
}

}  // namespace

std::optional<LecteurProgramme> LecteurProgramme::Ouvrir(const std::string& chemin, std::string& erreur) {
    struct stat infos {};
    std::unique_ptr<std::FILE, Fermer> f;
    // fopen is tried only on a regular file, so a directory or a device falls through to
    // RaisonLecture.
    if (::stat(chemin.c_str(), &infos) == 0 && S_ISREG(infos.st_mode)) f.reset(std::fopen(chemin.c_str(), "rb"));
    if (!f) {
        erreur = RaisonLecture(chemin);
        return std::nullopt;
    }
    const int nul = ContientNul(f.get());
    if (nul != 0) {
        erreur = nul > 0 ? chemin + " n'est pas un fichier texte" : "Lecture impossible de " + chemin;
        return std::nullopt;
    }
    // ContientNul consumed the whole file, so rewinding lets LigneSuivante start from the first
    // byte.
    std::rewind(f.get());
    return LecteurProgramme(std::move(f), chemin);
}

std::optional<std::string> LecteurProgramme::LigneSuivante() {
    if (fini_) return std::nullopt;
    std::string ligne;
    std::FILE* f = fichier_.get();
    for (int c = std::getc(f);; c = std::getc(f)) {
        if (c == EOF) {
            fini_ = true;
            if (std::ferror(f)) {
                erreur_ = "Lecture impossible de " + chemin_;
                return std::nullopt;
            }
            break;
        }
        if (c == '\n') break;
        // CR LF ends one line; a lone CR also ends it, and the byte after it is pushed back.
        // Example: a file holding "a\n" gives "a", then "" (EOF sets fini_), then nothing, as
        // DecouperLignes gives {"a", ""}.
        if (c == '\r') {
            const int suivant = std::getc(f);
            if (suivant != '\n' && suivant != EOF) std::ungetc(suivant, f);
            break;
        }
        ligne += static_cast<char>(c);
    }
    return AnsiVersUtf8(ligne);
}

std::optional<std::string> LireProgramme(const std::string& chemin, std::string& erreur) {
    std::optional<std::string> contenu = LireFichier(chemin);
    if (!contenu) {
        erreur = RaisonLecture(chemin);
        return std::nullopt;
    }
    if (contenu->find('\0') != std::string::npos) {
        erreur = chemin + " n'est pas un fichier texte";
        return std::nullopt;
    }
    return AnsiVersUtf8(*contenu);
}

std::string EcrireProgramme(const std::string& chemin, std::string_view texte) {
    std::string contenu;
    contenu.reserve(texte.size() + texte.size() / 16);
    for (char c : texte) {
        // Each LF gets a CR before it; the reserve allows for about one line end per 16
        // characters.
        if (c == '\n') contenu += '\r';
        contenu += c;
    }
    return EcrireFichierAtomique(chemin, Utf8VersAnsi(contenu));
}

std::vector<std::string> DecouperLignes(std::string_view texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = texte.find_first_of("\r\n", debut);
        lignes.emplace_back(texte.substr(debut, fin - debut));
        if (fin == std::string_view::npos) return lignes;
        // A CR LF pair is skipped as one line end. Example: "a\r\nb\n" yields "a", then "b", then
        // a last "" once find returns npos.
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace tarvel
