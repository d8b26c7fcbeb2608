/*
 * Turns the command line into an OptionsBatch and holds the help text. Lecteur builds on
 * LecteurArguments: Parcourir hands each argument to Option. A non-option argument becomes the
 * program file. A flag sets a bool found by Drapeau. Any other option stores its value in a string
 * field, and --vitesse and --marge are first read into local strings so they can be checked and
 * converted. Lire then requires a program file unless help was asked.
 */
#include "session/batch/OptionsBatch.h"

#include <string_view>
#include <vector>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/LecteurArguments.h"
#include "session/Collisions.h"

namespace tarvel {

// This help text documents the exit codes that main.cpp returns.
const char* const kAideBatch =
    R"(Usage : tarvel-batch [options] PROGRAMME.v+

Exécute un programme robot comme la commande « Simulation Fichier » de
Tarvel, sans fenêtre : un PAUSE continue aussitôt. Pour chaque ligne
d'instruction exécutée, écrit son numéro et son texte, puis pour un
mouvement les cibles des axes, les valeurs atteintes et le point outil ;
enfin la fin du programme, la position finale et les lignes du journal.

Options :
  --dossier DOSSIER  dossier qui contient Tarvel.ini et Robot_def/
                     (par défaut, celui de l'exécutable)
  --robot FICHIER    fichier de définition du robot (par défaut, le robot
                     courant de Tarvel.ini) ; un nom seul, absent du dossier
                     courant, est cherché dans Robot_def/ du DOSSIER
  --piece FICHIER    pose la pièce de ce fichier STL à sa place, comme
                     « Charger Piece » (Position_Piece du robot) : avec
                     --collisions, chaque élément est aussi contrôlé contre
                     elle ; un nom seul, absent du dossier courant, est
                     cherché dans Pieces/ du DOSSIER
  --cellule FICHIER  installe autour du robot la cellule de ce fichier .cel
                     (la clé Cellule de Tarvel.ini n'est jamais lue) : avec
                     --collisions, chaque élément est aussi contrôlé contre
                     ses objets ; un nom seul, absent du dossier courant,
                     est cherché dans Cellules/ du DOSSIER
  --csv FICHIER      écrit la trajectoire : une ligne par pas
                     d'interpolation (ligne, pas, axes, point outil, axes x
                     et z de l'outil) ; le dernier pas d'un mouvement est la
                     position exacte atteinte
  --vitesse N        nombre minimal de pas d'un mouvement, de 1 à 100
                     (par défaut 50, comme le curseur « Vitesse Simulation »)
  --haute            configuration « Position Haute » du bras
  --gauche           configuration « Position Gauche » du bras
  --collisions       contrôle les collisions à chaque pas : un pas qui met
                     en contact deux éléments, ou un élément et la pièce,
                     arrête le programme ; la distance minimale atteinte
                     entre deux objets contrôlés est écrite avant la fin
  --marge MM         distance de sécurité du contrôle, en mm : deux objets
                     plus proches sont en collision (par défaut 0)
  --ligne-droite     MOVESV et MOVESA mènent la pointe de l'outil en ligne
                     droite, l'outil tournant au même pas, comme l'option
                     « Mouvements S en ligne droite » : une ligne qui passe
                     hors d'atteinte, hors des limites d'un axe ou par une
                     singularité est refusée (« Ligne droite impossible à
                     N % : ... ») et le programme s'arrête (code 2)
  --temps            écrit la durée de chaque mouvement (« durée : T s »,
                     après son point outil) et celle du cycle (« durée du
                     cycle : T s », après la position finale), en secondes,
                     selon les vitesses et accélérations des axes ; avec
                     --csv, une première colonne « temps »
  --help             affiche cette aide

Codes de sortie :
  0   le programme a atteint END ou la fin du texte
  2   un mouvement a été refusé, un point est inaccessible ou un SPEED
      est hors limites
  3   collision (avec --collisions)
  64  ligne de commande incorrecte
  66  fichier illisible (programme, Tarvel.ini, robot, pièce, cellule)
      ou cellule refusée
  70  erreur imprévue (le message la nomme)
  73  le fichier CSV n'a pas pu être écrit
)";

namespace {

// ConvertirStrict throws ErreurTarvel on text it cannot read, which is turned into false. The
// range test runs before the cast, so only values in 1 to 100 are converted: "50" is accepted,
// "50.5" fails the integer test, and "0" or "101" fail the range.
bool LireVitesse(const std::string& texte, int& vitesse) {
    try {
        const double v = ConvertirStrict(texte);
        // When false is returned, `vitesse` keeps its previous value (50 by default).
        if (v < 1 || v > 100 || v != static_cast<int>(v)) return false;
        vitesse = static_cast<int>(v);
        return true;
    } catch (const ErreurTarvel&) {
        return false;
    }
}

// LireMarge gives nothing for text it does not accept. The message then quotes the text, and
// `marge` is left unchanged.
bool LireOptionMarge(const std::string& texte, double& marge, std::string& erreur) {
    const std::optional<double> lue = LireMarge(texte);
    if (!lue) {
        erreur = "--marge attend une distance en mm, positive ou nulle, pas « " + texte + " »";
        return false;
    }
    marge = *lue;
    return true;
}

class Lecteur : public LecteurArguments {
public:
    using LecteurArguments::LecteurArguments;

    // A usage error leaves `erreur` set by Option and returns nothing.
    std::optional<OptionsBatch> Lire(std::string& erreur) {
        OptionsBatch options;
        if (!Parcourir([&](const std::string& a) { return Option(a, options, erreur); })) return std::nullopt;
        // Help is returned before the program-file check, so "--help" alone is a valid command
        // line.
        if (options.aide) return options;
        if (options.programme.empty()) {
            erreur = "aucun fichier programme";
            return std::nullopt;
        }
        return options;
    }

private:
    bool Option(const std::string& argument, OptionsBatch& options, std::string& erreur) {
        // Any argument that is not an option is handed to SeulFichier as the program file, which
        // can set `erreur`.
        if (!EstOption(argument)) return SeulFichier(argument, options.programme, "programme", erreur);
        const std::string nom = NomOption(argument);
        // Flags take no value, so the next argument is not consumed.
        if (bool* drapeau = Drapeau(nom, options)) {
            *drapeau = true;
            return true;
        }
        std::string vitesse, marge;
        // Maps each valued option to the string that receives its value; a name matching no branch
        // gives nullptr and an "option inconnue" error.
        std::string* valeur = nom == "--dossier"   ? &options.dossier
                              : nom == "--robot"   ? &options.robot
                              : nom == "--csv"     ? &options.csv
                              : nom == "--piece"   ? &options.piece
                              : nom == "--cellule" ? &options.cellule
                              : nom == "--vitesse" ? &vitesse
                              : nom == "--marge"   ? &marge
                                                   : nullptr;
        if (!valeur) {
            erreur = "option inconnue : " + nom;
            return false;
        }
        // Valeur reads the option's value, in either the "--nom valeur" or "--nom=valeur" form,
        // and sets `erreur` on failure.
        if (!Valeur(argument, nom, *valeur, erreur)) return false;
        if (nom == "--vitesse" && !LireVitesse(vitesse, options.vitesse)) {
            erreur = "--vitesse attend un entier de 1 à 100, pas « " + vitesse + " »";
            return false;
        }
        // For --marge the conversion's result decides whether the argument is accepted.
        if (nom == "--marge") return LireOptionMarge(marge, options.marge, erreur);
        return true;
    }

    // Returns the bool behind a flag, or nullptr for valued and unknown options, so Option can try
    // flags first.
    static bool* Drapeau(const std::string& nom, OptionsBatch& options) {
        if (nom == "--help") return &options.aide;
        if (nom == "--haute") return &options.configuration.positionHaute;
        if (nom == "--gauche") return &options.configuration.positionGauche;
        if (nom == "--collisions") return &options.collisions;
        if (nom == "--temps") return &options.temps;
        if (nom == "--ligne-droite") return &options.ligneDroite;
        return nullptr;
    }
};

}  // namespace

// Lecteur is a temporary, so nothing of the parse outlives the returned options.
std::optional<OptionsBatch> LireOptions(int argc, char** argv, std::string& erreur) {
    return Lecteur(argc, argv).Lire(erreur);
}

}  // namespace tarvel
