#include <gtest/gtest.h>

#include "base/Journal.h"
#include "session/Ihm.h"

namespace tarvel {
namespace {

TEST(Journal, EmptiesWhenNextLineWouldNotFitWhole) {
    Journal j;
    j.Dimensionner(25, 10);  // two whole lines: a third would be cut at the bottom
    j.Ecrire("a", SansVoyant);
    j.Ecrire("b", SansVoyant);
    EXPECT_EQ(j.Lignes(), (std::vector<std::string>{"a", "b"}));
    j.Ecrire("c", SansVoyant);
    EXPECT_EQ(j.Lignes(), std::vector<std::string>{"c"});
    EXPECT_EQ(j.CurrentY(), 10);
    j.Ecrire("", SansVoyant);  // an empty line still moves down
    EXPECT_EQ(j.CurrentY(), 20);
    j.Dimensionner(30, 10);  // exactly three lines
    j.Ecrire("d", SansVoyant);
    EXPECT_EQ(j.Lignes().size(), 3u);
}

TEST(Journal, WrappedLineTakesItsRows) {
    Journal j;
    j.Dimensionner(45, 10);
    j.Ecrire("a", SansVoyant);
    j.Ecrire("une ligne sur trois rangées", SansVoyant, 3);
    EXPECT_EQ(j.CurrentY(), 40);
    j.Ecrire("b", SansVoyant);  // would end at 50, below the bottom
    EXPECT_EQ(j.Lignes(), std::vector<std::string>{"b"});
    j.Ecrire("c", SansVoyant);
    j.Ecrire("cinq rangées, plus que l'aire", SansVoyant, 5);
    EXPECT_EQ(j.Lignes(), std::vector<std::string>{"cinq rangées, plus que l'aire"});
    j.Ecrire("d", SansVoyant);
    EXPECT_EQ(j.Lignes(), std::vector<std::string>{"d"});
    j.Effacer();
    j.Ecrire("cinq rangées sur un journal vide", SansVoyant, 5);  // alone, from the top
    EXPECT_EQ(j.Lignes().size(), 1u);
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
