// The time of a run: each move timed by its profile, SPEED, and the moves
// played at the robot's own speed against a clock of the test's own.
#include <cmath>
#include <gtest/gtest.h>

#include "ExecutionEssai.h"
#include "kinematics/Chaine.h"
#include "kinematics/DestinationOutil.h"
#include "session/CourbesAxes.h"
#include "session/program/LigneProgramme.h"

namespace tarvel {
namespace {

using essai::Axes;
using essai::Passe;

// Axis 1 of the six-axis arm: 200 degrees per second, 800 per second squared.
constexpr double kAllerA90 = 90.0 / 200 + 200.0 / 800;   // a trapezoid
constexpr double kRetourA50 = 90.0 / 100 + 100.0 / 800;  // half the speed
const double kDixDegresA50 = 2 * std::sqrt(10.0 / 800);  // a triangle: 10° never reach 100°/s

TEST(Chronologie, TheCycleAddsUpEachMoveAtTheSpeedAsked) {
    Passe r("Bras6.dat");
    r.ihm.evenements = [&] { r.etat.Reprise = true; };
    EXPECT_EQ(r.Executer("MOVEJ(90)\r\nSPEED(50)\r\nMOVEJ(0)\r\nPAUSE\r\nMOVEJ(10)\r\nMOVEJ(10)"),
              FinExecution::FinDuTexte);
    const Chronologie& c = r.etat.chrono;
    ASSERT_EQ(c.mouvements.size(), 4u);
    const double durees[] = {kAllerA90, kRetourA50, kDixDegresA50, 0};
    const int lignes[] = {1, 3, 5, 6};
    double debut = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const MouvementChronometre& m = c.mouvements[i];
        EXPECT_NEAR(m.profil.duree, durees[i], 1e-15) << i;
        EXPECT_EQ(m.debut, debut) << i;
        EXPECT_EQ(m.ligne, lignes[i]);
        EXPECT_EQ(m.fin, 1);
        debut = m.Fin();
    }
    EXPECT_NEAR(c.instant, kAllerA90 + kRetourA50 + kDixDegresA50, 1e-14);
    EXPECT_EQ(c.pourcent, 100) << "after the run, moves go at full speed again";

