/*
 * Gives each test a new folder of its own under the system's temporary directory, made by mkdtemp
 * from a template ending in six X, and deletes it with all it holds when the object is destroyed.
 * Files inside are named relative to it and are written or read whole, in binary.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tarvel {

class DossierTemporaire {
public:
    DossierTemporaire() {
        std::string modele = (std::filesystem::temp_directory_path() / "tarvel-XXXXXX").string();
        chemin_ = ::mkdtemp(modele.data());
    }
    ~DossierTemporaire() {
        std::error_code ignore;
        // Owner permissions come back first, so a test that made a file or folder read-only still
        // lets remove_all empty it; errors are swallowed so the destructor never throws.
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, ignore);
        std::filesystem::remove_all(chemin_, ignore);
    }
    // A copy would delete the same folder a second time.
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    std::string Chemin(const std::string& nom) const { return (chemin_ / nom).string(); }
    std::string Ecrire(const std::string& nom, const std::string& contenu) const {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(Chemin(nom), std::ios::binary) << contenu;
        return Chemin(nom);
    }
    std::string Lire(const std::string& nom) const {
        std::ifstream f(Chemin(nom), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const std::filesystem::path& Racine() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

}  // namespace tarvel
