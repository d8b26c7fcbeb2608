#pragma once
// The arm configuration the user chooses for a Cartesian destination: the
// destination panel's check boxes, tarvel-batch's --haute and --gauche.

namespace tarvel {

// positionHaute: the six-axis arm's elbow below the line from the shoulder to
// the wrist centre. positionGauche: its wrist turned by a half turn, and the
// planar arm of kind 1 bent clockwise. Kind 3 has one configuration only.
struct ConfigurationBras {
    bool positionHaute = false;
    bool positionGauche = false;
};

}  // namespace tarvel
