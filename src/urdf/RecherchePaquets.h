#pragma once
// Packages found as the robotics tools find them: a package is a folder
// holding a package.xml whose <name> is the package's name, anywhere below
// the folders given.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvel {

// The name the folder's package.xml gives, blanks around it removed; "" when
// it gives none or cannot be read; nothing when the folder holds no
// package.xml.
std::optional<std::string> NomPaquet(const std::filesystem::path& dossier);

// The package folders below some folders, searched once, on the first
// question. Each folder is searched with its subfolders down to a few levels,
// hidden folders left out, a folder reached twice (through a symbolic link)
// searched once, a package's own folder not further: packages do not nest.
class RecherchePaquets {
public:
    explicit RecherchePaquets(std::vector<std::string> racines) : racines_(std::move(racines)) {}

    // The folders of the package `nom`, in the order of the folders given
    // and the shallowest first below each; none when it is nowhere.
    const std::vector<std::filesystem::path>& Dossiers(const std::string& nom);

private:
    void Parcourir(const std::filesystem::path& racine, std::set<std::filesystem::path>& vus);

    std::vector<std::string> racines_;
    bool parcouru_ = false;
    std::map<std::string, std::vector<std::filesystem::path>> paquets_;
};

}  // namespace tarvel
