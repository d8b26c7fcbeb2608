#pragma once
// What the command-line tools share in reading their arguments: options
// written "--nom", "--nom=valeur" or "--nom valeur", and one file named
// without an option.
#include <string>
#include <vector>

namespace tarvel {

class LecteurArguments {
public:
    LecteurArguments(int argc, char** argv) : arguments_(argv + 1, argv + argc) {}

protected:
    // Hands each argument in turn to lire, until it answers false.
    template <class F>
    bool Parcourir(F&& lire) {
        for (i_ = 0; i_ < arguments_.size(); ++i_) {
            if (!lire(arguments_[i_])) return false;
        }
        return true;
    }

    // "--nom" of "--nom=valeur", the argument itself otherwise.
    static std::string NomOption(const std::string& argument) { return argument.substr(0, argument.find('=')); }
    static bool EstOption(const std::string& argument) { return argument.rfind("--", 0) == 0; }

    // The value after "=", or else the next argument, which is then used up.
    bool Valeur(const std::string& argument, const std::string& nom, std::string& valeur, std::string& erreur) {
        if (nom.size() < argument.size()) {
            valeur = argument.substr(nom.size() + 1);
        } else if (i_ + 1 < arguments_.size()) {
            valeur = arguments_[++i_];
        } else {
            erreur = nom + " attend une valeur";
            return false;
        }
        return true;
    }

    // The file argument; a second one is refused, `quoi` naming its kind.
    static bool SeulFichier(const std::string& argument, std::string& fichier, const std::string& quoi,
                            std::string& erreur) {
        if (!fichier.empty()) {
            erreur = "un seul fichier " + quoi + " à la fois";
            return false;
        }
        fichier = argument;
        return true;
    }

    std::vector<std::string> arguments_;
    std::size_t i_ = 0;  // the argument being read
};

}  // namespace tarvel
