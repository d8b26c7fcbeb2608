#pragma once
// Whole-file reading and safe writing. A write goes to a temporary file in the
// same folder, which is then renamed over the old file: an interrupted or failed
// write leaves the old file byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// The bytes of the file, or nothing when it cannot be read.
std::optional<std::string> LireFichier(const std::string& chemin);

// "" on success, otherwise the reason in French. The old file keeps its
// permissions.
std::string EcrireFichierAtomique(const std::string& chemin, std::string_view contenu);

// The same safe write for content produced piece by piece, in constant
// memory: nothing replaces the old file until Terminer succeeds; a file
// destroyed before that leaves no trace. Each call gives "" or the reason;
// after a failure the later calls do nothing and give the same reason.
class FichierAtomique {
public:
    explicit FichierAtomique(std::string chemin);
    ~FichierAtomique();
    FichierAtomique(const FichierAtomique&) = delete;
    FichierAtomique& operator=(const FichierAtomique&) = delete;

    const std::string& Ecrire(std::string_view morceau);
    const std::string& Terminer();
    const std::string& Erreur() const { return erreur_; }

private:
    bool Vider();
    bool Envoyer(std::string_view octets);
    void Abandonner();

    std::string chemin_;
    std::string temporaire_;
    std::string tampon_;
    std::string erreur_;
    int fd_ = -1;
};

// A path built from a folder and a name read from a file, where "\" may stand
// for the separator.
std::string JoindreChemin(std::string_view dossier, std::string_view nom);

}  // namespace tarvel