    // Each run starts at full speed, from time 0.
    EXPECT_EQ(r.Executer("MOVEJ(100)"), FinExecution::FinDuTexte);
    ASSERT_EQ(r.etat.chrono.mouvements.size(), 1u);
    EXPECT_NEAR(r.etat.chrono.instant, 90.0 / 200 + 200.0 / 800, 1e-15);
}

TEST(Chronologie, ASpeedOutsideOneToHundredEndsTheRunAsARefusedMove) {
    for (const char* ligne : {"SPEED(0)", "SPEED(100.5)", "speed(-20)", "SPEED", "SPEED(x)"}) {
        Passe r("Bras6.dat");
        EXPECT_EQ(r.Executer(std::string("MOVEJ(10)\r\n") + ligne + "\r\nMOVEJ(20)"), FinExecution::MouvementRefuse)
            << ligne;
        ASSERT_FALSE(r.ihm.lignes.empty());
        EXPECT_EQ(r.ihm.lignes.back().texte, "SPEED hors limites") << ligne;
        EXPECT_EQ(r.ihm.lignes.back().voyant, VoyantRouge);
        EXPECT_EQ(Axes(r.etat)[0], 10) << ligne;
        EXPECT_EQ(r.source->couleurs[2], -1);
    }
    for (const char* ligne : {"SPEED(1)", "SPEED(100)", "SPEED(12.5)"}) {
        Passe r("Bras6.dat");
        EXPECT_EQ(r.Executer(std::string(ligne) + "\r\nMOVEJ(20)"), FinExecution::FinDuTexte) << ligne;
        EXPECT_NE(r.source->couleurs[0], r.source->couleurs[1]) << "a colour of its own";
    }
}

// A SPEED line between two Cartesian lines leaves their arguments as they are.
TEST(Chronologie, SpeedIsAKeywordOfItsOwnOutOfTheArguments) {
    ArgumentsLigne arguments{};
    DecoderLigne("MOVEA(400,-100,500,10,20,30)", arguments);
    const ArgumentsLigne avant = arguments;
    const LigneDecodee vitesse = DecoderLigne("SPEED(40)", arguments);
    EXPECT_EQ(vitesse.code, SPEED);
    EXPECT_EQ(vitesse.pourcent, 40);
    EXPECT_EQ(arguments, avant);
    // Tested after MOVESA: of two keywords in a line, SPEED decides.
    EXPECT_EQ(DecoderLigne("MOVESA(1,2,3) SPEED(20)", arguments).code, SPEED);
    EXPECT_EQ(arguments, avant);
    EXPECT_EQ(DecoderLigne("' SPEED(20)", arguments).code, SansInstruction);
}

// In real time, frames between the steps follow the wall clock; a slow
// machine leaves frames out, and the move still lasts its time.
TEST(Chronologie, RealTimePlaysEachMoveForItsDuration) {
    struct Cas {
        double dureeImage;
        int imagesMin, imagesMax;
    };
    // 50 steps of MOVEJ(90) over 0.7 s: at 60 frames a second, about 42
    // frames between the 51 of the steps; at 5 a second, 4 or 5 in all.
    for (const Cas c : {Cas{0.001, 51 + 35, 51 + 45}, Cas{0.2, 3, 6}}) {
        Passe r("Bras6.dat");
        r.etat.TempsReel = true;
        r.ihm.dureeImage = c.dureeImage;
        EXPECT_EQ(r.Executer("MOVEJ(90)"), FinExecution::FinDuTexte);
        EXPECT_GE(r.ihm.horloge, kAllerA90);
        EXPECT_LT(r.ihm.horloge, kAllerA90 + 2 * c.dureeImage + 0.02) << c.dureeImage;
        EXPECT_GE(r.ihm.images, c.imagesMin) << c.dureeImage;
        EXPECT_LE(r.ihm.images, c.imagesMax) << c.dureeImage;
        EXPECT_EQ(Axes(r.etat)[0], 90);
    }
}

// Every frame shows the pose of the profile at the program's time it shows,
// and never a time the clock has not reached: a trapezoid, not a straight
// line in time.
TEST(Chronologie, RealTimeFramesShowThePoseOfTheProfile) {
    Passe r("Bras6.dat");
    r.etat.TempsReel = true;
    r.ihm.dureeImage = 0.004;
    int images = 0;
    r.ihm.aChaqueImage = [&] {
        const MouvementChronometre* m = r.etat.chrono.EnCours();
        if (m == nullptr) return;
        const double t = r.etat.chrono.instant;
        EXPECT_NEAR(r.etat.robot.Elt(1).Valeur, 90 * m->profil.Fraction(t), 1e-9) << t;
        EXPECT_LE(t, r.ihm.horloge + 1e-12);
        ++images;
    };
    EXPECT_EQ(r.Executer("MOVEJ(90)"), FinExecution::FinDuTexte);
    EXPECT_GT(images, 60);
}

// A straight line in real time: every frame stands between two of the line's
// steps, on the joint-linear path from one to the next, so the tool keeps to
// the segment; the curves then go through the same steps, the tool (which
// keeps its orientation) at the line's own speed.
TEST(Chronologie, AStraightLinePlaysAndPlotsThroughItsSteps) {
    Passe r("Bras6.dat");
    EXPECT_EQ(r.Executer("MOVEA(620,-150,550,30,10,-20)"), FinExecution::FinDuTexte);
    r.etat.LigneDroite = true;
    r.etat.TempsReel = true;
    r.ihm.dureeImage = 0.004;
    Robot copie = r.etat.robot;
    const auto outil = [&copie](const ValeursAxes& axes) {
        for (int k = 1; k <= copie.NB_axe; ++k) copie.Elt(k).Valeur = axes[k];
        return DestinationDuRepere(copie, CalculRepereOutil(copie)).p;
    };
    int images = 0;
    r.ihm.aChaqueImage = [&] {
        const MouvementChronometre* m = r.etat.chrono.EnCours();
        if (m == nullptr || m->poses.empty()) return;
        const Vecteur a = outil(m->depart), ab = DifferenceVecteurs(outil(m->poses.back()), a);
        const Vecteur ap = DifferenceVecteurs(DestinationDuRepere(r.etat.robot, CalculRepereOutil(r.etat.robot)).p, a);
        const double le = Norme(ab);
        const double t = ProduitScalaire(ap, ab) / le;
        EXPECT_LT(Norme(SoustraireMultiple(ap, ab, t / le)), 5e-3) << "off the segment";
        EXPECT_GT(t, -1e-9);
        EXPECT_LT(t, le + 1e-9);
        ++images;
    };
    EXPECT_EQ(r.Executer("MOVESA(620,150,550,30,10,-20)"), FinExecution::FinDuTexte) << r.Journal().back();
    EXPECT_GT(images, 100);

    ASSERT_EQ(r.etat.chrono.mouvements.size(), 1u);
    const MouvementChronometre& m = r.etat.chrono.mouvements[0];
    ASSERT_EQ(m.poses.size(), 150u) << "300 mm in steps of 2";
    const double longueur = Distance(outil(m.poses.back()), outil(m.depart));
    EXPECT_NEAR(longueur, 300, 1e-6);
    const CourbesAxes courbes = CalculerCourbes(r.etat.chrono, r.etat.robot);
    int croisiere = 0;
    for (const PointCourbes& p : courbes.points) {
        const double s = m.profil.Fraction(p.temps - m.debut);
        const double x = s * 150;
        const int i = std::min(static_cast<int>(x), 149);
        const ValeursAxes& avant = i == 0 ? m.depart : m.poses[static_cast<std::size_t>(i - 1)];
        const ValeursAxes& apres = m.poses[static_cast<std::size_t>(i)];
        for (int k = 1; k <= 6; ++k) {
            EXPECT_NEAR(p.position[k], avant[k] + (apres[k] - avant[k]) * (x - i), 1e-9) << p.temps << " axe " << k;
        }
        const double ligne = longueur * m.profil.Vitesse(p.temps - m.debut);
        if (ligne > 100) {
            EXPECT_NEAR(p.vitesseOutil, ligne, 0.01 * ligne) << p.temps;
            ++croisiere;
        }
    }
    EXPECT_GT(croisiere, 1000);
}

TEST(Chronologie, AStopDuringARealTimeMoveEndsItAtAStep) {
    Passe r("Bras6.dat");
    r.etat.TempsReel = true;
    r.ihm.pendantMouvement = [&] {
        if (r.ihm.horloge > 0.3) r.etat.Arret = true;
    };
    EXPECT_EQ(r.Executer("MOVEJ(90)\r\nMOVEJ(0)"), FinExecution::Arret);
    const double a1 = Axes(r.etat)[0];
    EXPECT_GT(a1, 0);
    EXPECT_LT(a1, 90);
    EXPECT_NEAR(std::remainder(a1, 90.0 / 50), 0, 1e-9) << "at a step";
    EXPECT_LT(r.ihm.horloge, 0.3 + 0.05);
    EXPECT_EQ(r.Journal().back(), "Programme arrêté");
}

// Outside a run nothing waits for the clock, and a check never plays.
TEST(Chronologie, JogsAndPlainRunsNeverWaitForTheClock) {
    Passe r("Bras6.dat");
    r.etat.PositionCible[1] = 40;
    r.etat.TempsReel = true;
    EXPECT_TRUE(DeplacerAxes(r.etat, r.ihm));
    r.etat.TempsReel = false;
    EXPECT_EQ(r.Executer("MOVEJ(90)"), FinExecution::FinDuTexte);
    EXPECT_EQ(r.ihm.horloge, 0);
    EXPECT_EQ(r.ihm.patiences, 0);
}

}  // namespace
}  // namespace tarvel
