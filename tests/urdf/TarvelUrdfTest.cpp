// tarvel-urdf run as a user would: its exit codes and what it prints.
#include <sys/wait.h>

#include <cstdio>
#include <gtest/gtest.h>
#include <utility>

#include "DossierTarvel.h"
#include "RobotsEssai.h"
#include "base/Fichiers.h"
#include "base/Ini.h"

namespace tarvel {
namespace {

// Holds one run's result: `code` stays at -1 when `popen` fails or the child does not end by
// exiting (for example, when a signal kills it), so such a run fails every row's expected code.
struct Sortie {
    int code = -1;
    std::string sortie, erreurs;
};

// Run from the folder `depuis` when it is given.
Sortie Lancer(const std::string& arguments, const std::string& depuis = "") {
    // The temporary folder holds only the error file. `popen` reads standard output alone, so
    // standard error is sent to a file and read back after the child ends.
    DossierTemporaire d;
    // The command goes through the shell, so `depuis` is quoted and then entered with `cd`.
    // Standard input comes from /dev/null so the tool can never wait on a keyboard.
    const std::string commande = (depuis.empty() ? "" : "cd '" + depuis + "' && ") + std::string(TARVEL_URDF) + " " +
                                 arguments + " 2>" + d.Chemin("erreurs") + " </dev/null";
    Sortie s;
    std::FILE* f = ::popen(commande.c_str(), "r");
    if (!f) return s;
    char tampon[4096];
    // Reads until `fread` returns 0, so all of standard output is taken before `pclose` waits for
    // the child.
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, f)) > 0;) s.sortie.append(tampon, n);
    const int statut = ::pclose(f);
    // A normal exit gives its status (0, 1 or 2 in the rows below); anything else becomes -1.
    s.code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    s.erreurs = d.Lire("erreurs");
    return s;
}

// One row of the table: the placeholders in `arguments`, `attendu` and `depuis` are replaced
// before the run.
struct Appel {
    const char* nom;
    // "@" stands for the test's Tarvel folder, DONNEES for data/, XACRO,
    // CALCULE, LIMITE, INDUSTRIEL and SEUL for URDF files (SEUL: the offset
    // arm alone, away from its package)
    std::string arguments;
    int code;
    std::string attendu;      // in what it prints, standard output then errors
    std::string depuis = "";  // the folder it runs from, "" for the test's
};

// Each search starts again from the start of the text, so text just put in is searched again as
// well.
void Remplacer(std::string& texte, const std::string& quoi, const std::string& par) {
    for (std::size_t i; (i = texte.find(quoi)) != std::string::npos;) texte.replace(i, quoi.size(), par);
}

// A revolute limit that overflows once in degrees.
std::string LimiteDemesuree() {
    // The limits ±2.5 become ±1e308 rad. In degrees, 1e308 × 57.3 is above the largest double, and
    // the row below expects the tool to refuse it with code 1.
    std::string t = essai::kBrasCalcule;
    Remplacer(t, R"(lower="-2.5" upper="2.5")", R"(lower="-1e308" upper="1e308")");
    return t;
}

class LigneDeCommande : public ::testing::TestWithParam<Appel> {};

// Prepares a Tarvel folder, writes the URDF files the placeholders name, substitutes them, runs
// the tool and checks the code, the message and, on failure, the folder.
TEST_P(LigneDeCommande, CodeDeSortieEtMessage) {
    DossierTemporaire d;
    essai::PreparerTarvel(d);
    // The folder last: a name drawn for it cannot hold another's.
    const std::pair<std::string, std::string> noms[] = {
        {"XACRO", d.Ecrire("r.urdf.xacro", "<robot xmlns:xacro=\"x\"><xacro:property name=\"a\"/></robot>")},
        {"CALCULE", d.Ecrire("calcule.urdf", essai::kBrasCalcule)},
        {"LIMITE", d.Ecrire("limite.urdf", LimiteDemesuree())},
        {"INDUSTRIEL", d.Ecrire("industriel.urdf", essai::kBrasIndustriel)},
        {"SEUL", d.Ecrire("seul.urdf", *LireFichier(essai::kBrasDeporte))},
        {"DONNEES", TARVEL_DONNEES},
        {"@", d.Racine().string()}};
    // Copies of the row, since `GetParam()` is const and each placeholder is replaced in all three
    // strings.
    std::string arguments = GetParam().arguments, attendu = GetParam().attendu, depuis = GetParam().depuis;
    for (const auto& [quoi, par] : noms) {
        for (std::string* t : {&arguments, &attendu, &depuis}) Remplacer(*t, quoi, par);
    }
    // Snapshot of the folder's contents: a failing run must leave it exactly as it was.
    const auto avant = essai::Contenu(d.Racine());
    const Sortie s = Lancer(arguments, depuis);
    EXPECT_EQ(s.code, GetParam().code) << s.sortie << s.erreurs;
    // `attendu` may sit in either stream; both are joined in the order standard output then
    // errors.
    EXPECT_NE((s.sortie + s.erreurs).find(attendu), std::string::npos) << s.sortie << s.erreurs;
    if (s.code != 0) {
        EXPECT_EQ(essai::Contenu(d.Racine()), avant);
    }
}

