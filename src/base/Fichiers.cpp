/*
 * Reads whole regular files, and writes a file by way of a temporary file in the same folder. The
 * temporary file is renamed over the target only after every byte is written, its mode is set and
 * it is synced. FichierAtomique holds small pieces in a buffer and sends large ones straight
 * through. It records the first failure in erreur_, and after that every call returns that reason.
 * EcrireFichierAtomique does the same sequence in one call.
 */
#include "base/Fichiers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace tarvel {

// The stat check turns away folders and devices. A read that fails midway gives nothing, not part
// of the file.
std::optional<std::string> LireFichier(const std::string& chemin) {
    struct stat infos {};
    if (::stat(chemin.c_str(), &infos) != 0 || !S_ISREG(infos.st_mode)) return std::nullopt;
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return std::nullopt;
    std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return std::nullopt;
    return contenu;
}

namespace {

// Call this right after the call that failed, because it reads errno as it stands at that moment.
std::string Raison(const std::string& quoi) {
    return quoi + " : " + std::strerror(errno);
}

constexpr std::size_t kTailleTampon = 1 << 16;

// write may take fewer bytes than asked, so the loop goes on from where it stopped. An
// interruption is retried, and a write of zero bytes counts as a failure so the loop cannot spin.
bool EcrireTout(int fd, std::string_view contenu) {
    while (!contenu.empty()) {
        ssize_t n = ::write(fd, contenu.data(), contenu.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        contenu.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string EcrireFichierAtomique(const std::string& chemin, std::string_view contenu) {
    FichierAtomique f(chemin);
    f.Ecrire(contenu);
    return f.Terminer();
}

FichierAtomique::FichierAtomique(std::string chemin)
    : chemin_(std::move(chemin)), temporaire_(chemin_ + ".tmp-XXXXXX") {
    // mkstemp fills in the XXXXXX of temporaire_ in place, so the name is unique and lies beside
    // the target, where rename stays within one file system.
    fd_ = ::mkstemp(temporaire_.data());
    if (fd_ < 0) erreur_ = Raison("Impossible de créer un fichier temporaire pour " + chemin_);
}

FichierAtomique::~FichierAtomique() {
    Abandonner();
}

// Small pieces are gathered; a large one goes straight to the file, uncopied.
const std::string& FichierAtomique::Ecrire(std::string_view morceau) {
    if (fd_ < 0) return erreur_;
    // Example: with 60000 bytes held, a 10000-byte piece brings the total to 70000, which is at
    // least 65536. The held bytes are flushed and the piece is written directly.
    if (tampon_.size() + morceau.size() < kTailleTampon) {
        tampon_ += morceau;
    } else if (Vider()) {
        Envoyer(morceau);
    }
    return erreur_;
}

const std::string& FichierAtomique::Terminer() {
    if (fd_ < 0 || !Vider()) return erreur_;
    struct stat ancien {};
    mode_t mode = 0644;
    // A new file gets 0644; an existing file keeps its permission bits.
    if (::stat(chemin_.c_str(), &ancien) == 0) mode = ancien.st_mode & 07777;
    if (::fchmod(fd_, mode) != 0) {
        erreur_ = Raison("Droits impossibles à fixer sur " + chemin_);
    } else if (::fsync(fd_) != 0) {
        erreur_ = Raison("Écriture impossible de " + chemin_);
    }
    const int fd = std::exchange(fd_, -1);
    // A close error is recorded only when no earlier reason exists, so the first failure is the
    // one reported.
    if (::close(fd) != 0 && erreur_.empty()) erreur_ = Raison("Écriture impossible de " + chemin_);
    if (erreur_.empty() && ::rename(temporaire_.c_str(), chemin_.c_str()) != 0) {
        erreur_ = Raison("Remplacement impossible de " + chemin_);
    }
    if (!erreur_.empty()) ::unlink(temporaire_.c_str());
    return erreur_;
}

bool FichierAtomique::Vider() {
    const bool ecrit = Envoyer(tampon_);
    tampon_.clear();
    return ecrit;
}

bool FichierAtomique::Envoyer(std::string_view octets) {
    if (EcrireTout(fd_, octets)) return true;
    erreur_ = Raison("Écriture impossible de " + chemin_);
    Abandonner();
    return false;
}

// After a successful Terminer, fd_ is already -1, so the destructor does not remove the renamed
// file.
void FichierAtomique::Abandonner() {
    if (fd_ < 0) return;
    ::close(std::exchange(fd_, -1));
    ::unlink(temporaire_.c_str());
}

// Example: "data" and "robots\a.ini" give "data/robots/a.ini". An empty folder gives the name
// alone.
std::string JoindreChemin(std::string_view dossier, std::string_view nom) {
    std::string chemin(dossier);
    if (!chemin.empty() && chemin.back() != '/') chemin += '/';
    for (char c : nom) chemin += c == '\\' ? '/' : c;
    return chemin;
}

}  // namespace tarvel
