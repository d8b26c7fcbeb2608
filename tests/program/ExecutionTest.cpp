// The runner on the sample robots, with the recorder as its window.
#include <gtest/gtest.h>
#include <memory>
#include <regex>

#include "DossierTemporaire.h"
#include "ExecutionEssai.h"
#include "base/Ini.h"

namespace tarvel {
namespace {

using essai::Axes;
using essai::Egal;
using essai::EtatExemple;
using essai::Passe;
using essai::SourceTexte;

// Colour values painted on a line, compared as packed integers. They match what DecoderLigne
// returns for MOVEJ, MOVEA, PAUSE, END and an unknown keyword, and -1 in these tests marks a line
// never painted.
constexpr int32_t kBleu = 16711680, kOrange = 33023, kPause = 1671168, kEnd = 250, kRouge = 255;

TEST(Execution, PaintsAndRunsInstructionLinesOnly) {
    Passe r("Bras6.dat");
    // Six lines end with CR LF, LF or a lone CR. The comment and the blank line stay unpainted.
    // XYZ is painted as unknown but neither stops the run nor logs anything. MOVEJ(30) leaves axis
    // 1 at 30, and the other axes keep the 0 from the first MOVEJ.
    EXPECT_EQ(r.Executer("' titre\r\n\r\n  \tMOVEJ(10,0,0,0,0,0)\r\nXYZ\nMOVEJ(20)\rMOVEJ(30)"),
              FinExecution::FinDuTexte);
    EXPECT_EQ(r.source->couleurs, (std::vector<int32_t>{-1, -1, kBleu, kRouge, kBleu, kBleu}));
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{30, 0, 0, 0, 0, 0}));
    // Once the last move ends, the start position equals the target.
    EXPECT_EQ(r.etat.PositionDepart, r.etat.PositionCible);
    EXPECT_TRUE(r.Journal().empty());
}

TEST(Execution, CommentsAndEmptyLinesMoveNothing) {
    for (const char* texte : {"", "' un\r\n\r\n   \r\n'MOVEJ(1,2,3)\r\n"}) {
        Passe r("Bras6.dat");
        EXPECT_EQ(r.Executer(texte), FinExecution::FinDuTexte);
        // Neither the empty text nor a text made only of comments and blank lines draws an image
        // or paints a line.
        EXPECT_EQ(r.ihm.images, 0);
        for (int32_t c : r.source->couleurs) EXPECT_EQ(c, -1);
    }
}

TEST(Execution, EndStopsAndLeavesLaterLinesUnpainted) {
    Passe r("Bras6.dat");
    r.etat.Arret = true;  // a request left from an earlier run is cleared
    // SUSPEND decodes as END, so the run ends on it with InstructionEnd, and the third line is
    // never painted or run.
    EXPECT_EQ(r.Executer("MOVEJ(10)\r\nSUSPEND\r\nMOVEJ(20)"), FinExecution::InstructionEnd);
    EXPECT_EQ(r.source->couleurs, (std::vector<int32_t>{kBleu, kEnd, -1}));
    EXPECT_EQ(Axes(r.etat)[0], 10);
}

TEST(Execution, FirstMovejSetsOmittedAxesToZeroAndLaterOnesKeepArguments) {
    Passe r("Bras6.dat");
    // Elements 1 to 6 hold 5 before the run, yet the first MOVEJ of a run sets the axes it omits
    // to 0 instead of keeping them.
    for (std::size_t k = 1; k <= 6; ++k) r.etat.robot.Elements[k].Valeur = 5;
    r.Executer("MOVEJ(10,20)");
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{10, 20, 0, 0, 0, 0}));
    // Within one run, MOVEJ(10,20) keeps axes 3 to 6 from the line before. The unclosed
    // MOVEJ(30,40,50 keeps the arguments already held, so the axes end at 10, 20, 3, 4, 5, 6.
    r.Executer("MOVEJ(1,2,3,4,5,6)\r\nMOVEJ(10,20)\r\nMOVEJ(30,40,50");
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{10, 20, 3, 4, 5, 6}));
}

TEST(Execution, AxisCountComesFromTheFileOnDiskAtEachRun) {
    DossierTemporaire dossier;
    Passe r("Bras6.dat");
    r.etat.FichierRobot = dossier.Chemin("Bras6.dat");
    // The copy lets NB_axe be rewritten without touching the sample data. ASSERT_NE stops the test
    // if the profile write returns 0.
    std::filesystem::copy_file(std::string(TARVEL_DONNEES) + "/Robot_def/Bras6.dat", r.etat.FichierRobot);
    ASSERT_NE(EcrireProfil("Robot", "NB_axe", "4", r.etat.FichierRobot), 0);
    r.etat.PositionCible[5] = 7;
    r.etat.PositionCible[6] = 8;
    // With NB_axe at 4, only the line's first four values are used. Axes 5 and 6 take 7 and 8 from
    // PositionCible, not the line's 5 and 6.
    r.Executer("MOVEJ(1,2,3,4,5,6)");
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{1, 2, 3, 4, 7, 8}));
}

