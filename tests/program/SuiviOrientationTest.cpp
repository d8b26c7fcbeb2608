// Entries 4 to 6 of the six-axis arm's Cartesian lines from line to line: a
// direction or angles, kept the way they were given, filled the line's own
// way when it gives some of them only; a joint line that writes them leaves
// raw values.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "session/program/LigneProgramme.h"
#include "session/program/SuiviOrientation.h"

namespace tarvel {
namespace {

OrientationCible Derniere(const std::vector<const char*>& lignes) {
    ArgumentsLigne arguments{};
    SuiviOrientation suivi;
    OrientationCible o;
    for (const char* ligne : lignes) {
        const LigneDecodee d = DecoderLigne(ligne, arguments);
        if (d.code == MOVEJ || d.code == MOVESJ) {
            suivi.AutreLigne(d.nbArguments);
        } else {
            o = suivi.Cartesienne(d.code == MOVEV || d.code == MOVESV, d.nbArguments, arguments);
        }
    }
    return o;
}

TEST(SuiviOrientation, OmittedEntriesComeFromTheOrientationKept) {
    const struct {
        std::vector<const char*> lignes;
        OrientationCible attendue;
    } cas[] = {
        {{"MOVEA(1,2,3)"}, {0, 0, 0, false}},
        {{"MOVEV(1,2,3)"}, {0, 0, 0, true}},
        {{"MOVEV(1,2,3,0,1,0)", "MOVEA(4,5,6)"}, {0, 1, 0, true}},
        {{"MOVEA(1,2,3,10,20,30)", "MOVESV(4,5,6)"}, {10, 20, 30, false}},
        {{"MOVEA(1,2,3,10,20,30)", "MOVEV(4,5,6)", "MOVEA(1,2,3,5)"}, {5, 20, 30, false}},
        {{"MOVEV(1,2,3,0,1,0)", "MOVEA(1,2,3,15)"}, {15, 0, 90, false}},
        {{"MOVEV(1,2,3,0,0,-2)", "MOVESA(1,2,3,15,)"}, {15, 0, 0, false}},
        {{"MOVEA(1,2,3,0,0,90)", "MOVEV(1,2,3,2)"}, {2, 1, 0, true}},
        {{"MOVEA(1,2,3,0,-90,0)", "MOVEV(1,2,3,0,5)"}, {0, 5, 1, true}},
        {{"MOVEV(1,2,3,0,1,0)", "MOVEJ(1,2)", "MOVEA(1,2,3)"}, {0, 1, 0, true}},
        {{"MOVEV(1,2,3,0,1,0)", "MOVEJ(1,2,3,4)", "MOVEA(1,2,3)"}, {4, 1, 0, false}},
        {{"MOVEA(1,2,3,7,8,9)", "MOVESJ(1,2,3,4,5,6)", "MOVEV(1,2,3)"}, {4, 5, 6, true}},
    };
    for (const auto& c : cas) {
        std::string texte;
        for (const char* l : c.lignes) texte += std::string(l) + " ";
        SCOPED_TRACE(texte);
        const OrientationCible o = Derniere(c.lignes);
        EXPECT_NEAR(o.A, c.attendue.A, 1e-12);
        EXPECT_NEAR(o.B, c.attendue.B, 1e-12);
        EXPECT_NEAR(o.C, c.attendue.C, 1e-12);
        EXPECT_EQ(o.direction, c.attendue.direction);
    }
}

}  // namespace
}  // namespace tarvel
