#pragma once
// Runs tarvel-batch as a user would, and gives back what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "DossierTemporaire.h"

namespace tarvel::essai {

struct SortieBatch {
    int code = -1;
    std::string sortie, erreurs;
};

// `arguments` go to the shell as they are.
inline SortieBatch LancerBatch(const std::string& arguments) {
    DossierTemporaire d;
    const std::string commande =
        std::string(TARVEL_BATCH) + " " + arguments + " 2>" + d.Chemin("erreurs") + " </dev/null";
    SortieBatch s;
    std::FILE* f = ::popen(commande.c_str(), "r");
    if (!f) return s;
    char tampon[65536];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) s.sortie.append(tampon, n);
    const int statut = ::pclose(f);
    s.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    s.erreurs = d.Lire("erreurs");
    return s;
}

// Options that run on the sample data of the source tree.
inline std::string Exemple(const std::string& robot, const std::string& programme) {
    const std::string donnees = TARVEL_DONNEES;
    return "--dossier " + donnees + " --robot " + donnees + "/Robot_def/" + robot + " " + programme;
}

}  // namespace tarvel::essai