TEST(Execution, SeventhAxisOnlyFromALineThatGivesIt) {
    Passe r("BrasRail7.dat");
    // The line with eight arguments sets the seventh axis to 7, and its eighth value is dropped.
    r.Executer("MOVEJ(600,0,10,0,0,0,15)\r\nMOVEJ(700,0,0,0,0,0)\r\nMOVEJ(1,2,3,4,5,6,7,8)");
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    // In a fresh run, the six-argument second line leaves the seventh axis at the 15 the first
    // line gave.
    r.Executer("MOVEJ(600,0,10,0,0,0,15)\r\nMOVEJ(700,0,0,0,0,0)");
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{700, 0, 0, 0, 0, 0, 15}));
}

TEST(Execution, RefusedMoveEndsTheRunAtOnce) {
    Passe r("Bras6.dat");
    // The second line asks 200 for axis 2, past its limit. It is painted, then refused before any
    // motion, so the axes stay at the first line's 10 and the third line stays at -1.
    EXPECT_EQ(r.Executer("MOVEJ(10)\r\nMOVEJ(10,200,0,0,0,0)\r\nMOVEJ(30)"), FinExecution::MouvementRefuse);
    EXPECT_EQ(r.source->couleurs, (std::vector<int32_t>{kBleu, kBleu, -1}));
    EXPECT_EQ(r.Journal(), (std::vector<std::string>{"Axe 2 hors Limites  !!!!!"}));
    // The refusal's log line carries the red light.
    EXPECT_EQ(r.ihm.lignes.back().voyant, VoyantRouge);
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{10, 0, 0, 0, 0, 0}));
}

TEST(Execution, UnreachablePointEndsTheRunAfterItsLine) {
    Passe r("Bras6.dat");
    // 5000 along X is out of reach. The line gets MOVEA's colour, the stop flag is left set, and
    // the position stays where the first line put it.
    const auto fin = r.Executer("MOVEJ(10)\r\nMOVEA(5000,0,0,0,0,0)\r\nMOVEJ(30)");
    EXPECT_EQ(fin, FinExecution::PointInaccessible);
    EXPECT_TRUE(r.etat.Arret);
    EXPECT_EQ(r.source->couleurs, (std::vector<int32_t>{kBleu, kOrange, -1}));
    EXPECT_EQ(r.Journal(), (std::vector<std::string>{" Attention point inaccessible"}));
    EXPECT_EQ(Axes(r.etat), (std::vector<double>{10, 0, 0, 0, 0, 0}));
}

TEST(Execution, KindWithoutSolverEndsTheRunWithAMessage) {
    Passe r("Bras6.dat");
    // Kind 5 has no inverse model, so the MOVEA fails before any image is drawn and ends with the
    // same value as an unreachable point.
    r.etat.robot.Type = 5;
    EXPECT_EQ(r.Executer("MOVEA(600,0,500,0,0,0)\r\nMOVEJ(30)"), FinExecution::PointInaccessible);
    EXPECT_EQ(r.Journal(), (std::vector<std::string>{"Aucun modèle inverse pour les robots de type 5"}));
    EXPECT_EQ(r.ihm.images, 0);
}

