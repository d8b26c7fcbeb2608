/*
 * Reads whole files and replaces files through a temporary: EcrireFichierAtomique fills a new file
 * beside the target, copies the target's permission bits, flushes it to disk and renames it over
 * the target, deleting it on any failure.
 */
#include "app/Fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tarvel {

std::optional<std::string> LireFichier(const std::string& chemin) {
    struct stat infos {};
    // Folders and other non-regular paths give nothing, like a missing file.
    if (::stat(chemin.c_str(), &infos) != 0 || !S_ISREG(infos.st_mode)) return std::nullopt;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return std::nullopt;
    std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Only a read error counts; the end of file that stops the copy does not.
    if (f.bad()) return std::nullopt;
    return contenu;
}

namespace {

std::string Raison(const std::string& quoi) {
    return quoi + " : " + std::strerror(errno);
}

bool EcrireTout(int fd, std::string_view contenu) {
    while (!contenu.empty()) {
        ssize_t n = ::write(fd, contenu.data(), contenu.size());
        // A write cut by a signal is retried; a short write sends the rest on the next turn.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        contenu.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string EcrireFichierAtomique(const std::string& chemin, std::string_view contenu) {
    std::string modele = chemin + ".tmp-XXXXXX";
    // mkstemp replaces the XXXXXX in modele, which then names the temporary for rename and unlink.
    int fd = ::mkstemp(modele.data());
    if (fd < 0) return Raison("Impossible de créer un fichier temporaire pour " + chemin);
    struct stat ancien {};
    mode_t mode = 0644;
    // A new file gets 0644 exactly, as fchmod ignores the umask.
    if (::stat(chemin.c_str(), &ancien) == 0) mode = ancien.st_mode & 07777;
    std::string erreur;
    if (!EcrireTout(fd, contenu))
        erreur = Raison("Écriture impossible de " + chemin);
    else if (::fchmod(fd, mode) != 0)
        erreur = Raison("Droits impossibles à fixer sur " + chemin);
    else if (::fsync(fd) != 0)
        erreur = Raison("Écriture impossible de " + chemin);
    if (::close(fd) != 0 && erreur.empty()) erreur = Raison("Écriture impossible de " + chemin);
    if (erreur.empty() && ::rename(modele.c_str(), chemin.c_str()) != 0) {
        erreur = Raison("Remplacement impossible de " + chemin);
    }
    if (!erreur.empty()) ::unlink(modele.c_str());
    return erreur;
}

std::string JoindreChemin(std::string_view dossier, std::string_view nom) {
    std::string chemin(dossier);
    // "a" and "b\c" give "a/b/c"; an empty folder gives the name alone.
    if (!chemin.empty() && chemin.back() != '/') chemin += '/';
    for (char c : nom) chemin += c == '\\' ? '/' : c;
    return chemin;
}

}  // namespace tarvel
