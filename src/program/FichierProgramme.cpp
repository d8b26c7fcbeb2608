/*
 * Reads and writes program files, converting between Windows-1252 on disk and UTF-8 in memory, and
 * splits a text into lines. A failed read is explained afterwards by probing the path again.
 */
#include "program/FichierProgramme.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/Encodage.h"
#include "app/Fichiers.h"

namespace tarvel {

namespace {

// Why LireFichier gave nothing.
std::string RaisonLecture(const std::string& chemin) {
    struct stat infos {};
    // A path that exists but is not a regular file, such as a directory, is named as such; a
    // failed stat falls through to fopen, whose errno gives the system's reason.
    if (::stat(chemin.c_str(), &infos) == 0 && !S_ISREG(infos.st_mode)) return chemin + " n'est pas un fichier";
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) return "Lecture impossible de " + chemin + " : " + std::strerror(errno);
    std::fclose(f);
    return "Lecture impossible de " + chemin;
}

}  // namespace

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
        // Each LF gains a CR in front of it, whatever came before it; the reserve allows one added
        // CR per 16 characters.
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
        // Example "a\r\nb\n": cuts "a", skips both CR and LF, cuts "b", then npos gives the empty
        // last line.
        lignes.emplace_back(texte.substr(debut, fin - debut));
        if (fin == std::string_view::npos) return lignes;
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
    }
}

}  // namespace tarvel
