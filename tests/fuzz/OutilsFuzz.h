#pragma once
// What the fuzz targets share: a check that stops the run, and a file that
// holds the input for the readers that take a path.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tarvel::fuzz {

// Any broken property is a crash that libFuzzer keeps.
inline void Verifier(bool condition) {
    if (!condition) std::abort();
}

// One file per process, rewritten for every input; in memory when /dev/shm
// is there, so the disk does not slow the run.
class FichierEntree {
public:
    explicit FichierEntree(const char* nom) {
        const char* dossier = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        chemin_ = std::string(dossier) + "/tarvel-fuzz-" + std::to_string(getpid()) + "-" + nom;
    }
    ~FichierEntree() { std::remove(chemin_.c_str()); }

    const std::string& Ecrire(std::string_view octets) {
        std::FILE* f = std::fopen(chemin_.c_str(), "wb");
        Verifier(f != nullptr);
        Verifier(std::fwrite(octets.data(), 1, octets.size(), f) == octets.size());
        Verifier(std::fclose(f) == 0);
        return chemin_;
    }
    const std::string& Chemin() const { return chemin_; }

private:
    std::string chemin_;
};

}  // namespace tarvel::fuzz