// Kind 4 reads a MOVEA's angles and a MOVEV's direction as kind 2 does (a
// MOVEV without them keeps the orientation the line before gave, whichever
// way it was written), and a point out of reach ends the run with the
// solvers' line.
TEST(Execution, KindFourRunsCartesianLinesAsTheSixAxisArm) {
    // s = sqrt(0.5), so (s, 0, -s) is the unit vector 45 degrees below X. The direction (1, 0, -1)
    // normalises to it, and the angles 0, 45, 0 are expected to give the same approach.
    const double s = std::sqrt(0.5);
    const struct {
        const char* texte;
        FinExecution fin;
        Vecteur point, approche;
        std::vector<std::string> journal;
    } cas[] = {
        {"MOVEA(600,100,500,0,45,0)", FinExecution::FinDuTexte, {600, 100, 500}, {s, 0, -s}, {}},
        {"MOVEV(600,0,500,1,0,-1)\r\nMOVEV(550,50,450)", FinExecution::FinDuTexte, {550, 50, 450}, {s, 0, -s}, {}},
        {"MOVEA(600,0,500,0,45,0)\r\nMOVEV(550,50,450)", FinExecution::FinDuTexte, {550, 50, 450}, {s, 0, -s}, {}},
        {"MOVESV(500,-100,600,0,1,0)", FinExecution::FinDuTexte, {500, -100, 600}, {0, 1, 0}, {}},
        {"MOVEA(5000,0,0,0,0,0)", FinExecution::PointInaccessible, {}, {}, {" Attention point inaccessible"}},
    };
    // Each case starts from a fresh Bras6 pass switched to kind 4.
    for (const auto& c : cas) {
        Passe r("Bras6.dat");
        r.etat.robot.Type = 4;
        EXPECT_EQ(r.Executer(c.texte), c.fin) << c.texte;
        EXPECT_EQ(r.Journal(), c.journal) << c.texte;
        // An unreachable point leaves no pose to check.
        if (c.fin != FinExecution::FinDuTexte) continue;
        // Bras6's tool point lies 100 ahead of its last frame (Pt = -100, 0, 0).
        const Vecteur pointe = AjouterMultiple(r.etat.repereOutil.Pt, r.etat.repereOutil.Vx, 100);
        EXPECT_TRUE(Egal(pointe, c.point, 1e-5)) << c.texte;
        EXPECT_TRUE(Egal(r.etat.repereOutil.Vx, c.approche, 1e-8)) << c.texte;
    }
}

// Entries 4 to 6 keep the direction vector a MOVEV gave, so the next MOVEV
// without them points the same way (read as angles, 0, 45, 0 would not).
TEST(Execution, MovevWithoutDirectionReusesTheLastDirection) {
    Passe r("Bras6.dat");
    // The second MOVEV gives only a point, so it reuses the direction (1, 0, -1) given by the
    // first.
    ASSERT_EQ(r.Executer("MOVEV(600,0,500,1,0,-1)\r\nMOVEV(600,100,400)"), FinExecution::FinDuTexte);
    const double s = std::sqrt(0.5);
    EXPECT_TRUE(Egal(r.etat.repereOutil.Vx, {s, 0, -s}));
    // The flange lies 100 behind the destination along the approach axis.
    EXPECT_TRUE(Egal(r.etat.repereOutil.Pt, {600 - 100 * s, 100, 400 + 100 * s}));
}

// Kind 3 solves a MOVEV with C = 0 whatever its sixth argument says.
TEST(Execution, Kind3MovevIgnoresC) {
    // Three separate passes on the kind 3 palletiser: MOVEV with C = 90, MOVEA with C = 0, and
    // MOVEA with C = 90.
    Passe v("Palettiseur.dat"), a("Palettiseur.dat"), c("Palettiseur.dat");
    v.Executer("MOVEV(1400,0,400,0,0,90)");
    a.Executer("MOVEA(1400,0,400,0,0,0)");
    c.Executer("MOVEA(1400,0,400,0,0,90)");
    EXPECT_EQ(Axes(v.etat), Axes(a.etat));
    // The MOVEA with C = 90 lands elsewhere, which shows that C is read for MOVEA and dropped only
    // for MOVEV.
    EXPECT_NE(Axes(c.etat), Axes(a.etat));
}

TEST(Execution, ConfigurationComesFromTheWindowAtEachLine) {
    Passe droite("Scara4.dat"), gauche("Scara4.dat");
    // The two passes differ only in the window's left configuration flag.
    gauche.ihm.configuration.positionGauche = true;
    droite.Executer("MOVEA(380,-180,100,0,0,0)");
    gauche.Executer("MOVEA(380,-180,100,0,0,0)");
    // Both passes reach the same tool point with a different second joint.
    EXPECT_NE(Axes(droite.etat)[1], Axes(gauche.etat)[1]);
    EXPECT_TRUE(Egal(droite.etat.repereOutil.Pt, gauche.etat.repereOutil.Pt));
}

