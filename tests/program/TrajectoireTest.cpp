// The tool's path recorded by runs and checks for the view.
#include <gtest/gtest.h>

#include "ExecutionEssai.h"
#include "session/motion/DeplacerAxes.h"
#include "session/program/Verification.h"

namespace tarvel {
namespace {

using essai::Axes;
using essai::Egal;
using essai::EtatExemple;
using essai::SourceTexte;

// Checks that runs and checks record the tool's path, one point per step in trajectoire.pas and
// one mark per ended move line in trajectoire.fins, each compared with the tool point computed
// afresh from the pose. PointOutil works on a copy of the robot, so it can read a const state.
// SourceFins collects the expected marks as lines end. Each run uses an IhmEnregistreur whose
// events set Reprise, so a PAUSE continues at once. The last test drives SuiteBornee alone and
// checks how it thins past kPointsMax.
Vecteur PointOutil(const Etat& etat) {
    Robot robot = etat.robot;
    return CalculRepereOutil(robot).Pt;
}

// Notes the tool point, computed afresh, after each move line that ended.
class SourceFins : public SourceTexte {
public:
    using SourceTexte::SourceTexte;
    void LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) override {
        // A mark is due only when the line fixed a target and the move reached it, start and
        // target then being equal; a comment, a PAUSE or a refused move adds none.
        if (compte.cibleFixee && etat.PositionDepart == etat.PositionCible) fins.push_back(PointOutil(etat));
    }
    std::vector<Vecteur> fins;
};

// Sizes must match first, or the indexed loop below would read past the shorter list.
void ExpectMemesPoints(const std::vector<Vecteur>& vus, const std::vector<Vecteur>& attendus) {
    ASSERT_EQ(vus.size(), attendus.size());
    for (std::size_t i = 0; i < vus.size(); ++i) EXPECT_TRUE(Egal(vus[i], attendus[i])) << "point " << i;
}

// The last line is refused: it neither moves nor marks an end.
constexpr const char* kProgramme = "MOVEJ(10)\r\n' note\r\nMOVEJ(10,20,-15,0,30,0)\r\nPAUSE\r\nMOVEJ(0)\r\nMOVEJ(5000)";

// kProgramme has three move lines that end, MOVEJ(10), the six-value MOVEJ and MOVEJ(0);
// MOVEJ(5000) is refused and ends the run.
TEST(Trajectoire, RunRecordsEveryStepAndEachLineEnd) {
    Etat etat = EtatExemple("Bras6.dat");
    const Vecteur depart = PointOutil(etat);
    IhmEnregistreur ihm;
    ihm.evenements = [&etat] { etat.Reprise = true; };
    SourceFins source(kProgramme);
    EXPECT_EQ(ExecuterProgramme(etat, ihm, source), FinExecution::MouvementRefuse);

    const Trajectoire& t = etat.trajectoire;
    EXPECT_FALSE(t.enregistrement);
    // The path holds the start point plus one point per image the run showed.
    ASSERT_EQ(t.pas.Points().size(), static_cast<std::size_t>(1 + ihm.images));
    EXPECT_TRUE(Egal(t.pas.Points().front(), depart));
    EXPECT_TRUE(Egal(t.pas.Dernier(), PointOutil(etat)));
    ASSERT_EQ(source.fins.size(), 3u);
    ExpectMemesPoints(t.fins.Points(), source.fins);
    // Each mark lies on the path: the last step of its move.
    for (const Vecteur& fin : t.fins.Points()) {
        bool surLeChemin = false;
        // Marks are compared with every step point, since a mark gives no index into the path.
        for (const Vecteur& p : t.pas.Points()) surLeChemin = surLeChemin || Egal(p, fin);
        EXPECT_TRUE(surLeChemin);
    }

    // Jogging after the run leaves its path as it was.
    const std::size_t points = t.pas.Points().size();
    // Jog from the pose the run ended at, with axis 1 sent to 40, so the move is a real one.
    etat.PositionDepart = etat.PositionCible;
    etat.PositionCible[1] = 40;
    ASSERT_TRUE(DeplacerAxes(etat, ihm));
    EXPECT_EQ(t.pas.Points().size(), points);
    EXPECT_EQ(t.fins.Points().size(), 3u);
}

// The second run must start its path at the pose the first one left, keeping none of the first
// run's points or marks.
TEST(Trajectoire, NextRunClearsThePath) {
    Etat etat = EtatExemple("Bras6.dat");
    IhmEnregistreur ihm;
    ihm.evenements = [&etat] { etat.Reprise = true; };
    SourceTexte premier(kProgramme);
    ExecuterProgramme(etat, ihm, premier);
    const Vecteur depart = PointOutil(etat);
    const int imagesAvant = ihm.images;
    SourceFins second("MOVEJ(-20,10)");
    EXPECT_EQ(ExecuterProgramme(etat, ihm, second), FinExecution::FinDuTexte);
    // Only the images shown since the second run began count, plus its own start point.
    EXPECT_EQ(etat.trajectoire.pas.Points().size(), static_cast<std::size_t>(1 + ihm.images - imagesAvant));
    EXPECT_TRUE(Egal(etat.trajectoire.pas.Points().front(), depart));
    ExpectMemesPoints(etat.trajectoire.fins.Points(), second.fins);
}

// The check works on a const state while a copy is run for real, so both start from the same pose.
TEST(Trajectoire, CheckRecordsThePathWithoutMoving) {
    const Etat etat = EtatExemple("Bras6.dat");
    Etat run = etat;
    IhmEnregistreur ihm;
    ihm.evenements = [&run] { run.Reprise = true; };
    SourceTexte texteRun(kProgramme);
    ExecuterProgramme(run, ihm, texteRun);

    SourceTexte texte(kProgramme);
    const BilanVerification bilan = VerifierProgramme(etat, ConfigurationBras{}, texte);
    // 5 is the zero-based index of MOVEJ(5000), the sixth line of kProgramme.
    EXPECT_EQ(bilan.ligneEnEchec, 5);
    EXPECT_EQ(Axes(etat), Axes(EtatExemple("Bras6.dat")));
    // The check leaves the caller's path empty and hands its path back in the result, point for
    // point the same as the run's.
    EXPECT_TRUE(etat.trajectoire.pas.Vide());
    EXPECT_FALSE(bilan.trajectoire.enregistrement);
    EXPECT_EQ(bilan.trajectoire.fins.Points().size(), 3u);
    EXPECT_GT(bilan.trajectoire.pas.Points().size(), bilan.trajectoire.fins.Points().size());
    ExpectMemesPoints(bilan.trajectoire.pas.Points(), run.trajectoire.pas.Points());
    ExpectMemesPoints(bilan.trajectoire.fins.Points(), run.trajectoire.fins.Points());
}

// Past the cap the list thins out evenly and still spans the whole path.
TEST(Trajectoire, LongPathsStayBoundedAndEven) {
    constexpr std::size_t kMax = SuiteBornee::kPointsMax;
    // Lengths below, at, just past, about twice and seven times the cap, so both the kept and the
    // thinned cases are covered.
    for (std::size_t n : {std::size_t{1}, std::size_t{10}, kMax, kMax + 1, 2 * kMax + 3, 7 * kMax}) {
        SuiteBornee s;
        for (int tour = 0; tour < 2; ++tour) {  // refilled after a clear alike
            s.Vider();
            for (std::size_t i = 0; i < n; ++i) s.Ajouter({static_cast<double>(i), 0, 0});
            const std::vector<Vecteur>& p = s.Points();
            ASSERT_FALSE(p.empty());
            EXPECT_LE(p.size(), kMax) << n;
            EXPECT_EQ(p.front().x, 0);
            // With a single point the gap defaults to 1, so the checks below still hold: p[0] is 0
            // and 0 + 1 > 0.
            const double ecart = p.size() > 1 ? p[1].x - p[0].x : 1;
            if (n <= kMax) {
                EXPECT_EQ(p.size(), n);
            }
            for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].x, ecart * static_cast<double>(i)) << n;
            // The last kept point lies less than one gap short of n - 1; for n = 10 under the cap,
            // 9 + 1 > 9.
            EXPECT_GT(p.back().x + ecart, static_cast<double>(n - 1)) << n;
            // Dernier gives the last point added even when thinning dropped it from Points.
            EXPECT_EQ(s.Dernier().x, static_cast<double>(n - 1));
        }
    }
}

}  // namespace
}  // namespace tarvel
