#include <gtest/gtest.h>

#include "base/Journal.h"
#include "session/Ihm.h"

namespace tarvel {
namespace {

TEST(Journal, EmptiesWhenNextLineWouldStartAtOrBelowBottom) {
    Journal j;
    j.Dimensionner(25, 10);  // lines start at 0, 10, 20: the third is cut but printed
    j.Ecrire("a", SansVoyant);
    j.Ecrire("b", SansVoyant);
    j.Ecrire("c", SansVoyant);
    EXPECT_EQ(j.Lignes(), (std::vector<std::string>{"a", "b", "c"}));
    j.Ecrire("d", SansVoyant);
    EXPECT_EQ(j.Lignes(), std::vector<std::string>{"d"});
    EXPECT_EQ(j.CurrentY(), 10);
    j.Ecrire("", SansVoyant);  // an empty line still moves down
    EXPECT_EQ(j.CurrentY(), 20);
}

TEST(Journal, WrappedLineTakesItsRows) {
    Journal j;
    j.Dimensionner(45, 10);
    j.Ecrire("a", SansVoyant);
    j.Ecrire("une ligne sur trois rangées", SansVoyant, 3);
    EXPECT_EQ(j.CurrentY(), 40);
    j.Ecrire("b", SansVoyant);  // starts at 40, still inside
    EXPECT_EQ(j.Lignes().size(), 3u);
    j.Ecrire("c", SansVoyant);
    EXPECT_EQ(j.Lignes(), std::vector<std::string>{"c"});
}

TEST(Journal, LitIndicatorStaysUntilHidden) {
    Journal j;
    EXPECT_TRUE(j.VoyantVisible(0));
    EXPECT_FALSE(j.VoyantVisible(VoyantRouge));
    j.Ecrire("Attention", VoyantRouge);
    j.Effacer();
    EXPECT_TRUE(j.VoyantVisible(VoyantRouge));
    EXPECT_FALSE(j.VoyantVisible(VoyantVert));
    EXPECT_TRUE(j.Lignes().empty());
    j.Voyant(VoyantRouge, false);
    EXPECT_FALSE(j.VoyantVisible(VoyantRouge));
    j.Ecrire("x", 7);  // not a light: ignored
    EXPECT_EQ(j.Lignes().size(), 1u);
}

}  // namespace
}  // namespace tarvel
