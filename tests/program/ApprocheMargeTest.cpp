// The safety margin (as typed, as remembered, in the collision line) and the
// closest approach of a run or a check (the line it names, its text).
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "DossierTemporaire.h"
#include "ExecutionEssai.h"
#include "base/Ini.h"
#include "collision/MaillagesEssai.h"
#include "session/Collisions.h"
#include "session/program/Verification.h"

namespace tarvel {
namespace {

using essai::SourceTexte;

// A unit cube "Socle" at the origin; axis 1 slides a carrier along x, 2 above
// it, which holds "Pince", a unit cube at the socle's height: Pince spans
// [v, v + 1] in x, so it is v - 1 from the socle for v > 1. The robot file
// on disk gives the runner its one axis.
struct Glissiere {
    Glissiere() {
        Robot& r = etat.robot;
        r.NB_axe = 1;
        r.Element_Principaux = 2;
        r.Elements.resize(3);
        for (Element& e : r.Elements) e.maillage = Partager(essai::Cube());
        r.Elt(0).Nom = "Socle";
        r.Elt(1).Nom = "Chariot";
        r.Elt(1).Type_axe = AxeLineaire;
        r.Elt(1).vecteur = {1, 0, 0};
        r.Elt(1).Origine = {0, 0, 2};
        r.Elt(1).Mini_axe = -10;
        r.Elt(1).Maxi_axe = 10;
        r.Elt(1).Valeur = r.Elt(1).Valeur_Base = 5;
        r.Elt(2).Nom = "Pince";
        r.Elt(2).Origine = {0, 0, -2};
        etat.RobotCharge = true;
        etat.VitesseSimulation = 10;
        etat.DossierProgramme = dossier.Racine().string();
        etat.FichierRobot = dossier.Ecrire("Glissiere.dat", "[Robot]\r\nNB_axe=1\r\n");
    }
    FinExecution Executer(const std::string& texte) {
        SourceTexte source(texte);
        return ExecuterProgramme(etat, ihm, source);
    }

