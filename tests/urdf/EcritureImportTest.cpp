// The import written beside the program: the robot file reads back as the
// converted robot, the meshes as its meshes, Tarvel.ini lists it once; a
// failed import leaves every file as it was.
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTarvel.h"
#include "RobotsEssai.h"
#include "base/Ini.h"
#include "mesh/LireSTL.h"
#include "robot/LireFichierRobot.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/EcrireRobotImporte.h"
#include "urdf/RefusImport.h"

namespace tarvel {
namespace {

namespace fs = std::filesystem;
using essai::Contenu;
using essai::PreparerTarvel;

// Log sink that gathers log text and error messages in lignes, so a failed read can print them;
// clearing and indicator calls do nothing.
class SortieMuette : public SortieLog {
public:
    void EcrireLog(const std::string& texte, int16_t) override { lignes += texte + "\n"; }
    void EffacerLog() override {}
    void MessageErreur(const std::string& titre, const std::string& texte) override { lignes += titre + texte + "\n"; }
    void Voyant(int16_t, bool) override {}
    std::string lignes;
};

// Exact equality: the read-back geometry must match the converted robot's values, unlike the mesh
// vertices, which get a tolerance.
void MemeVecteur(const Vecteur& a, const Vecteur& b, const std::string& quoi) {
    EXPECT_EQ(a.x, b.x) << quoi;
    EXPECT_EQ(a.y, b.y) << quoi;
    EXPECT_EQ(a.z, b.z) << quoi;
}

// One parameter set for the suite; nom names the instantiated test.
struct Relu {
    const char* nom;
    std::string urdf;  // a file, or the text of one when it starts with "<"
    std::string pointe;
};

class EcritureImport : public ::testing::TestWithParam<Relu> {};

// Text starting with '<' is written to robot.urdf in the temporary folder and that path is
// returned; anything else is used as a path.
std::string CheminUrdf(const DossierTemporaire& d, const Relu& r) {
    return r.urdf.front() == '<' ? d.Ecrire("robot.urdf", r.urdf) : r.urdf;
}

TEST_P(EcritureImport, LeFichierEtLesMaillagesSeRelisentCommeLaConversion) {
    DossierTemporaire d;
    PreparerTarvel(d);
    const RobotImporte importe = ConvertirFichierUrdf(CheminUrdf(d, GetParam()), {GetParam().pointe, {}, ""});
    const BilanEcriture bilan = EcrireRobotImporte(importe, d.Racine().string(), false);
    EXPECT_TRUE(bilan.ajoute);
    // The robot becomes number 2 because PreparerTarvel's Tarvel.ini already lists one robot.
    EXPECT_EQ(bilan.numero, 2);

    SortieMuette log;
    // The log is passed so that a refused read shows its messages in the assertion.
    const auto lu = LireDefinitionAcceptee(d.Chemin("Robot_def/" + importe.nomFichiers + ".dat"), Robot{}, log);
    ASSERT_TRUE(lu) << log.lignes;
    const Robot& r = lu->robot;
    const Robot& attendu = importe.robot;
    EXPECT_EQ(r.Nom, attendu.Nom);
    EXPECT_EQ(r.Type, 4);
    EXPECT_EQ(r.NB_axe, attendu.NB_axe);
    EXPECT_EQ(r.Pince, attendu.Pince);
    EXPECT_EQ(r.Element_Principaux, attendu.Element_Principaux);
    ASSERT_EQ(r.DernierElement(), attendu.DernierElement());
    EXPECT_EQ(r.CollisionIgnorer, attendu.CollisionIgnorer);
    EXPECT_EQ(lu->vueBase.Zoom, importe.vue.Zoom);
    EXPECT_GT(lu->vueBase.Zoom, 0);
    for (int i = 0; i <= r.DernierElement(); ++i) {
        const Element &e = r.Elt(i), &a = attendu.Elt(i);
        const std::string quoi = "element " + std::to_string(i);
        MemeVecteur(e.Origine, a.Origine, quoi);
        MemeVecteur(e.vecteur, a.vecteur, quoi);
        EXPECT_EQ(e.Type_axe, a.Type_axe) << quoi;
        EXPECT_EQ(e.CalculAxe, a.CalculAxe) << quoi;
        EXPECT_EQ(e.Facteur_calcul, a.Facteur_calcul) << quoi;
        EXPECT_EQ(e.Decalage_calcul, a.Decalage_calcul) << quoi;
        EXPECT_EQ(e.Element_Associe, a.Element_Associe) << quoi;
        EXPECT_EQ(e.Equivalence_Axe, a.Equivalence_Axe) << quoi;
        EXPECT_EQ(e.Mini_axe, a.Mini_axe) << quoi;
        EXPECT_EQ(e.Maxi_axe, a.Maxi_axe) << quoi;
        EXPECT_EQ(e.Valeur_Base, a.Valeur_Base) << quoi;
        EXPECT_EQ(e.Couleur, a.Couleur) << quoi;
        // Speed and acceleration are compared only for elements 1 to NB_axe.
        if (i >= 1 && i <= r.NB_axe) {
            EXPECT_EQ(e.Vitesse_axe, a.Vitesse_axe) << quoi;
            EXPECT_EQ(e.Acceleration_axe, a.Acceleration_axe) << quoi;
        }
        Maillage m;
        // Reads back the mesh file named by the element, under Robot_def.
        LireSTL(d.Chemin("Robot_def/" + e.Fichier), m, 0, log);
        ASSERT_EQ(m.NbVertex, a.maillage->NbVertex) << quoi << log.lignes;
        for (int32_t k = 0; k < m.NbVertex; ++k) {
            const Vecteur &v = m.Vertex[static_cast<std::size_t>(k)],
                          &w = a.maillage->Vertex[static_cast<std::size_t>(k)];
            // Binary STL holds single-precision numbers.
            ASSERT_NEAR(v.x, w.x, 1e-4) << quoi;
            ASSERT_NEAR(v.y, w.y, 1e-4) << quoi;
            ASSERT_NEAR(v.z, w.z, 1e-4) << quoi;
        }
    }
    const std::string ini = d.Chemin("Tarvel.ini");
    // NB_robot goes from 1 to 2, the new entry is section Robot2, and Robot1 keeps its file.
    EXPECT_EQ(LireProfil("TARVEL", "NB_robot", ini), "2");
    EXPECT_EQ(LireProfil("Robot2", "Nom", ini), attendu.Nom);
    EXPECT_EQ(LireProfil("Robot2", "Fichier", ini), importe.nomFichiers + ".dat");
    EXPECT_EQ(LireProfil("Robot1", "Fichier", ini), "Bras6.dat");
}

// Each axis's speed is the joint's <limit velocity>: radians or metres per
// second become degrees or millimetres per second; the continuous joint that
// gives no limit takes the default.
TEST(EcritureImport, AxisSpeedsComeFromTheJointsLimits) {
    DossierTemporaire d;
    const RobotImporte importe = ConvertirFichierUrdf(d.Ecrire("robot.urdf", essai::kBrasCalcule), {"pointe", {}, ""});
    const Robot& r = importe.robot;
    ASSERT_GE(r.NB_axe, 4);
    for (int k = 1; k <= r.NB_axe; ++k) {
        const bool lineaire = r.Elt(k).Type_axe == AxeLineaire;
        // Worked values: a linear axis expects 1000 mm/s (a 1 m/s limit × 1000); a rotary axis
        // expects 180/π ≈ 57.2958 deg/s (1 rad/s); a calculated axis expects the default
        // kVitesseRotatif.
        const double attendue = lineaire ? 1000 : r.Elt(k).Type_axe == AxeCalcule ? kVitesseRotatif : 180 / M_PI;
        EXPECT_NEAR(r.Elt(k).Vitesse_axe, attendue, 1e-12) << k;
        // Acceleration is the default for the axis kind, whatever the joint says.
        EXPECT_EQ(r.Elt(k).Acceleration_axe, lineaire ? kAccelerationLineaire : kAccelerationRotatif) << k;
    }
}

// bras_calcule needs its tip named, since its tree ends in several leaves.
INSTANTIATE_TEST_SUITE_P(Robots, EcritureImport,
                         ::testing::Values(Relu{"scara", essai::kScara, ""},
                                           Relu{"bras_deporte", essai::kBrasDeporte, ""},
                                           Relu{"bras_calcule", essai::kBrasCalcule, "pointe"},
                                           Relu{"bras_equilibre", essai::kBrasEquilibre, ""}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A second write without replace must throw, naming scara.dat and the --remplacer option, and
// leave the folder unchanged. With replace, nothing is added, the number stays 2, and every byte
// stays the same.
TEST(EcritureImport, UnRobotDejaLaEstRefuseSansRemplacerEtNEstPasListeDeuxFois) {
    DossierTemporaire d;
    PreparerTarvel(d);
    const RobotImporte importe = ConvertirFichierUrdf(essai::kScara, {});
    EcrireRobotImporte(importe, d.Racine().string(), false);
    const auto avant = Contenu(d.Racine());
    // try/FAIL rather than EXPECT_THROW, so the exception's message can be inspected.
    try {
        EcrireRobotImporte(importe, d.Racine().string(), false);
        FAIL() << "accepted";
    } catch (const RefusImport& e) {
        EXPECT_NE(std::string(e.what()).find("scara.dat"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("--remplacer"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Contenu(d.Racine()), avant);
    const BilanEcriture bilan = EcrireRobotImporte(importe, d.Racine().string(), true);
    EXPECT_FALSE(bilan.ajoute);
    EXPECT_EQ(bilan.numero, 2);
    EXPECT_EQ(Contenu(d.Racine()), avant);
}

// The name "Bras six axes" is already used by Robot1 (Bras6.dat), so the import is refused even
// though its own file name is free.
TEST(EcritureImport, UnNomDejaPrisParUnAutreFichierEstRefuse) {
    DossierTemporaire d;
    PreparerTarvel(d);
    const auto avant = Contenu(d.Racine());
    const RobotImporte importe = ConvertirFichierUrdf(essai::kScara, {"", {}, "Bras six axes"});
    // The inner catch checks the message, then rethrows so EXPECT_THROW still sees the
    // RefusImport.
    EXPECT_THROW(
        {
            try {
                EcrireRobotImporte(importe, d.Racine().string(), false);
            } catch (const RefusImport& e) {
                EXPECT_NE(std::string(e.what()).find("Bras6.dat"), std::string::npos) << e.what();
                throw;
            }
        },
        RefusImport);
    EXPECT_EQ(Contenu(d.Racine()), avant);
}

// A write that fails part-way: the definition file's place is taken by a
// folder, so the meshes written before it must go, and a mesh the import
// replaced must come back as it was.
TEST(EcritureImport, UneEcritureQuiEchoueNeLaisseRienDeLImport) {
    DossierTemporaire d;
    PreparerTarvel(d);
    const RobotImporte importe = ConvertirFichierUrdf(essai::kScara, {});
    // An older file in element 1's mesh place: the rollback must restore these exact bytes.
    d.Ecrire("Robot_def/" + importe.robot.Elt(1).Fichier, "ancien maillage");
    // A folder where scara.dat goes makes the definition write fail after the meshes are written.
    fs::create_directory(d.Chemin("Robot_def/scara.dat"));
    const auto avant = Contenu(d.Racine());
    try {
        // Replace is on, so the existing mesh is overwritten instead of refused; this is what
        // makes restoring it necessary.
        EcrireRobotImporte(importe, d.Racine().string(), true);
        FAIL() << "accepted";
    } catch (const RefusImport& e) {
        EXPECT_NE(std::string(e.what()).find("rien n'a été importé"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Contenu(d.Racine()), avant);
}

// First with neither file, then with Tarvel.ini but no Robot_def: both are refused, and the
// folder's content is unchanged.
TEST(EcritureImport, SansTarvelIniNiRobotDefRienNEstEcrit) {
    for (bool ini : {false, true}) {
        DossierTemporaire d;
        if (ini) d.Ecrire("Tarvel.ini", essai::kTarvelIni);
        const auto avant = Contenu(d.Racine());
        EXPECT_THROW(EcrireRobotImporte(ConvertirFichierUrdf(essai::kScara, {}), d.Racine().string(), false),
                     RefusImport);
        EXPECT_EQ(Contenu(d.Racine()), avant);
    }
}

}  // namespace
}  // namespace tarvel