TEST(Execution, PauseWaitsForTheContinueRequest) {
    Passe r("Bras6.dat");
    bool surbrillancePendantAttente = true;
    // evenements runs on each wait cycle while the PAUSE waits. It records whether the continue
    // highlight is on, and on the third cycle it answers with Reprise.
    r.ihm.evenements = [&] {
        surbrillancePendantAttente = surbrillancePendantAttente && r.ihm.surbrillanceReprise;
        if (r.ihm.attentes == 3) r.etat.Reprise = true;
    };
    EXPECT_EQ(r.Executer("MOVEJ(10)\r\nPAUSE\r\nMOVEJ(20)"), FinExecution::FinDuTexte);
    EXPECT_EQ(r.ihm.attentes, 3);
    EXPECT_TRUE(surbrillancePendantAttente);
    // After the PAUSE, both the highlight and Reprise are cleared, so a later PAUSE waits afresh.
    EXPECT_FALSE(r.ihm.surbrillanceReprise);
    EXPECT_FALSE(r.etat.Reprise);
    EXPECT_EQ(r.ihm.pointeurs, 1);
    // The PAUSE line keeps its own colour, and the third line then moves axis 1 to 20.
    EXPECT_EQ(r.source->couleurs, (std::vector<int32_t>{kBleu, kPause, kBleu}));
    EXPECT_EQ(r.Journal(), (std::vector<std::string>{"COMMANDE PAUSE", "APPUYEZ SUR LE BOUTON ENTREE (JAUNE)"}));
    EXPECT_EQ(Axes(r.etat)[0], 20);
}

TEST(Execution, StopDuringPauseEndsTheRun) {
    Passe r("Bras6.dat");
    // The stop is seen on the first wait, so the third line is never painted and axis 1 stays at
    // the first line's 10.
    r.ihm.evenements = [&] { r.etat.Arret = true; };
    EXPECT_EQ(r.Executer("MOVEJ(10)\r\nPAUSE\r\nMOVEJ(20)"), FinExecution::Arret);
    EXPECT_EQ(r.ihm.attentes, 1);
    EXPECT_FALSE(r.ihm.surbrillanceReprise);
    EXPECT_EQ(r.source->couleurs.back(), -1);
    EXPECT_EQ(Axes(r.etat)[0], 10);
}

// A continue asked while nothing waits is no answer to a later PAUSE.
TEST(Execution, ContinueRequestedBeforehandDoesNotCount) {
    Passe r("Bras6.dat");
    // Reprise set before the run does not release the PAUSE. The stop given on the first wait ends
    // the run before MOVEJ(20), leaving axis 1 at 0.
    r.etat.Reprise = true;
    r.ihm.evenements = [&] { r.etat.Arret = true; };
    EXPECT_EQ(r.Executer("PAUSE\r\nMOVEJ(20)"), FinExecution::Arret);
    EXPECT_EQ(r.ihm.attentes, 1);
    EXPECT_EQ(r.Journal(),
              (std::vector<std::string>{"COMMANDE PAUSE", "APPUYEZ SUR LE BOUTON ENTREE (JAUNE)", "Programme arrêté"}));
    EXPECT_EQ(Axes(r.etat)[0], 0);
}

// A stop asked while a move plays ends it at the step where it was seen.
TEST(Execution, StopDuringAMoveEndsItThere) {
    Passe r("Bras6.dat");
    // pendantMouvement is called once per step of a move. A stop set at the thirtieth step ends
    // the run there.
    r.ihm.pendantMouvement = [&] {
        if (r.ihm.passages == 30) r.etat.Arret = true;
    };
    EXPECT_EQ(r.Executer("MOVEJ(100)\r\nMOVEJ(0)"), FinExecution::Arret);
    EXPECT_EQ(r.ihm.passages, 30);
    EXPECT_NEAR(Axes(r.etat)[0], 60, 1e-9);  // 30 of the 50 steps towards 100
    // The axis display shows the value reached, and the second line is never painted.
    EXPECT_EQ(r.ihm.axes[1], "60");
    EXPECT_EQ(r.source->couleurs, (std::vector<int32_t>{kBleu, -1}));
    EXPECT_EQ(r.Journal(), (std::vector<std::string>{"Programme arrêté"}));
    // The green light goes out and the activity returns to Libre once the run stops.
    EXPECT_FALSE(r.ihm.voyants[VoyantVert]);
    EXPECT_EQ(r.etat.activite, Activite::Libre);
}

