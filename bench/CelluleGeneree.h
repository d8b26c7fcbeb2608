#pragma once
// A cell as a user's CAD gives it, for the cell benchmarks: 50 objects of
// 40,000 facets each, 2,000,000 in all, in ASCII STL with CAD-exporter
// numbers, written once into a temporary folder that goes with the program.
// The objects stand on a ring from 3.5 to 5.5 m around the robot, beyond the
// reach of every sample robot, so a move checks every pair to the end.
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "GenerateurSTL.h"
#include "cell/FichierCellule.h"

namespace tarvel {

class CelluleGeneree {
public:
    static constexpr int Objets = 50;
    static constexpr uint64_t FacettesParObjet = 40000;

    static const CelluleGeneree& Instance() {
        static const CelluleGeneree instance;
        return instance;
    }
    const std::string& Fichier() const { return fichier_; }
    std::string Maillage(int k) const { return (dossier_ / ("objet" + std::to_string(k) + ".stl")).string(); }

    ~CelluleGeneree() {
        std::error_code ignore;
        std::filesystem::remove_all(dossier_, ignore);
    }
    CelluleGeneree(const CelluleGeneree&) = delete;
    CelluleGeneree& operator=(const CelluleGeneree&) = delete;

private:
    CelluleGeneree() {
        std::string modele = (std::filesystem::temp_directory_path() / "tarvel-cellule-XXXXXX").string();
        dossier_ = ::mkdtemp(modele.data());
        Cellule cellule;
        for (int k = 0; k < Objets; ++k) {
            generateur::EcrireTexte(Maillage(k), FacettesParObjet, static_cast<uint64_t>(k) + 1,
                                    generateur::Format::Scientifique);
            ObjetCellule o;
            o.Nom = "Objet " + std::to_string(k + 1);
            o.Fichier = "objet" + std::to_string(k) + ".stl";
            const double angle = 2 * M_PI * k / Objets, rayon = 3500 + 1000 * (k % 3);
            o.X = rayon * std::cos(angle);
            o.Y = rayon * std::sin(angle);
            cellule.objets.push_back(o);
        }
        fichier_ = (dossier_ / "grande.cel").string();
        EcrireCellule(cellule, fichier_);
    }

    std::filesystem::path dossier_;
    std::string fichier_;
};

}  // namespace tarvel
