#pragma once
// Where the STL readers take their bytes from: a file here, memory in tests.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvel {

class SourceOctets {
public:
    virtual ~SourceOctets() = default;
    virtual uint64_t Taille() const = 0;
    // Copies up to n bytes from position into dest and returns how many; fewer
    // than n only at the end. Throws ErreurAccesFichier when reading fails.
    virtual std::size_t Lire(uint64_t position, char* dest, std::size_t n) = 0;
};

// A file opened for reading, closed when the source goes.
class SourceFichier : public SourceOctets {
public:
    // Throws ErreurAccesFichier when the file cannot be opened.
    explicit SourceFichier(const std::string& chemin);
    ~SourceFichier() override;
    SourceFichier(const SourceFichier&) = delete;
    SourceFichier& operator=(const SourceFichier&) = delete;

    uint64_t Taille() const override { return taille_; }
    std::size_t Lire(uint64_t position, char* dest, std::size_t n) override;

private:
    std::string chemin_;
    int fd_ = -1;
    uint64_t taille_ = 0;
};

}  // namespace tarvel
