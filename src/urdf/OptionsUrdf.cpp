/*
 * Parses tarvel-urdf's command line into OptionsUrdf and holds its help text. A local Lecteur,
 * built on LecteurArguments, hands each argument to Option. Option sorts the argument into the
 * URDF file, a flag or a value option and writes it into the struct, or sets `erreur` and refuses
 * it. Lire then requires a URDF file unless help was asked for.
 */
#include "urdf/OptionsUrdf.h"

#include <vector>

#include "base/LecteurArguments.h"

namespace tarvel {

// The French help printed by --help. Its exit codes are the ones main returns.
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
                     feuille hors des mâchoires où mène un axe qui n'en
                     imite pas un autre)
  --paquets DOSSIER  dossier où chercher, avec ses sous-dossiers, les
                     paquets des noms package:// (répétable)
  --nom NOM          nom du robot (par défaut, celui du fichier URDF)
  --remplacer        remplace les fichiers d'un robot du même nom
  --dossier DOSSIER  dossier qui contient Tarvel.ini et Robot_def/
                     (par défaut, celui de l'exécutable)
  --help             affiche cette aide

Codes de sortie :
  0   robot importé
  1   import refusé (le message dit pourquoi) ; rien n'a été écrit
  2   ligne de commande incorrecte
  3   erreur imprévue (le message la nomme) ; rien n'a été écrit
)";

namespace {

class Lecteur : public LecteurArguments {
public:
    using LecteurArguments::LecteurArguments;

    std::optional<OptionsUrdf> Lire(std::string& erreur) {
        OptionsUrdf o;
        // When Parcourir reports failure, Lire gives nothing, and `erreur` holds what Option or
        // the base class put there.
        if (!Parcourir([&](const std::string& a) { return Option(a, o, erreur); })) return std::nullopt;
        // --help needs no file, so "tarvel-urdf --help" alone reaches main's help branch.
        if (!o.aide && o.urdf.empty()) {
            erreur = "aucun fichier URDF";
            return std::nullopt;
        }
        return o;
    }

private:
    bool Option(const std::string& argument, OptionsUrdf& o, std::string& erreur) {
        // Any argument that is not an option is taken as the URDF file through SeulFichier.
        if (!EstOption(argument)) return SeulFichier(argument, o.urdf, "URDF", erreur);
        const std::string nom = NomOption(argument);
        if (nom == "--help" || nom == "--remplacer") {
            (nom == "--help" ? o.aide : o.remplacer) = true;
            return true;
        }
        std::string valeur;
        // An unknown name is refused before any value is read, so the message names the option
        // itself.
        if (nom != "--pointe" && nom != "--paquets" && nom != "--nom" && nom != "--dossier") {
            erreur = "option inconnue : " + nom;
            return false;
        }
        // An empty value such as "--nom=" is refused, because an empty pointe, nom or dossier
        // would mean the default; for dossier, "" means the executable's folder.
        if (!ValeurNonVide(argument, nom, valeur, erreur)) return false;
        if (nom == "--paquets") {
            // Each --paquets is appended in order, and that order is the order in which
            // ResoudrePaquet tries the folders.
            o.import.paquets.push_back(valeur);
        } else {
            (nom == "--pointe" ? o.import.pointe : nom == "--nom" ? o.import.nom : o.dossier) = valeur;
        }
        return true;
    }

    bool ValeurNonVide(const std::string& argument, const std::string& nom, std::string& valeur, std::string& erreur) {
        if (!Valeur(argument, nom, valeur, erreur)) return false;
        if (valeur.empty()) {
            erreur = nom + " attend une valeur non vide";
            return false;
        }
        return true;
    }
};

}  // namespace

std::optional<OptionsUrdf> LireOptionsUrdf(int argc, char** argv, std::string& erreur) {
    // The temporary Lecteur lives only for this call.
    return Lecteur(argc, argv).Lire(erreur);
}

}  // namespace tarvel