    DossierTemporaire dossier;
    Etat etat;
    IhmEnregistreur ihm;
};

TEST(Marge, ReadAsANumberOfMillimetresNotNegative) {
    const struct {
        const char* texte;
        std::optional<double> marge;
    } cas[] = {
        {"20", 20}, {" 2.5 ", 2.5}, {"0", 0}, {"1E-3", 0.001}, {"-1", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt}, {"12 mm", std::nullopt}, {"1e999", std::nullopt}, {"2,5", std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(LireMarge(c.texte), c.marge) << "« " << c.texte << " »";
}

// Key Marge of [TARVEL]; what does not read as a margin is none.
TEST(Marge, RememberedInTheSettings) {
    Glissiere g;
    const std::string ini = g.etat.FichierSettings();
    EXPECT_EQ(MargeEnregistree(g.etat), 0);
    g.etat.collisions.marge = 12.75;
    ASSERT_TRUE(EnregistrerMarge(g.etat));
    EXPECT_EQ(LireProfil("TARVEL", "Marge", ini), "12.75");
    EXPECT_EQ(MargeEnregistree(g.etat), 12.75);
    for (const char* texte : {"-3", "abc", "inf"}) {
        EcrireProfil("TARVEL", "Marge", texte, ini);
        EXPECT_EQ(MargeEnregistree(g.etat), 0) << texte;
    }
}

TEST(Marge, CollisionLineNamesTheMarginWhenOneIsSet) {
    Glissiere g;
    const struct {
        double marge;
        const char* ligne;
    } cas[] = {
        {0, "Collision : Socle / Pince"},
        {20, "Collision : Socle / Pince (distance de sécurité 20 mm)"},
        {0.25, "Collision : Socle / Pince (distance de sécurité 0.25 mm)"},
    };
    for (const auto& c : cas) {
        g.etat.collisions.marge = c.marge;
        EXPECT_EQ(TexteCollision(g.etat, {0, 2}), c.ligne);
    }
}

// From 4 to 1.4 in ten steps Pince comes within 0.4 of the socle: a run that
// touches nothing, unless a margin of 0.5 counts that as contact. Then the
// move stops in its tenth step (1.66 to 1.4) where Pince is 0.5 away, at 1.5,
// and that stop is the closest approach.
TEST(Marge, CloserThanTheMarginIsACollision) {
    for (double marge : {0.0, 0.5}) {
        SCOPED_TRACE(marge);
        Glissiere g;
        g.etat.collisions.marge = marge;
        ActiverCollisions(g.etat, g.ihm, true);
        ASSERT_TRUE(g.ihm.lignes.empty());
        const FinExecution fin = g.Executer("MOVEJ(4)\r\nMOVEJ(1.4)");
        if (marge == 0) {
            EXPECT_EQ(fin, FinExecution::FinDuTexte);
            EXPECT_EQ(g.etat.robot.Elt(1).Valeur, 1.4);
            continue;
        }
        ASSERT_EQ(fin, FinExecution::Collision);
        EXPECT_EQ(g.ihm.lignes.back().texte, "Collision : Socle / Pince (distance de sécurité 0.5 mm)");
        EXPECT_NEAR(g.etat.robot.Elt(1).Valeur, 1.5, 1e-5);
        const ApprocheMinimale& a = g.etat.collisions.approche;
        EXPECT_NEAR(a.distance, 0.5, 1e-5);
        EXPECT_EQ(a.paire, (PaireObjets{0, 2}));
        EXPECT_EQ(a.ligne, 2);
        EXPECT_EQ(a.pas, 10);
    }
}

TEST(ApprocheMinimale, WindowTextOnlyWithTheControlOnAndAMeasure) {
    Glissiere g;
    const struct {
        bool actif;
        ApprocheMinimale approche;
        std::optional<std::string> texte;
    } cas[] = {
        {true, {14.2, {0, 2}, 7, 3}, "Distance minimale : 14.20 mm entre Socle et Pince, ligne 7"},
        {true, {0.004999, {2, 3}, 1, 1}, "Distance minimale : 0.00 mm entre Pince et Pièce, ligne 1"},
        {true, {1234.5678, {1, 3}, 12, 40}, "Distance minimale : 1234.57 mm entre Chariot et Pièce, ligne 12"},
        {true, {HUGE_VAL, {0, 2}, 7, 3}, std::nullopt},
        {false, {14.2, {0, 2}, 7, 3}, std::nullopt},
    };
    for (const auto& c : cas) {
        g.etat.collisions.actif = c.actif;
        EXPECT_EQ(TexteApproche(g.etat, c.approche), c.texte);
    }
}

// The collision state names the line (from 1) whose move is checked, and no
// line between moves: at a PAUSE, after the run.
TEST(ApprocheMinimale, RunNamesTheLineOfEachMove) {
    Glissiere g;
    std::vector<int> pendantMouvements;
    g.ihm.pendantMouvement = [&] {
        if (pendantMouvements.empty() || pendantMouvements.back() != g.etat.collisions.ligne) {
            pendantMouvements.push_back(g.etat.collisions.ligne);
        }
    };
    int aLaPause = -1;
    g.ihm.evenements = [&] {
        aLaPause = g.etat.collisions.ligne;
        g.etat.Reprise = true;
    };
    EXPECT_EQ(g.Executer("MOVEJ(4)\r\n' rien\r\nMOVEJ(3)\r\nPAUSE\r\nMOVEJ(4.5)"), FinExecution::FinDuTexte);
    EXPECT_EQ(pendantMouvements, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(aLaPause, 0);
    EXPECT_EQ(g.etat.collisions.ligne, 0);
}

// A run forgets the last run's closest approach, even with the control off.
TEST(ApprocheMinimale, ForgottenAtTheStartOfARun) {
    Glissiere g;
    g.etat.collisions.approche = {3, {0, 2}, 4, 5};
    EXPECT_EQ(g.Executer("MOVEJ(4)"), FinExecution::FinDuTexte);
    EXPECT_EQ(g.etat.collisions.approche.distance, HUGE_VAL);
}

// Pince comes to 2 from the socle at the end of line 2 (its tenth and last
// step) and then goes away: a run and a check of the same program both
// report that, the check leaving the state as it was.
TEST(ApprocheMinimale, RunAndCheckReportTheClosestPairAtTheEndOfAStep) {
    const std::string programme = "MOVEJ(4)\r\nMOVEJ(3)\r\nMOVEJ(4.5)";
    Glissiere g;
    ActiverCollisions(g.etat, g.ihm, true);
    SourceTexte source(programme);
    const BilanVerification bilan = VerifierProgramme(g.etat, {}, source);
    EXPECT_EQ(g.etat.collisions.approche.distance, HUGE_VAL);
    EXPECT_EQ(g.Executer(programme), FinExecution::FinDuTexte);
    for (const ApprocheMinimale& a : {g.etat.collisions.approche, bilan.approche}) {
        EXPECT_NEAR(a.distance, 2, 1e-9);
        EXPECT_EQ(a.paire, (PaireObjets{0, 2}));
        EXPECT_EQ(a.ligne, 2);
        EXPECT_EQ(a.pas, 10);
    }
    EXPECT_EQ(TexteApproche(g.etat, g.etat.collisions.approche),
              "Distance minimale : 2.00 mm entre Socle et Pince, ligne 2");
}

}  // namespace
}  // namespace tarvel
