#pragma once
// One line of a robot program: cleaning it, and decoding its instruction, its
// arguments and the colour the runner paints it in. The decoder only reads:
// what an instruction does is the runner's.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

enum CodeInstruction : int16_t {
    SansInstruction = 0,
    MOVEJ = 1,
    MOVEV = 2,
    MOVEA = 3,
    MOVESJ = 4,
    MOVESV = 5,
    MOVESA = 6,
    PAUSE = 10,
    SPEED = 11,
    END = 99,
};

// Entries 1 to 6: the argument values of the instruction lines of one run,
// all 0 when it starts. A line writes only the entries it gives; the others
// keep what an earlier line left.
using ArgumentsLigne = std::array<double, 7>;

struct LigneDecodee {
    int16_t code = SansInstruction;
    // The colour to paint the line in, packed R + 256 G + 65536 B.
    int32_t couleur = 255;
    // A seventh argument belongs to this line only: the seventh axis of a
    // MOVEJ or MOVESJ. Further arguments are ignored.
    std::optional<double> septieme;
    // How many values the line's list gives, those past the sixth included.
    int nbArguments = 0;
    // A SPEED line's percent, its list's first value (0 without one); kept
    // out of the arguments, which only MOVE lines write.
    double pourcent = 0;
};

// Tabs become blanks, the leading blanks go, then every CR and every LF.
// Trailing blanks and blanks inside the line stay.
std::string NettoyerLigne(std::string_view ligne);

// An empty line or one whose first character is "'": the runner skips it.
bool LigneIgnoree(std::string_view ligneNettoyee);

// The keyword found anywhere, whatever its case; of several, the last in the
// order PAUSE, END, MOVEJ, MOVEV, MOVEA, MOVESJ, MOVESV, MOVESA, SPEED
// decides, so SUSPEND is END. A MOVE line takes its arguments from the text between the
// last "(" and the first ")" after it, each part between "," read as a
// leading number. A line holding "'" anywhere is a comment: grey, code 0,
// arguments untouched.
LigneDecodee DecoderLigne(std::string_view ligne, ArgumentsLigne& arguments);

}  // namespace tarvel
