#pragma once
// The big meshes of the mesh benchmarks, generated once per run into a
// temporary folder that goes with the program, never kept in the repository.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "GenerateurSTL.h"

namespace tarvel {

class MaillagesGeneres {
public:
    static constexpr uint64_t Facettes = 1000000;

    static const MaillagesGeneres& Instance() {
        static const MaillagesGeneres instance;
        return instance;
    }
    // CAD-exporter style numbers ("1.234560e+02").
    const std::string& Texte() const { return texte_; }
    const std::string& Binaire() const { return binaire_; }

    ~MaillagesGeneres() {
        std::error_code ignore;
        std::filesystem::remove_all(dossier_, ignore);
    }
    MaillagesGeneres(const MaillagesGeneres&) = delete;
    MaillagesGeneres& operator=(const MaillagesGeneres&) = delete;

private:
    MaillagesGeneres() {
        std::string modele = (std::filesystem::temp_directory_path() / "tarvel-bench-XXXXXX").string();
        dossier_ = ::mkdtemp(modele.data());
        texte_ = (dossier_ / "million.stl").string();
        binaire_ = (dossier_ / "million-binaire.stl").string();
        generateur::EcrireTexte(texte_, Facettes, 1, generateur::Format::Scientifique);
        generateur::EcrireBinaire(binaire_, Facettes, 1);
    }

    std::filesystem::path dossier_;
    std::string texte_, binaire_;
};

}  // namespace tarvel