// Lets gtest print the row's name instead of its bytes.
void PrintTo(const Appel& a, std::ostream* os) {
    *os << a.nom;
}

// Code 2 marks a command-line mistake and code 1 a failed import. The last lambda names each
// instance after `nom`.
INSTANTIATE_TEST_SUITE_P(
    Appels, LigneDeCommande,
    ::testing::Values(
        Appel{"aide", "--help", 0, "Usage : tarvel-urdf"},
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
              "note : articulation charniere hors de la chaîne : figée à zéro dans l'élément 1 (colonne)"},
        Appel{"depuis_le_dossier_du_urdf", "bras_deporte.urdf --dossier @", 0,
              "ajouté à la liste de Tarvel.ini (robot 2)", "DONNEES/urdf/bras_deporte/urdf"},
        Appel{"paquets_relatifs", "SEUL --paquets . --dossier @", 0, "ajouté à la liste de Tarvel.ini (robot 2)",
              "DONNEES/urdf"},
        Appel{"sans_les_paquets", "SEUL --dossier @", 1, "maillage introuvable pour le lien socle"},
        Appel{"dossier_relatif", essai::kScara + " --dossier .", 0, "écrit : @/Robot_def/scara.dat", "@"},
        Appel{"dossier_relatif_absent", essai::kScara + " --dossier ailleurs", 1,
              "Tarvel.ini introuvable dans @/ailleurs", "@"},
        Appel{"pointe_devinee", "INDUSTRIEL --dossier @", 0,
              "robot « bras industriel » importé : 6 axes, 8 éléments\n"},
        Appel{"limite_hors_des_entiers", "LIMITE --pointe pointe --dossier @", 1,
              "les limites de l'articulation a1 (-1E+308 rad à 1E+308 rad) sortent des valeurs admises"}),
    [](const auto& info) { return std::string(info.param.nom); });

// The default folder is the one beside the executable; here, one given, and a
// second run needs --remplacer.
TEST(LigneDeCommande, UnSecondImportDemandeRemplacer) {
    // Three runs on one folder. The first import succeeds, and the second is refused with code 1
    // and a hint about `--remplacer`.
    DossierTemporaire d;
    essai::PreparerTarvel(d);
    const std::string base = essai::kScara + " --dossier " + d.Racine().string();
    ASSERT_EQ(Lancer(base).code, 0);
    const Sortie refus = Lancer(base);
    EXPECT_EQ(refus.code, 1);
    EXPECT_NE(refus.erreurs.find("--remplacer"), std::string::npos) << refus.erreurs;
    // With `--remplacer`, the third run succeeds and reports the robot as already in the list.
    const Sortie remplace = Lancer(base + " --remplacer");
    EXPECT_EQ(remplace.code, 0) << remplace.erreurs;
    EXPECT_NE(remplace.sortie.find("déjà dans la liste de Tarvel.ini (robot 2)"), std::string::npos) << remplace.sortie;
    // After three runs, `NB_robot` is still 2: replacing does not add a second entry.
    EXPECT_EQ(LireProfil("TARVEL", "NB_robot", d.Chemin("Tarvel.ini")), "2");
}

}  // namespace
}  // namespace tarvel
