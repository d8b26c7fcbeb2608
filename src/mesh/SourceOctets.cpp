/*
 * Reads a file through a POSIX descriptor with positioned reads, so a read at any offset needs no
 * shared file position. The size is taken once, when the file is opened.
 */
#include "mesh/SourceOctets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "mesh/ErreursSTL.h"

namespace tarvel {

SourceFichier::SourceFichier(const std::string& chemin) : chemin_(chemin) {
    fd_ = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat infos {};
    if (fd_ < 0 || ::fstat(fd_, &infos) != 0) {
        if (fd_ >= 0) ::close(fd_);
        throw ErreurAccesFichier(chemin);
    }
    taille_ = static_cast<uint64_t>(infos.st_size);
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

SourceFichier::~SourceFichier() {
    ::close(fd_);
}

std::size_t SourceFichier::Lire(uint64_t position, char* dest, std::size_t n) {
    std::size_t lus = 0;
    while (lus < n) {
        ssize_t r = ::pread(fd_, dest + lus, n - lus, static_cast<off_t>(position + lus));
        // A read interrupted by a signal is retried. A zero return ends the loop at the end of the
        // file, so fewer than n bytes come back.
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw ErreurAccesFichier(chemin_);
        if (r == 0) break;
        lus += static_cast<std::size_t>(r);
    }
    return lus;
}

}  // namespace tarvel
