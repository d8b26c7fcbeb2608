// tarvel-batch run as a program, on the sample robots and programs.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <utility>

#include "ExecutionEssai.h"
#include "LancerBatch.h"
#include "base/Conventions.h"
#include "base/Fichiers.h"
#include "base/Ini.h"
#include "collision/ContactContinu.h"
#include "collision/Distance.h"
#include "collision/Paires.h"
#include "geometry/Angles.h"
#include "kinematics/Chaine.h"
#include "mesh/LireSTL.h"
#include "robot/LireMaillage.h"
#include "session/ChargementRobot.h"
#include "session/batch/ExecutionConsole.h"
#include "session/program/LigneProgramme.h"
#include "session/workpiece/Piece.h"

namespace tarvel {
namespace {

using essai::Egal;
using essai::Exemple;
using essai::LancerBatch;

// The CSV rows by column name; the last row of each program line.
struct Trajectoire {
    std::vector<std::string> colonnes;
    std::map<int, std::vector<double>> derniers;
    std::size_t lignes = 0;

    double Valeur(int ligne, const std::string& colonne) const {
        for (std::size_t i = 0; i < colonnes.size(); ++i) {
            if (colonnes[i] == colonne) return derniers.at(ligne)[i];
        }
        ADD_FAILURE() << "no column " << colonne;
        return 0;
    }
    Vecteur Vecteur3(int ligne, const std::string& prefixe) const {
        return {Valeur(ligne, prefixe + "x"), Valeur(ligne, prefixe + "y"), Valeur(ligne, prefixe + "z")};
    }
};

std::vector<std::string> Couper(const std::string& texte, char c) {
    std::vector<std::string> parties{""};
    for (char x : texte) {
        if (x == c)
            parties.emplace_back();
        else
            parties.back() += x;
    }
    return parties;
}

Trajectoire LireCsv(const std::string& texte) {
    Trajectoire t;
    std::vector<std::string> lignes = Couper(texte, '\n');
    t.colonnes = Couper(lignes.front(), ',');
    for (std::size_t i = 1; i < lignes.size() && !lignes[i].empty(); ++i) {
        std::vector<double> valeurs;
        for (const std::string& v : Couper(lignes[i], ',')) valeurs.push_back(ConvertirStrict(v));
        t.derniers[static_cast<int>(valeurs[0])] = valeurs;
        ++t.lignes;
    }
    return t;
}

Vecteur Normer(const Vecteur& v) {
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}

Vecteur Vectoriel(const Vecteur& a, const Vecteur& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Every Cartesian line's last step puts the tool where the line asked. The
// user frame of Bras6 is a tool offset Pt given in the tool's own frame: the
// flange (the tool frame drawn) stops at destination + R Pt, R the tool
// frame's axes. The other samples have no offset. On the six-axis arms the
// approach axis x follows the direction (MOVEV) or the angles (MOVEA).
void VerifierDestinations(const std::string& robotFichier, const std::string& programme, const Trajectoire& t) {
    const Etat etat = essai::EtatExemple(robotFichier);
    const Robot& robot = etat.robot;
    ASSERT_TRUE(robot.Type == 2 || (robot.Pt.x == 0 && robot.Pt.y == 0 && robot.Pt.z == 0));
    std::string erreur;
    const std::vector<std::string> lignes = DecouperLignes(*LireProgramme(programme, erreur));
    ArgumentsLigne a{};
    int cartesiennes = 0;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string ligne = NettoyerLigne(lignes[i]);
        if (LigneIgnoree(ligne)) continue;
        const int16_t code = DecoderLigne(ligne, a).code;
        if (code != MOVEV && code != MOVEA && code != MOVESV && code != MOVESA) continue;
        SCOPED_TRACE(robotFichier + " : " + ligne);
        const int n = static_cast<int>(i) + 1;
        ++cartesiennes;
        const Vecteur vx = t.Vecteur3(n, "vx_"), vz = t.Vecteur3(n, "vz_"), vy = Vectoriel(vz, vx);
        const Vecteur decalage{vx.x * robot.Pt.x + vy.x * robot.Pt.y + vz.x * robot.Pt.z,
                               vx.y * robot.Pt.x + vy.y * robot.Pt.y + vz.y * robot.Pt.z,
                               vx.z * robot.Pt.x + vy.z * robot.Pt.y + vz.z * robot.Pt.z};
        const Vecteur outil = t.Vecteur3(n, "outil_");
        const Vecteur atteint{outil.x - decalage.x, outil.y - decalage.y, outil.z - decalage.z};
        EXPECT_TRUE(Egal(atteint, {a[1], a[2], a[3]}, 1e-6)) << atteint.x << " " << atteint.y << " " << atteint.z;
        if (robot.Type != 2) continue;
        const bool direction = code == MOVEV || code == MOVESV;
        const double B = a[5] * DegEnRad, C = a[6] * DegEnRad;
        const Vecteur approche = direction
                                     ? Normer({a[4], a[5], a[6]})
                                     : Vecteur{std::cos(B) * std::cos(C), std::cos(B) * std::sin(C), -std::sin(B)};
        EXPECT_TRUE(Egal(vx, approche, 1e-9));
    }
    EXPECT_GE(cartesiennes, 5);
}

TEST(Batch, SampleProgramsRunToTheEndAndReachTheirDestinations) {
    const std::string donnees = TARVEL_DONNEES;
    for (const char* nom : {"Bras6", "Scara4", "Palettiseur", "BrasRail7"}) {
        DossierTemporaire d;
        const std::string programme = donnees + "/Programmes/" + nom + "_demo.v+";
        const auto s = LancerBatch(Exemple(std::string(nom) + ".dat", programme) + " --csv " + d.Chemin("t.csv"));
        EXPECT_EQ(s.code, 0) << nom << s.erreurs;
        EXPECT_NE(s.sortie.find("\nfin : END\n"), std::string::npos) << s.sortie;
        EXPECT_EQ(s.erreurs, "");
        const Trajectoire t = LireCsv(d.Lire("t.csv"));
        EXPECT_GT(t.lignes, 100u);
        VerifierDestinations(std::string(nom) + ".dat", programme, t);
    }
}

// A Cartesian line that omits its orientation keeps the tool's orientation
// of the line before, whether that line gave a direction (MOVEV) or angles
// (MOVEA): the tool's axes after the second line are those after the first.
// A line that gives the roll A alone keeps the approach of the direction.
TEST(Batch, CartesianLineWithoutOrientationKeepsTheToolsAxes) {
    const struct {
        const char* programme;
        bool memeAxeZ;
    } cas[] = {
        {"MOVEV(550,-250,600,1,-0.5,-0.3)\r\nMOVEA(550,-250,500)", true},
        {"MOVEV(600,0,500,0,1,0)\r\nMOVESA(600,50,500)", true},
        {"MOVEA(620,-150,550,30,10,-20)\r\nMOVEV(620,150,550)", true},
        {"MOVESA(620,-150,550,30,10,-20)\r\nMOVESV(620,150,550)", true},
        {"MOVESV(550,-250,600,1,-0.5,-0.3)\r\nMOVEV(550,-250,500)", true},
        {"MOVEA(620,-150,550,30,10,-20)\r\nMOVESA(620,150,550)", true},
        {"MOVEV(550,-250,600,1,-0.5,-0.3)\r\nMOVEA(550,-200,600,15)", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.programme);
        DossierTemporaire d;
        const auto s = LancerBatch(Exemple("Bras6.dat", d.Ecrire("p.v+", c.programme)) + " --csv " + d.Chemin("t.csv"));
        ASSERT_EQ(s.code, 0) << s.sortie;
        const Trajectoire t = LireCsv(d.Lire("t.csv"));
        EXPECT_TRUE(Egal(t.Vecteur3(2, "vx_"), t.Vecteur3(1, "vx_"), 1e-9));
        EXPECT_EQ(Egal(t.Vecteur3(2, "vz_"), t.Vecteur3(1, "vz_"), 1e-9), c.memeAxeZ);
        EXPECT_FALSE(Egal(t.Vecteur3(2, "outil_"), t.Vecteur3(1, "outil_"), 1));
    }
}

// A destination behind the six-axis arm's base, where the front answer would
// turn the base past its limit, is reached leaning back: the run says so once,
// without a light; a destination in front says nothing.
TEST(Batch, ALeaningBackAnswerIsToldInTheLog) {
    DossierTemporaire d;
    const std::string programme = d.Ecrire("p.v+", "MOVEA(-150,0,1000,0,-60,180)\r\nMOVEA(620,-150,550,0,0,0)");
    const auto s = LancerBatch(Exemple("Bras6.dat", programme));
    EXPECT_EQ(s.code, 0) << s.sortie;
    EXPECT_NE(s.sortie.find("ligne 1 : MOVEA(-150,0,1000,0,-60,180)\n  cibles : 0 "), std::string::npos) << s.sortie;
    EXPECT_EQ(s.sortie.substr(s.sortie.find("journal :\n")),
              "journal :\n  Configuration arrière : base retournée d'un demi-tour\n");
}

// What a line writes to the log is reported with that line, also when a
// later line's refusal clears the log before the end: the leaning back of
// line 7 is still told, once, after its pose. A line that writes nothing
// reports nothing more.
TEST(Batch, EachLineReportsWhatItWroteToTheLog) {
    DossierTemporaire d;
    const std::string programme =
        d.Ecrire("p.v+",
                 "' six lignes avant\r\nMOVEJ(10)\r\nMOVEJ(20,5)\r\n\r\n' deux\r\nMOVEA(620,-150,550,0,0,0)\r\n"
                 "MOVEA(-150,0,1000,0,-60,180)\r\nMOVEA(5000,0,0,0,0,0)\r\nMOVEJ(30)");
    const auto s = LancerBatch(Exemple("Bras6.dat", programme));
    EXPECT_EQ(s.code, 2) << s.erreurs;
    const std::string arriere = "  journal : Configuration arrière : base retournée d'un demi-tour\n";
    const std::size_t l7 = s.sortie.find("ligne 7 : "), l8 = s.sortie.find("ligne 8 : "), fin = s.sortie.find("fin : ");
    ASSERT_TRUE(l7 < l8 && l8 < fin && fin != std::string::npos) << s.sortie;
    const std::string ligne7 = s.sortie.substr(l7, l8 - l7), ligne8 = s.sortie.substr(l8, fin - l8);
    ASSERT_GT(ligne7.size(), arriere.size()) << ligne7;
    const std::string pose7 = ligne7.substr(0, ligne7.size() - arriere.size());
    EXPECT_EQ(ligne7.substr(pose7.size()), arriere) << ligne7;
    EXPECT_EQ(pose7.substr(pose7.rfind('\n', pose7.size() - 2) + 1, 10), "  outil : ") << ligne7;
    EXPECT_EQ(s.sortie.find(arriere), s.sortie.rfind(arriere));
    EXPECT_EQ(ligne8.substr(ligne8.find("  journal :")), "  journal :  Attention point inaccessible  (voyant rouge)\n");
    EXPECT_EQ(s.sortie.substr(s.sortie.find("journal :\n", fin)),
              "journal :\n   Attention point inaccessible  (voyant rouge)\n");
    EXPECT_EQ(s.sortie.substr(0, l7).find("journal"), std::string::npos) << s.sortie;
}

TEST(Batch, ReportsEachInstructionLineThenTheEndAndTheLog) {
    DossierTemporaire d;
    const std::string programme = d.Ecrire("p.v+", "' essai\r\nMOVEJ(10)\nPAUSE\rXYZ\r\nEND\r\nMOVEJ(20)");
    const auto s = LancerBatch(Exemple("Bras6.dat", programme) + " --csv " + d.Chemin("t.csv"));
    Etat etat = essai::EtatExemple("Bras6.dat");
    etat.robot.Elements[1].Valeur = 10;
    const RepereOutil o = CalculRepereOutil(etat.robot);
    auto texte = [](const Vecteur& v, const char* s) {
        return TexteNombre(v.x) + s + TexteNombre(v.y) + s + TexteNombre(v.z);
    };
    const std::string pose = "  axes : 10 0 0 0 0 0\n  outil : " + texte(o.Pt, " ") + "\n";
    EXPECT_EQ(s.sortie, "ligne 2 : MOVEJ(10)\n  cibles : 10 0 0 0 0 0\n" + pose +
                            "ligne 3 : PAUSE\n  journal : COMMANDE PAUSE\n"
                            "  journal : APPUYEZ SUR LE BOUTON ENTREE (JAUNE)\n"
                            "ligne 4 : XYZ\nligne 5 : END\nfin : END\n" +
                            pose + "journal :\n  COMMANDE PAUSE\n  APPUYEZ SUR LE BOUTON ENTREE (JAUNE)\n");
    EXPECT_EQ(s.code, 0);
    const std::string csv = d.Lire("t.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "ligne,pas,axe1,axe2,axe3,axe4,axe5,axe6,outil_x,outil_y,outil_z,vx_x,vx_y,vx_z,vz_x,vz_y,vz_z");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 51);
    EXPECT_EQ(csv.substr(csv.find("\n2,51,")),
              "\n2,51,10,0,0,0,0,0," + texte(o.Pt, ",") + "," + texte(o.Vx, ",") + "," + texte(o.Vz, ",") + "\n");
}

// With --temps, each move's time follows its tool point, the cycle's the
// final pose, and the CSV's first column is the time of each step; SPEED
// lines report nothing else. Axis 1 of the arm: 200°/s, 800°/s².
TEST(Batch, TimesOfTheMovesAndOfTheCycle) {
    DossierTemporaire d;
    const std::string programme = d.Ecrire("p.v+", "MOVEJ(90)\r\nSPEED(50)\r\nPAUSE\r\nMOVEJ(0)\r\nEND\r\n");
    const auto s = LancerBatch(Exemple("Bras6.dat", programme) + " --temps --csv " + d.Chemin("t.csv"));
    EXPECT_EQ(s.code, 0) << s.erreurs;
    const double aller = 90.0 / 200 + 200.0 / 800, retour = 90.0 / 100 + 100.0 / 800;
    const std::regex attendu(
        "ligne 1 : MOVEJ\\(90\\)\n  cibles : 90 0 0 0 0 0\n  axes : 90 0 0 0 0 0\n  outil : [^\n]*\n"
        "  durée : " +
        TexteNombre(aller) +
        " s\n"
        "ligne 2 : SPEED\\(50\\)\n"
        "ligne 3 : PAUSE\n(  journal : [^\n]*\n){2}"
        "ligne 4 : MOVEJ\\(0\\)\n  cibles : 0 0 0 0 0 0\n  axes : 0 0 0 0 0 0\n  outil : [^\n]*\n"
        "  durée : " +
        TexteNombre(retour) +
        " s\n"
        "ligne 5 : END\nfin : END\n  axes : 0 0 0 0 0 0\n  outil : [^\n]*\n"
        "  durée du cycle : " +
        TexteNombre(aller + retour) + " s\njournal :\n[^]*");
    EXPECT_TRUE(std::regex_match(s.sortie, attendu)) << s.sortie;

    const std::string csv = d.Lire("t.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')).substr(0, 25), "temps,ligne,pas,axe1,axe2");
    // The trapezoid is symmetric: halfway along the path at half its time.
    EXPECT_NE(csv.find("\n" + TexteNombre(aller / 2) + ",1,25,45,"), std::string::npos);
    EXPECT_NE(csv.find("\n" + TexteNombre(aller + retour) + ",4,51,0,"), std::string::npos);
}

TEST(Batch, ASpeedOutOfRangeEndsTheRunWithStatusTwo) {
    DossierTemporaire d;
    const std::string programme = d.Ecrire("p.v+", "MOVEJ(10)\r\nSPEED(150)\r\nMOVEJ(20)\r\n");
    const auto s = LancerBatch(Exemple("Bras6.dat", programme));
    EXPECT_EQ(s.code, 2);
    EXPECT_NE(
        s.sortie.find("ligne 2 : SPEED(150)\n  journal : SPEED hors limites  (voyant rouge)\nfin : mouvement refusé\n"),
        std::string::npos)
        << s.sortie;
    EXPECT_EQ(s.erreurs, "tarvel-batch : mouvement refusé à la ligne 2\n");
}

// The planar arm's straight line from (150, -300) to (150, 300) passes 150
// from its base axis, nearer than its elbow's limit lets it reach: refused
// where the line comes within 172 of the axis, 108 steps of 300, nothing
// moved. Without the option the same line is a joint move, played.
TEST(Batch, AStraightLinePastAnAxisLimitIsRefusedWithStatusTwo) {
    DossierTemporaire d;
    const std::string programme =
        d.Ecrire("p.v+", "MOVEA(150,-300,100,0,0,0)\r\nMOVESA(150,300,100,0,0,0)\r\nMOVEJ(0,0,0,0)\r\n");
    const auto droite = LancerBatch(Exemple("Scara4.dat", programme) + " --ligne-droite --csv " + d.Chemin("t.csv"));
    EXPECT_EQ(droite.code, 2);
    EXPECT_NE(droite.sortie.find("ligne 2 : MOVESA(150,300,100,0,0,0)\n"
                                 "  axes : -109.354668698416 105.466009953421 -65 3.88865874499515\n"
                                 "  outil : 150 -300 100\n"
                                 "  journal : Ligne droite impossible à 36 % : axe 2 hors limites  (voyant rouge)\n"
                                 "fin : point inaccessible\n"),
              std::string::npos)
        << droite.sortie;
    EXPECT_EQ(d.Lire("t.csv").find("\n2,"), std::string::npos) << "no step of the refused line";
    const auto articulaire = LancerBatch(Exemple("Scara4.dat", programme));
    EXPECT_EQ(articulaire.code, 0) << articulaire.sortie;
}

// A joint line without a seventh argument leaves the seventh axis where the
// robot file puts it, as a run right after the window's set-up does: the
// seven-axis sample with its spindle at 30 degrees at the base pose.
TEST(Batch, ASeventhAxisLeftOutStaysAtTheBasePose) {
    DossierTemporaire d;
    std::ifstream f(std::string(TARVEL_DONNEES) + "/Robot_def/BrasRail7.dat", std::ios::binary);
    std::string robot{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const std::size_t broche = robot.find("Valeur_Base=0", robot.find("[Element7]"));
    ASSERT_NE(broche, std::string::npos);
    robot.replace(broche, 13, "Valeur_Base=30");
    const auto s = LancerBatch("--dossier " + std::string(TARVEL_DONNEES) + " --robot " + d.Ecrire("R.dat", robot) +
                               " " + d.Ecrire("p.v+", "MOVEJ(600,10,0,0,0,0)\r\nMOVEJ(700,10,0,0,0,0,45)"));
    EXPECT_EQ(s.code, 0) << s.erreurs;
    EXPECT_NE(s.sortie.find("ligne 1 : MOVEJ(600,10,0,0,0,0)\n  cibles : 600 10 0 0 0 0 30\n"), std::string::npos)
        << s.sortie;
    EXPECT_NE(s.sortie.find("ligne 2 : MOVEJ(700,10,0,0,0,0,45)\n  cibles : 700 10 0 0 0 0 45\n"), std::string::npos)
        << s.sortie;
}

TEST(Batch, OutputIsTheSameFromRunToRun) {
    DossierTemporaire d;
    const std::string options = Exemple("Bras6.dat", std::string(TARVEL_DONNEES) + "/Programmes/Bras6_demo.v+");
    const auto a = LancerBatch(options + " --csv " + d.Chemin("a.csv"));
    const auto b = LancerBatch(options + " --csv=" + d.Chemin("b.csv"));
    EXPECT_EQ(a.sortie, b.sortie);
    EXPECT_EQ(d.Lire("a.csv"), d.Lire("b.csv"));
    EXPECT_GT(d.Lire("a.csv").size(), 1000u);
}

// The report keeps the log's last 1,000 lines and says how many went before
// them; a log that the run cleared starts again, with nothing left out.
TEST(Batch, TheLogKeepsItsLastThousandLines) {
    DossierTemporaire d;
    std::string pauses;
    for (int i = 0; i < 600; ++i) pauses += "PAUSE\r\n";
    const std::string garde = LancerBatch(Exemple("Bras6.dat", d.Ecrire("pauses.v+", pauses))).sortie;
    const std::string journal = garde.substr(garde.find("journal :\n"));
    EXPECT_EQ(journal.rfind("journal :\n  (200 lignes plus anciennes omises)\n  COMMANDE PAUSE\n", 0), 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1 + 1 + 1000);

    const std::string efface =
        LancerBatch(Exemple("Bras6.dat", d.Ecrire("loin.v+", pauses + "MOVEA(5000,0,0,0,0,0)"))).sortie;
    EXPECT_EQ(efface.substr(efface.find("journal :\n")),
              "journal :\n   Attention point inaccessible  (voyant rouge)\n");
}

// The distance of objects a and b of a sample robot, its meshes read, with
// its axes at `axes` (entry k - 1 for axis k).
double DistancePaire(const std::string& robotFichier, const std::string& a, const std::string& b,
                     const std::vector<double>& axes) {
    Etat etat = essai::EtatExemple(robotFichier);
    Robot& r = etat.robot;
    IhmEnregistreur muet;
    for (Element& e : r.Elements) LireMaillage(e, JoindreChemin(etat.DossierRobots(), e.Fichier), 0, muet);
    for (int k = 1; k <= r.NB_axe; ++k) r.Elt(k).Valeur = axes[static_cast<std::size_t>(k - 1)];
    int ia = -1, ib = -1;
    for (int i = 0; i <= IndicePiece(r); ++i) {
        if (NomObjet(r, i) == a) ia = i;
        if (NomObjet(r, i) == b) ib = i;
    }
    EXPECT_TRUE(ia >= 0 && ib >= 0) << a << " / " << b;
    if (ia < 0 || ib < 0) return -1;
    const std::vector<Hierarchie> h = ConstruireHierarchies(r);
    const Hierarchie sansPiece;
    const std::vector<ObjetCollision> objets = ObjetsCollision(r, h, etat.Piece, sansPiece);
    PlacementsRobot travail;
    std::vector<Repere> placements;
    PlacerObjets(r, etat.Piece, false, travail, placements);
    const auto i = static_cast<std::size_t>(ia), j = static_cast<std::size_t>(ib);
    return DistanceObjets(objets[i], placements[i], objets[j], placements[j], HUGE_VAL);
}

// The CSV writes 15 digits: the pose read back is the one reported within far
// less than this.
constexpr double kLectureCsv = 1e-9;

// With --collisions each sample collision program stops at a step where two
// objects meet: exit 3, the report names the line, the step and the pair, the
// log says it in red, and the CSV ends on the pose of contact. The pair is in
// contact at the CSV's last row and not at the row before; the closest
// approach, just before the end, is that contact. Without the option the
// program runs to its END, and so does each demo with it.
TEST(Batch, CollisionProgramsStopAtTheStepWhereTwoObjectsMeet) {
    const std::string donnees = TARVEL_DONNEES;
    for (const std::string nom : {"Bras6", "Scara4", "Palettiseur", "BrasRail7"}) {
        SCOPED_TRACE(nom);
        DossierTemporaire d;
        const std::string programme = donnees + "/Programmes/" + nom + "_collision.v+";
        const auto s = LancerBatch(Exemple(nom + ".dat", programme) + " --collisions --csv " + d.Chemin("t.csv"));
        EXPECT_EQ(s.code, 3) << s.erreurs;
        std::smatch m;
        const std::regex rapport(
            "\ncollision : ligne (\\d+), pas (\\d+) : (.+) / (.+)\n"
            "distance minimale : (\\S+) mm : (.+), ligne (\\d+), pas (\\d+)\nfin : collision\n");
        ASSERT_TRUE(std::regex_search(s.sortie, m, rapport)) << s.sortie;
        const int ligne = std::stoi(m[1]), pas = std::stoi(m[2]);
        const std::string a = m[3], b = m[4];
        EXPECT_LE(ConvertirStrict(m[5].str()), 1e-6);
        EXPECT_EQ(m[6], a + " / " + b);
        EXPECT_EQ(std::stoi(m[7]), ligne);
        EXPECT_EQ(std::stoi(m[8]), pas);
        EXPECT_NE(s.sortie.find("\n  Collision : " + a + " / " + b + "  (voyant rouge)\n"), std::string::npos);
        const std::vector<std::string> lignes = Couper(d.Lire("t.csv"), '\n');
        ASSERT_GE(lignes.size(), 4u);
        std::vector<std::vector<double>> rangs;  // the last two rows: line, step, axes...
        for (std::size_t i = lignes.size() - 3; i + 1 < lignes.size(); ++i) {
            rangs.emplace_back();
            for (const std::string& v : Couper(lignes[i], ',')) rangs.back().push_back(ConvertirStrict(v));
        }
        ASSERT_EQ(rangs[1][0], ligne);
        ASSERT_EQ(rangs[1][1], pas);
        const auto axes = [](const std::vector<double>& rang) {
            return std::vector<double>(rang.begin() + 2, rang.end());
        };
        EXPECT_LE(DistancePaire(nom + ".dat", a, b, axes(rangs[1])), kToleranceContact + kLectureCsv);
        EXPECT_GT(DistancePaire(nom + ".dat", a, b, axes(rangs[0])), kToleranceContact);

        EXPECT_EQ(LancerBatch(Exemple(nom + ".dat", programme)).code, 0);
        const auto demo =
            LancerBatch(Exemple(nom + ".dat", donnees + "/Programmes/" + nom + "_demo.v+") + " --collisions");
        EXPECT_EQ(demo.code, 0) << demo.sortie;
    }
}

// How close a demo comes is the line before its end, with --collisions only.
// A margin half a millimetre above that distance then makes it a collision, at
// that line and step or before, unless the pair is that close at the base pose
// already: then it is left alone, and said so. (With a margin a hair above
// the distance, the check creeps along a pair that stays just outside it.)
TEST(Batch, ClosestApproachOfADemoBecomesACollisionWithThatMargin) {
    const std::string donnees = TARVEL_DONNEES;
    for (const std::string nom : {"Bras6", "Scara4", "Palettiseur", "BrasRail7"}) {
        SCOPED_TRACE(nom);
        const std::string options = Exemple(nom + ".dat", donnees + "/Programmes/" + nom + "_demo.v+");
        EXPECT_EQ(LancerBatch(options).sortie.find("distance minimale"), std::string::npos);
        const auto libre = LancerBatch(options + " --collisions");
        ASSERT_EQ(libre.code, 0) << libre.erreurs;
        std::smatch m;
        const std::regex approche("\ndistance minimale : (\\S+) mm : (.+), ligne (\\d+), pas (\\d+)\nfin : ");
        ASSERT_TRUE(std::regex_search(libre.sortie, m, approche)) << libre.sortie;
        const std::string distance = m[1], paire = m[2];
        const int ligne = std::stoi(m[3]), pas = std::stoi(m[4]);
        EXPECT_GT(ConvertirStrict(distance), 1e-6);
        EXPECT_NE(libre.sortie.find("ligne " + std::to_string(ligne) + " : MOVE"), std::string::npos);

        const std::string marge = TexteNombre(ConvertirStrict(distance) + 0.5);
        const auto serre = LancerBatch(options + " --collisions --marge " + marge);
        if (serre.sortie.find("Collision ignorée : " + paire + " (en contact à la position de base)") !=
            std::string::npos) {
            continue;
        }
        EXPECT_EQ(serre.code, 3) << serre.erreurs;
        const std::regex arret("\ncollision : ligne (\\d+), pas (\\d+) : (.+)\n");
        ASSERT_TRUE(std::regex_search(serre.sortie, m, arret)) << serre.sortie;
        EXPECT_LE(std::make_pair(std::stoi(m[1]), std::stoi(m[2])), std::make_pair(ligne, pas));
        EXPECT_NE(serre.sortie.find("(distance de sécurité " + marge + " mm)  (voyant rouge)\n"), std::string::npos);
    }
}

// The line itself, written by the console from a closest approach set here:
// the program's number text in full, only with the control on and a measure.
TEST(Batch, ClosestApproachLineBeforeTheEnd) {
    Etat etat = essai::EtatExemple("Bras6.dat");
    const struct {
        bool actif;
        double distance;
        std::string debut;
    } cas[] = {
        {true, 14.123456789012,
         "distance minimale : 14.123456789012 mm : Socle / Bride et pointeur, ligne 7, pas 12\nfin : END\n"},
        {true, 1e-7, "distance minimale : 1E-07 mm : Socle / Bride et pointeur, ligne 7, pas 12\nfin : END\n"},
        {true, HUGE_VAL, "fin : END\n"},
        {false, 14.2, "fin : END\n"},
    };
    for (const auto& c : cas) {
        etat.collisions.actif = c.actif;
        etat.collisions.approche = {c.distance, {0, 6}, 7, 12};
        char* tampon = nullptr;
        std::size_t taille = 0;
        std::FILE* flux = ::open_memstream(&tampon, &taille);
        ASSERT_NE(flux, nullptr);
        ExecutionConsole(
            etat, [] { return std::optional<std::string>(); }, {}, nullptr, flux)
            .EcrireFin(FinExecution::InstructionEnd);
        std::fclose(flux);
        const std::string sortie(tampon, taille);
        std::free(tampon);
        EXPECT_EQ(sortie.substr(0, c.debut.size()), c.debut);
    }
}

// A move of the wrist alone at the slowest speed is a single step: the
// contact inside it stops the program all the same, at the pose of contact,
// and the report line, the final pose and the CSV's last row all give it.
TEST(Batch, ASingleStepMoveStopsAtTheContactItHolds) {
    DossierTemporaire d;
    const std::string programme = d.Ecrire("poignet.v+",
                                           "MOVEJ(2.49,-37.939,62.111,55.198,117.829,-286.321)\r\n"
                                           "MOVEJ(2.49,-37.939,62.111,-9.085,76.585,245.201)\r\nEND\r\n");
    const auto s =
        LancerBatch(Exemple("Bras6.dat", programme) + " --collisions --vitesse 1 --csv " + d.Chemin("t.csv"));
    EXPECT_EQ(s.code, 3) << s.sortie;
    std::smatch m;
    const std::regex rapport(
        "\ncollision : ligne 2, pas 1 : (.+) / (.+)\ndistance minimale : [^\n]+\nfin : collision\n  axes : ([^\n]+)\n");
    ASSERT_TRUE(std::regex_search(s.sortie, m, rapport)) << s.sortie;
    std::vector<double> finale;
    for (const std::string& v : Couper(m[3], ' ')) finale.push_back(ConvertirStrict(v));
    const std::vector<std::string> lignes = Couper(d.Lire("t.csv"), '\n');
    ASSERT_GE(lignes.size(), 3u);
    std::vector<double> rang;
    for (const std::string& v : Couper(lignes[lignes.size() - 2], ',')) rang.push_back(ConvertirStrict(v));
    ASSERT_GE(rang.size(), 8u);
    EXPECT_EQ(rang[0], 2);
    EXPECT_EQ(rang[1], 1);
    EXPECT_EQ(std::vector<double>(rang.begin() + 2, rang.begin() + 8), finale);
    EXPECT_LE(DistancePaire("Bras6.dat", m[1], m[2], finale), kToleranceContact + kLectureCsv);
    // Short of the target: the wrist's axis 4 stopped between its two ends.
    EXPECT_GT(finale[3], -9.085);
    EXPECT_LT(finale[3], 55.198);
}

// The program run in the window's way: the robot loaded with its meshes, the
// control on, the workpiece put down by "&Charger Piece".
Etat EtatFenetreAvecPiece(const std::string& robot, const std::string& piece, const std::string& programme) {
    Etat etat;
    etat.DossierProgramme = TARVEL_DONNEES;
    etat.collisions.actif = true;
    IhmEnregistreur ihm;
    EXPECT_TRUE(ChargerRobot(etat.DossierRobots() + robot, etat, ihm, {}));
    etat.repereOutil = CalculRepereOutil(etat.robot);
    NouvellePiece(etat, etat.DossierProgramme + "/Pieces/" + piece, ihm);
    essai::SourceTexte source(programme);
    EXPECT_EQ(ExecuterProgramme(etat, ihm, source), FinExecution::Collision);
    return etat;
}

// With --piece and --collisions the arm lowered onto the block stops where
// the window stops it, against the same object; the workpiece's reading is
// in the log. Without the control the block is in the way but nothing checks
// it, and without the workpiece nothing is there.
TEST(Batch, AWorkpieceNamedIsCheckedAsInTheWindow) {
    const std::string donnees = TARVEL_DONNEES;
    const std::string texte =
        "MOVEJ(0,0,0,0,0,0)\r\nMOVEA(500,-250,200,0,90,0)\r\nMOVEA(500,-250,40,0,90,0)\r\nEND\r\n";
    const Etat fenetre = EtatFenetreAvecPiece("Bras6.dat", "Bloc_40x30x60.stl", texte);
    std::string axes;
    for (double v : essai::Axes(fenetre)) {
        axes += ' ';
        axes += TexteNombre(v);
    }
    const std::string collision = "\ncollision : ligne 3, pas " + std::to_string(fenetre.collisions.pasCollision) +
                                  " : " + NomsPaire(fenetre, fenetre.collisions.paireCollision) + "\n";
    ASSERT_NE(NomsPaire(fenetre, fenetre.collisions.paireCollision).find("Pièce"), std::string::npos);
    DossierTemporaire d;
    const std::string programme = Exemple("Bras6.dat", d.Ecrire("p.v+", texte));
    const struct {
        std::string options;
        int code;
        bool piece;
    } cas[] = {
        {" --collisions --piece Bloc_40x30x60.stl", 3, true},
        {" --collisions --piece " + donnees + "/Pieces/Bloc_40x30x60.stl", 3, true},
        {" --piece Bloc_40x30x60.stl", 0, true},
        {" --collisions", 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.options);
        const auto s = LancerBatch(programme + c.options);
        EXPECT_EQ(s.code, c.code) << s.erreurs;
        EXPECT_EQ(s.sortie.find(collision) != std::string::npos, c.code == 3) << s.sortie;
        if (c.code == 3) {
            EXPECT_NE(s.sortie.find("fin : collision\n  axes :" + axes + "\n"), std::string::npos);
        }
        const std::string lecture = "\njournal :\n  CHARGEMENT DE Bloc_40x30x60.stl\n  Maillage de 140 Facettes\n";
        EXPECT_EQ(s.sortie.find(lecture) != std::string::npos, c.piece) << s.sortie;
    }
}

// One facet, as ASCII STL: the mesh of the cells below.
const char* const kTriangle =
    "solid t\nfacet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 0 1 0\nvertex 0 0 1\n"
    "endloop\nendfacet\nendsolid t\n";

// --cellule sets the cell up, each object's facets in the log, with or
// without the control; the cell the settings file remembers for the robot is
// never read by the batch runner.
TEST(Batch, ACellIsLoadedOnlyWhenNamed) {
    DossierTemporaire d;
    std::filesystem::copy(TARVEL_DONNEES, d.Racine(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(d.Chemin("Cellules"));
    d.Ecrire("Cellules/t.stl", kTriangle);
    const std::string cellule =
        d.Ecrire("Cellules/c.cel", "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nNom=Table\r\nFichier=t.stl\r\n");
    EcrireProfil("Robot1", "Cellule", "Cellules/c.cel", d.Chemin("Tarvel.ini"));
    const std::string programme = "--dossier " + d.Racine().string() + " " + d.Ecrire("p.v+", "MOVEJ(10)\r\n");
    const struct {
        std::string options;
        bool chargee;
    } cas[] = {
        {" --cellule c.cel", true},
        {" --cellule " + cellule, true},
        {" --collisions --cellule c.cel", true},
        {"", false},
        {" --collisions", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.options);
        const auto s = LancerBatch(programme + c.options);
        EXPECT_EQ(s.code, 0) << s.erreurs;
        EXPECT_EQ(s.sortie.find("\n  Objet Table : 1 facettes\n") != std::string::npos, c.chargee) << s.sortie;
        EXPECT_EQ(s.sortie.find("Cellule"), std::string::npos) << s.sortie;
    }
}

TEST(Batch, ExitStatusesAndMessages) {
    DossierTemporaire d;
    const std::string donnees = TARVEL_DONNEES;
    const std::string refus = d.Ecrire("refus.v+", "MOVEJ(10)\r\nMOVEJ(0,200)\r\nMOVEJ(5)");
    const std::string loin = d.Ecrire("loin.v+", "MOVEA(5000,0,0,0,0,0)");
    const std::string bon = d.Ecrire("bon.v+", "MOVEJ(10)");
    std::filesystem::create_directory(d.Chemin("vide"));
    const std::string coupee = d.Ecrire("coupee.stl", "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\n");
    d.Ecrire("t.stl", kTriangle);
    const std::string cellule = d.Ecrire("c.cel", "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nFichier=t.stl\r\n");
    const std::string celluleRefusee =
        d.Ecrire("refusee.cel", "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nFichier=t.stl\r\nX=1,5\r\n");
    const std::string celluleSansMaillage =
        d.Ecrire("sans.cel", "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nFichier=absent.stl\r\n");
    const struct {
        std::string arguments;
        int code;
        std::string erreur;
    } cas[] = {
        {"", 64, "tarvel-batch : aucun fichier programme (tarvel-batch --help)\n"},
        {"a.v+ b.v+", 64, "tarvel-batch : un seul fichier programme à la fois (tarvel-batch --help)\n"},
        {"--vitesse 0 " + bon, 64,
         "tarvel-batch : --vitesse attend un entier de 1 à 100, pas « 0 » (tarvel-batch --help)\n"},
        {"--vite " + bon, 64, "tarvel-batch : option inconnue : --vite (tarvel-batch --help)\n"},
        {bon + " --csv", 64, "tarvel-batch : --csv attend une valeur (tarvel-batch --help)\n"},
        {"--marge -1 " + bon, 64,
         "tarvel-batch : --marge attend une distance en mm, positive ou nulle, pas « -1 » (tarvel-batch --help)\n"},
        {"--marge=2,5 " + bon, 64,
         "tarvel-batch : --marge attend une distance en mm, positive ou nulle, pas « 2,5 » (tarvel-batch --help)\n"},
        {Exemple("Bras6.dat", bon) + " --marge 2.5", 0, ""},
        {d.Chemin("absent.v+"), 66,
         "tarvel-batch : Lecture impossible de " + d.Chemin("absent.v+") + " : No such file or directory\n"},
        {"--dossier " + d.Chemin("vide") + " " + bon, 66,
         "tarvel-batch : fichier de réglages introuvable : " + d.Chemin("vide") + "/Tarvel.ini\n"},
        {"--robot " + d.Chemin("absent.dat") + " " + bon, 66,
         "tarvel-batch : fichier robot introuvable : " + d.Chemin("absent.dat") + "\n"},
        {"--dossier " + donnees + " --robot Bras6.dat " + bon, 0, ""},
        {"--dossier " + donnees + " --robot absent.dat " + bon, 66,
         "tarvel-batch : fichier robot introuvable : absent.dat, ni dans " + donnees + "/Robot_def/\n"},
        {Exemple("Bras6.dat", refus), 2, "tarvel-batch : mouvement refusé à la ligne 2\n"},
        {Exemple("Bras6.dat", loin), 2, "tarvel-batch : point inaccessible à la ligne 1\n"},
        {Exemple("Bras6.dat", donnees + "/Programmes/Bras6_collision.v+") + " --collisions", 3,
         "tarvel-batch : collision à la ligne 6\n"},
        {Exemple("Bras6.dat", bon) + " --csv " + d.Chemin("absent/t.csv"), 73, ""},
        {bon + " --piece", 64, "tarvel-batch : --piece attend une valeur (tarvel-batch --help)\n"},
        {Exemple("Bras6.dat", bon) + " --piece absent.stl", 66,
         "tarvel-batch : fichier pièce introuvable : absent.stl, ni dans " + donnees + "/Pieces/\n"},
        {Exemple("Bras6.dat", bon) + " --collisions --piece " + d.Chemin("absent.stl"), 66,
         "tarvel-batch : fichier pièce introuvable : " + d.Chemin("absent.stl") + "\n"},
        {Exemple("Bras6.dat", bon) + " --piece " + d.Chemin("vide"), 66,
         "tarvel-batch : fichier pièce illisible : " + d.Chemin("vide") + "\n"},
        {Exemple("Bras6.dat", bon) + " --collisions --piece " + coupee, 66,
         "tarvel-batch : fichier pièce illisible : " + coupee + " (Error #62 : Lecture après la fin du fichier)\n"},
        {Exemple("Bras6.dat", bon) + " --piece " + bon, 66,
         "tarvel-batch : fichier pièce sans facette : " + bon + "\n"},
        {Exemple("Bras6.dat", bon) + " --piece Bloc_40x30x60.stl", 0, ""},
        {bon + " --cellule", 64, "tarvel-batch : --cellule attend une valeur (tarvel-batch --help)\n"},
        {Exemple("Bras6.dat", bon) + " --cellule absente.cel", 66,
         "tarvel-batch : fichier cellule introuvable : absente.cel, ni dans " + donnees + "/Cellules/\n"},
        {Exemple("Bras6.dat", bon) + " --collisions --cellule " + d.Chemin("absente.cel"), 66,
         "tarvel-batch : fichier cellule introuvable : " + d.Chemin("absente.cel") + "\n"},
        {Exemple("Bras6.dat", bon) + " --cellule " + d.Chemin("vide"), 66,
         "tarvel-batch : fichier cellule illisible : " + d.Chemin("vide") + "\n"},
        {Exemple("Bras6.dat", bon) + " --cellule " + celluleRefusee, 66,
         "tarvel-batch : Cellule refusée : " + celluleRefusee +
             " : [Objet1] X : Type incompatible : \"1,5\" n'est pas un nombre\n"},
        {Exemple("Bras6.dat", bon) + " --collisions --cellule " + celluleSansMaillage, 66,
         "tarvel-batch : Cellule refusée : " + celluleSansMaillage + " : [Objet1] Fichier : " + d.Chemin("absent.stl") +
             " : fichier introuvable\n"},
        {Exemple("Bras6.dat", bon) + " --cellule " + cellule, 0, ""},
        {"--help", 0, ""},
    };
    for (const auto& c : cas) {
        const auto s = LancerBatch(c.arguments);
        EXPECT_EQ(s.code, c.code) << c.arguments;
        if (!c.erreur.empty()) {
            EXPECT_EQ(s.erreurs, c.erreur);
        }
        // A file that does not read stops everything before the first line.
        if (c.code == 66) {
            EXPECT_EQ(s.sortie, "") << c.arguments;
        }
    }
    EXPECT_EQ(LancerBatch("--help").sortie.rfind("Usage : tarvel-batch", 0), 0u);
    // A bare robot name is the file of the folder's Robot_def/.
    EXPECT_EQ(LancerBatch("--dossier " + donnees + " --robot Bras6.dat " + refus).sortie,
              LancerBatch(Exemple("Bras6.dat", refus)).sortie);
    EXPECT_NE(LancerBatch(Exemple("Bras6.dat", refus))
                  .sortie.find("journal :\n  Axe 2 hors Limites  !!!!!  (voyant rouge)\n"),
              std::string::npos);
}

// Each sample robot in its sample cell, as a user runs them: the demo ends
// cleanly, the cell program stops on the object it runs into, named in the
// report.
TEST(Batch, EachSampleCellProgramStopsOnItsCell) {
    const std::string donnees = TARVEL_DONNEES;
    const struct {
        const char* robot;
        const char* collision;
    } cas[] = {{"Bras6", "Bride et pointeur / Panneau"},
               {"Scara4", "Mors droit / Nid de prise"},
               {"Palettiseur", "Plateau ventouses / Butée"},
               {"BrasRail7", "Broche / Cadre"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.robot);
        const std::string robot = std::string(c.robot) + ".dat",
                          options = " --collisions --cellule " + std::string(c.robot) + ".cel";
        const auto demo = LancerBatch(Exemple(robot, donnees + "/Programmes/" + c.robot + "_demo.v+") + options);
        EXPECT_EQ(demo.code, 0) << demo.erreurs;
        const auto cellule = LancerBatch(Exemple(robot, donnees + "/Programmes/" + c.robot + "_cellule.v+") + options);
        EXPECT_EQ(cellule.code, 3);
        // Under the sanitizers the leak report's list of suppressions may follow.
        EXPECT_EQ(cellule.erreurs.rfind("tarvel-batch : collision à la ligne 6\n", 0), 0u) << cellule.erreurs;
        EXPECT_NE(cellule.sortie.find("Collision : " + std::string(c.collision)), std::string::npos);
    }
}

}  // namespace
}  // namespace tarvel
