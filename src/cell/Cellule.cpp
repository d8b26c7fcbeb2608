/*
 * Turns an object's fields, as read from the cell file, into what the view and the mesh loader
 * take: its frame, its colour, its mesh file's path and its read options.
 */
#include "cell/Cellule.h"

#include <filesystem>

#include "base/Fichiers.h"
#include "kinematics/Orientation.h"

namespace tarvel {

Repere RepereObjet(const ObjetCellule& o) {
    return RepereOrientation({o.X, o.Y, o.Z}, o.A, o.B, o.C);
}

CouleurRGB CouleurObjet(const ObjetCellule& o) {
    return CouleurFichier(o.Couleur);
}

std::string CheminMaillage(const std::string& fichierCellule, const ObjetCellule& o) {
    // The name goes through JoindreChemin alone first, so that the absolute test and the join both
    // see it in the same form.
    const std::string nom = JoindreChemin("", o.Fichier);
    if (std::filesystem::path(nom).is_absolute()) return nom;
    return JoindreChemin(std::filesystem::path(fichierCellule).parent_path().string(), nom);
}

OptionsMaillage OptionsObjet(const ObjetCellule& o) {
    return {o.Tolerance, o.Metres};
}

}  // namespace tarvel
