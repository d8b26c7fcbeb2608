#include "urdf/OptionsUrdf.h"

#include <vector>

namespace tarvel {

const char* const kAideUrdf =
    R"(Usage : tarvel-urdf FICHIER.urdf [options]

Importe un robot décrit en URDF : écrit son fichier de définition et ses
maillages (STL binaire) dans Robot_def/, puis l'ajoute à la liste des robots
de Tarvel.ini. La chaîne va du lien racine au bout ; les articulations
rotatives, continues et prismatiques deviennent des axes, les liens sous une
articulation fixe rejoignent l'élément de leur parent, deux articulations
dont l'une imite l'autre sur deux branches deviennent les mâchoires d'une
pince. Un fichier xacro doit d'abord être développé avec xacro.

Options :
  --pointe LIEN      le lien au bout de la chaîne (par défaut, la seule
                     feuille hors des mâchoires)
  --paquets DOSSIER  dossier où chercher les paquets des noms package://
                     (répétable)
  --nom NOM          nom du robot (par défaut, celui du fichier URDF)
  --remplacer        remplace les fichiers d'un robot du même nom
  --dossier DOSSIER  dossier qui contient Tarvel.ini et Robot_def/
                     (par défaut, celui de l'exécutable)
  --help             affiche cette aide

Codes de sortie :
  0   robot importé
  1   import refusé (le message dit pourquoi) ; rien n'a été écrit
  2   ligne de commande incorrecte
)";

namespace {

class Lecteur {
public:
    explicit Lecteur(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    std::optional<OptionsUrdf> Lire(std::string& erreur) {
        OptionsUrdf o;
        for (i_ = 0; i_ < arguments_.size(); ++i_) {
            if (!Option(arguments_[i_], o, erreur)) return std::nullopt;
        }
        if (!o.aide && o.urdf.empty()) {
            erreur = "aucun fichier URDF";
            return std::nullopt;
        }
        return o;
    }

private:
    bool Option(const std::string& argument, OptionsUrdf& o, std::string& erreur) {
        if (argument.rfind("--", 0) != 0) return Fichier(argument, o, erreur);
        const std::string nom = argument.substr(0, argument.find('='));
        if (nom == "--help" || nom == "--remplacer") {
            (nom == "--help" ? o.aide : o.remplacer) = true;
            return true;
        }
        std::string valeur;
        if (nom != "--pointe" && nom != "--paquets" && nom != "--nom" && nom != "--dossier") {
            erreur = "option inconnue : " + nom;
            return false;
        }
        if (!Valeur(argument, nom, valeur, erreur)) return false;
        if (nom == "--paquets") {
            o.import.paquets.push_back(valeur);
        } else {
            (nom == "--pointe" ? o.import.pointe : nom == "--nom" ? o.import.nom : o.dossier) = valeur;
        }
        return true;
    }

    // The value after "=", or else the next argument.
    bool Valeur(const std::string& argument, const std::string& nom, std::string& valeur, std::string& erreur) {
        if (nom.size() < argument.size()) {
            valeur = argument.substr(nom.size() + 1);
        } else if (i_ + 1 < arguments_.size()) {
            valeur = arguments_[++i_];
        } else {
            erreur = nom + " attend une valeur";
            return false;
        }
        if (valeur.empty()) {
            erreur = nom + " attend une valeur non vide";
            return false;
        }
        return true;
    }

    static bool Fichier(const std::string& argument, OptionsUrdf& o, std::string& erreur) {
        if (!o.urdf.empty()) {
            erreur = "un seul fichier URDF à la fois";
            return false;
        }
        o.urdf = argument;
        return true;
    }

    std::vector<std::string> arguments_;
    std::size_t i_ = 0;
};

}  // namespace

std::optional<OptionsUrdf> LireOptionsUrdf(int argc, char** argv, std::string& erreur) {
    return Lecteur(std::vector<std::string>(argv + 1, argv + argc)).Lire(erreur);
}

}  // namespace tarvel
