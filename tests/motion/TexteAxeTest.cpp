/*
 * Checks TexteArrondiAxe against a table: "0.", non-numbers and the empty text come back as given;
 * other numbers lose blanks and trailing zeros and are rounded to four decimals.
 */
#include <gtest/gtest.h>

#include "session/motion/TexteAxe.h"

namespace tarvel {
namespace {

TEST(TexteArrondiAxe, ZeroLeftAloneOthersRoundedToFourDecimals) {
    struct Cas {
        const char *texte, *attendu;
    };
    const Cas cas[] = {{"12.", "12"},  {"0.", "0."},      {"0.5", "0.5"},     {"1.23456", "1.2346"},
                       {"abc", "abc"}, {"-0.00004", "0"}, {"-2.00005", "-2"}, {" 4 5", "45"},
                       {"", ""},       {"7e2", "700"}};
    for (const Cas& c : cas) EXPECT_EQ(TexteArrondiAxe(c.texte), c.attendu) << c.texte;
}

}  // namespace
}  // namespace tarvel
