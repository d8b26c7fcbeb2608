// Robot files that break one rule each (tests/fixtures/robots-hostiles): every
// one is refused with its own log line and the robot already set up stays.
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "kinematics/Chaine.h"
#include "session/LectureRobot.h"

namespace tarvel {
namespace {

const std::filesystem::path kHostiles = std::filesystem::path(TARVEL_FIXTURES) / "robots-hostiles";

// Each load gets a fresh state and a fresh log, so a case sees only its own lines.
struct Chargement {
    Etat etat;
    IhmEnregistreur ihm;
    // The robot is read into etat.robot, with etat also passed to the reader.
    bool Lire(const std::string& fichier) { return LireFichierRobot(fichier, etat.robot, etat, ihm); }
};

TEST(DefinitionsHostiles, EachBrokenRuleIsRefusedWithItsLineAndThePreviousRobotStays) {
    struct Cas {
        const char *fichier, *raison;
    };
    const Cas cas[] = {
        {"element-enorme.dat", "[Robot] Element : 32000 dépasse le plus grand numéro d'élément 96"},
        {"element-negatif.dat", "[Robot] Element : -3 ne donne aucun élément"},
        {"element-hors-int16.dat", "[Robot] Element : Dépassement de capacité : 40000"},
        {"nb-axe-au-dela-de-7.dat", "NB_axe = 8 : au plus 7 axes"},
        {"nb-axe-apres-dernier-element.dat", "NB_axe = 6 dépasse le dernier élément 5"},
        {"element-principaux-hors.dat", "Element_Principaux = 12 hors des éléments 0 à 8"},
        {"position-lineaire-hors.dat", "PositionLineaire = 9 hors des éléments 0 à 8"},
        {"synchro-axe-hors.dat", "SynchroAxe = -1 hors des éléments 0 à 8"},
        {"pince-sans-element-8.dat", "Pince sans élément 8 (mâchoires 7 et 8)"},
        {"matrice-sans-element-8.dat", "Matrice sans élément 8"},
        {"calcul-axe-hors.dat", "Element5 : CalculAxe = 9 hors des éléments 0 à 8"},
        {"element-associe-hors.dat", "Element3 : Element_Associe = 9 hors des éléments 0 à 8"},
        {"equivalence-axe-hors.dat", "Element4 : Equivalence_Axe = -1 hors des éléments 0 à 8"},
        {"connexion-verin-hors.dat", "Element3 : Connexion_Verin = 20 hors des éléments 0 à 8"},
        {"tige-verin-hors.dat", "Element3 : la tige du vérin 8 + 1 est hors des éléments 0 à 8"},
        {"axe-sans-image.dat", "Element2 : Type_axe 7 n'est pas un axe (1 à 5)"},
        {"valeur-hors-int32.dat", "[Element1] Maxi_axe : Dépassement de capacité : 30000000000"},
        {"six-axes-a-trois-axes.dat", "Type 2 : le bras six axes demande au moins 6 axes, NB_axe = 3"},
        {"compense-a-cinq-axes.dat", "Type 3 : le bras six axes demande au moins 6 axes, NB_axe = 5"},
        {"plan-a-trois-axes.dat", "Type 1 : le bras plan demande au moins 4 axes, NB_axe = 3"},
        {"general-sans-axe.dat", "Type 4 : le modèle inverse général demande au moins 1 axe, NB_axe = 0"},
        {"plan-lineaire-deuxieme.dat", "Type 1 : l'axe linéaire doit être l'élément 1 ou 3, PositionLineaire = 2"},
        {"six-axes-incline.dat",
         "Type 2 : l'axe 4 tourne autour de (0.5, 0, 0.866025403784439), incliné sur x, y et z : "
         "seul le modèle inverse général (Type 4) le prend en charge"},
    };
    for (const Cas& c : cas) {
        Chargement ch;
        // If sain.dat fails, the message shows its first log line; the valid load adds no line,
        // which is why exactly one is expected below.
        ASSERT_TRUE(ch.Lire((kHostiles / "sain.dat").string())) << ch.ihm.lignes.at(0).texte;
        // A value that differs from the file's, so a refusal that reset or reloaded the robot
        // would show here.
        ch.etat.robot.Elements[2].Valeur = 33;
        const RepereOutil avant = CalculRepereOutil(ch.etat.robot);
        EXPECT_FALSE(ch.Lire((kHostiles / c.fichier).string())) << c.fichier;
        ASSERT_EQ(ch.ihm.lignes.size(), 1u) << c.fichier;
        EXPECT_EQ(ch.ihm.lignes[0].texte, std::string("Robot refusé (") + c.fichier + ") : " + c.raison);
        EXPECT_EQ(ch.ihm.lignes[0].voyant, VoyantRouge);
        // sain.dat defines elements 0 to 8, the range the reasons above quote.
        EXPECT_EQ(ch.etat.robot.Elements.size(), 9u) << c.fichier;
        EXPECT_EQ(ch.etat.robot.Elements[2].Valeur, 33) << c.fichier;
        // The tool point of the kept pose must be unchanged, so the kinematic chain was left
        // intact too.
        EXPECT_EQ(CalculRepereOutil(ch.etat.robot).Pt, avant.Pt) << c.fichier;
    }
}

TEST(DefinitionsHostiles, ElementCountStopsWhereTheDisplayListsWouldMeetTheWorkpiece) {
    DossierTemporaire dossier;
    // Element gives the last element number, so 96 yields 97 entries, elements 0 to 96.
    for (auto [dernier, accepte] : {std::pair{96, true}, std::pair{97, false}}) {
        const std::string fichier = dossier.Ecrire(
            "r.dat", "[Robot]\nElement=" + std::to_string(dernier) + "\nNB_axe=1\n[Element1]\nType_axe=1\n");
        Chargement ch;
        EXPECT_EQ(ch.Lire(fichier), accepte) << dernier;
        // A refused file leaves the fresh state with no elements at all.
        EXPECT_EQ(ch.etat.robot.Elements.size(), accepte ? std::size_t(dernier) + 1 : 0u);
    }
}

}  // namespace
}  // namespace tarvel
