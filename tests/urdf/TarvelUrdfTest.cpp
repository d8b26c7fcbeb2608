// tarvel-urdf run as a user would: its exit codes and what it prints.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "DossierTarvel.h"
#include "RobotsEssai.h"
#include "base/Ini.h"

namespace tarvel {
namespace {

struct Sortie {
    int code = -1;
    std::string sortie, erreurs;
};

Sortie Lancer(const std::string& arguments) {
    DossierTemporaire d;
    const std::string commande = std::string(TARVEL_URDF) + " " + arguments + " 2>" + d.Chemin("erreurs") + " </dev/null";
    Sortie s;
    std::FILE* f = ::popen(commande.c_str(), "r");
    if (!f) return s;
    char tampon[4096];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) s.sortie.append(tampon, n);
    const int statut = ::pclose(f);
    s.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    s.erreurs = d.Lire("erreurs");
    return s;
}

struct Appel {
    const char* nom;
    std::string arguments;  // "@" stands for the test's Tarvel folder, XACRO and CALCULE for URDF files
    int code;
    std::string attendu;  // in what it prints, standard output then errors
};

class LigneDeCommande : public ::testing::TestWithParam<Appel> {};

TEST_P(LigneDeCommande, CodeDeSortieEtMessage) {
    DossierTemporaire d;
    essai::PreparerTarvel(d);
    const std::string xacro = d.Ecrire("r.urdf.xacro", "<robot xmlns:xacro=\"x\"><xacro:property name=\"a\"/></robot>");
    std::string arguments = GetParam().arguments;
    for (std::size_t i; (i = arguments.find('@')) != std::string::npos;) arguments.replace(i, 1, d.Racine().string());
    for (std::size_t i; (i = arguments.find("XACRO")) != std::string::npos;) arguments.replace(i, 5, xacro);
    const std::string calcule = d.Ecrire("calcule.urdf", essai::kBrasCalcule);
    for (std::size_t i; (i = arguments.find("CALCULE")) != std::string::npos;) arguments.replace(i, 7, calcule);
    const auto avant = essai::Contenu(d.Racine());
    const Sortie s = Lancer(arguments);
    EXPECT_EQ(s.code, GetParam().code) << s.sortie << s.erreurs;
    EXPECT_NE((s.sortie + s.erreurs).find(GetParam().attendu), std::string::npos) << s.sortie << s.erreurs;
    if (s.code != 0) {
        EXPECT_EQ(essai::Contenu(d.Racine()), avant);
    }
}

void PrintTo(const Appel& a, std::ostream* os) {
    *os << a.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Appels, LigneDeCommande,
    ::testing::Values(Appel{"aide", "--help", 0, "Usage : tarvel-urdf"},
                      Appel{"sans_fichier", "--dossier @", 2, "aucun fichier URDF"},
                      Appel{"option_inconnue", essai::kScara + " --vite", 2, "option inconnue : --vite"},
                      Appel{"valeur_manquante", essai::kScara + " --pointe", 2, "--pointe attend une valeur"},
                      Appel{"deux_fichiers", essai::kScara + " " + essai::kScara, 2, "un seul fichier"},
                      Appel{"xacro", "XACRO --dossier @", 1, "développer avec xacro"},
                      Appel{"fichier_absent", "/nulle/part.urdf --dossier @", 1, "fichier illisible"},
                      Appel{"pointe_absente", essai::kScara + " --pointe rien --dossier @", 1, "le lien rien n'existe pas"},
                      Appel{"import", essai::kScara + " --dossier @", 0, "ajouté à la liste de Tarvel.ini (robot 2)"},
                      Appel{"nom", essai::kBrasDeporte + " '--nom=Bras essai' --dossier=@", 0,
                            "robot « Bras essai » importé : 6 axes, 10 éléments, pince"},
                      Appel{"notes", "CALCULE --pointe pointe --dossier @", 0,
                            "note : articulation charniere hors de la chaîne : figée à zéro dans l'élément 1 (colonne)"}),
    [](const auto& info) { return std::string(info.param.nom); });

// The default folder is the one beside the executable; here, one given, and a
// second run needs --remplacer.
TEST(LigneDeCommande, UnSecondImportDemandeRemplacer) {
    DossierTemporaire d;
    essai::PreparerTarvel(d);
    const std::string base = essai::kScara + " --dossier " + d.Racine().string();
    ASSERT_EQ(Lancer(base).code, 0);
    const Sortie refus = Lancer(base);
    EXPECT_EQ(refus.code, 1);
    EXPECT_NE(refus.erreurs.find("--remplacer"), std::string::npos) << refus.erreurs;
    const Sortie remplace = Lancer(base + " --remplacer");
    EXPECT_EQ(remplace.code, 0) << remplace.erreurs;
    EXPECT_NE(remplace.sortie.find("déjà dans la liste de Tarvel.ini (robot 2)"), std::string::npos) << remplace.sortie;
    EXPECT_EQ(LireProfil("TARVEL", "NB_robot", d.Chemin("Tarvel.ini")), "2");
}

}  // namespace
}  // namespace tarvel