// The window knows what the run does: lines, the wait at a PAUSE, between
// steps; and a jog made during the wait is no part of the path.
TEST(Execution, ActivityFollowsTheRunAndJogsAtAPauseAreNotRecorded) {
    Passe r("Bras6.dat");
    std::size_t pointsAvantJog = 0, pointsApresJog = 0;
    int passagesPendantJog = -1;
    // At the PAUSE, the handler jogs axis 2 to 30 through DeplacerAxes. It notes the trajectory
    // size and step count around the jog, then answers with Reprise.
    r.ihm.evenements = [&] {
        EXPECT_EQ(r.etat.activite, Activite::Pause);
        pointsAvantJog = r.etat.trajectoire.pas.Points().size();
        const int passages = r.ihm.passages;
        // The start is set to the current target so that the jog moves from where the run stopped.
        r.etat.PositionDepart = r.etat.PositionCible;
        r.etat.PositionCible[2] = 30;
        EXPECT_TRUE(DeplacerAxes(r.etat, r.ihm));
        passagesPendantJog = r.ihm.passages - passages;
        pointsApresJog = r.etat.trajectoire.pas.Points().size();
        r.etat.Reprise = true;
    };
    EXPECT_EQ(r.Executer("MOVEJ(10)\r\nPAUSE\r\nMOVEJ(20,30)"), FinExecution::FinDuTexte);
    // Recorded activities: moving for the first line, the wait at PAUSE, moving again, then free
    // when the run ends.
    EXPECT_EQ(r.ihm.activites,
              (std::vector<Activite>{Activite::Mouvement, Activite::Pause, Activite::Mouvement, Activite::Libre}));
    EXPECT_EQ(passagesPendantJog, 0) << "a jog lets no event through";
    EXPECT_EQ(pointsApresJog, pointsAvantJog);
    // Only the run's third line adds points after the jog.
    EXPECT_GT(r.etat.trajectoire.pas.Points().size(), pointsApresJog);

    r.ihm.activites.clear();
    SourceTexte source("MOVEJ(1)\r\nMOVEJ(2)");
    {
        // One Pas() on a two-line text returns nullopt, since the run is not over, and leaves the
        // activity at EntrePas.
        Execution pas(r.etat, r.ihm, source);
        EXPECT_EQ(pas.Pas(), std::nullopt);
        EXPECT_EQ(r.etat.activite, Activite::EntrePas);
    }
    // The block ends the Execution's lifetime before this check, so the final Libre comes from its
    // end.
    EXPECT_EQ(r.ihm.activites, (std::vector<Activite>{Activite::Mouvement, Activite::EntrePas, Activite::Libre}));
}

// Outside a run a move is one piece: no event runs in the middle of a jog.
TEST(Execution, JogOutsideARunLetsNoEventThrough) {
    Passe r("Bras6.dat");
    // Axis 1 is jogged to 40 with no run under way.
    r.etat.PositionCible[1] = 40;
    EXPECT_TRUE(DeplacerAxes(r.etat, r.ihm));
    EXPECT_EQ(r.ihm.passages, 0);
    // Outside a run, the jog adds nothing to the recorded trajectory.
    EXPECT_TRUE(r.etat.trajectoire.pas.Vide());
}

TEST(SimulationFichier, ChecksThenLogsTheTimes) {
    Passe r("Bras6.dat");
    SourceTexte source("MOVEJ(10)");
    // The checks come in order: a robot must be loaded, then a program file must be named. Each
    // failure returns nullopt and logs a line without a light or an image.
    r.etat.RobotCharge = false;
    EXPECT_EQ(SimulationFichier(r.etat, r.ihm, source), std::nullopt);
    EXPECT_EQ(r.Journal(), (std::vector<std::string>{"Vous devez charger un Robot"}));
    r.etat.RobotCharge = true;
    EXPECT_EQ(SimulationFichier(r.etat, r.ihm, source), std::nullopt);
    EXPECT_EQ(r.Journal(), (std::vector<std::string>{"Vous devez ouvrir un fichier Iso"}));
    EXPECT_EQ(r.ihm.lignes.back().voyant, SansVoyant);
    EXPECT_EQ(r.ihm.images, 0);

    r.etat.FichierProgramme = "essai.v+";
    EXPECT_EQ(SimulationFichier(r.etat, r.ihm, source), FinExecution::FinDuTexte);
    const auto journal = r.Journal();
    ASSERT_EQ(journal.size(), 3u);
    // Each of the three lines carries hh:mm:ss, for the start, the end and their difference.
    const std::regex heure("temps (departs|fin|diff) ([0-9]{2}):([0-9]{2}):([0-9]{2})");
    std::smatch m[3];
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(std::regex_match(journal[i], m[i], heure)) << journal[i];
    EXPECT_EQ(m[0][1], "departs");
    EXPECT_EQ(m[1][1], "fin");
    EXPECT_EQ(m[2][1], "diff");
    auto secondes = [](const std::smatch& s) {
        return std::stoi(s[2]) * 3600 + std::stoi(s[3]) * 60 + std::stoi(s[4]);
    };
    // The difference is end minus start modulo 86400. A run from 23:59:59 to 00:00:00 gives 1, not
    // -86399.
    EXPECT_EQ(secondes(m[2]), (secondes(m[1]) - secondes(m[0]) + 86400) % 86400);
    // A one-line run takes at most one second.
    EXPECT_LE(secondes(m[2]), 1);
}

}  // namespace
}  // namespace tarvel
