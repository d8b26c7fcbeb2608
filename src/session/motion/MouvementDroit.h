#pragma once
// A straight line as the runner plays it: solved whole before it moves,
// refused in the log with the fraction where it fails.
#include <string>
#include <vector>

#include "kinematics/ConfigurationBras.h"
#include "kinematics/LigneDroite.h"
#include "kinematics/ValeursAxes.h"
#include "session/Etat.h"
#include "session/Ihm.h"

namespace tarvel {

// "Ligne droite impossible à 43 % : singularité du poignet (axe 5 = 0.4°)",
// "… : point inaccessible", "… : axe 3 hors limites", "… : saut de l'axe 1
// (changement de configuration)".
std::string TexteRefusLigne(const RefusLigne& refus);

// The line from the current values to `cible` (the solver's answer for the
// line's destination) solved in `configuration`: poses gets its steps and
// cible the last one's values (the same pose, by whole turns). Refused: one
// red log line, false, the robot where it stood.
// longueur: the segment's length.
bool PreparerLigneDroite(Etat& etat, Ihm& ihm, ValeursAxes& cible, ConfigurationBras configuration,
                         std::vector<ValeursAxes>& poses, double& longueur);

// The menu item "Mouvements S en ligne droite" as Tarvel.ini remembers it:
// key LigneDroite of [TARVEL], "1" for on, anything else off.
bool LigneDroiteEnregistree(const Etat& etat);
// Writes the item's state; false when the file could not be written.
bool EnregistrerLigneDroite(const Etat& etat);

// Plays the steps PreparerLigneDroite solved, from PositionDepart to
// PositionCible, timed by ProfilLigne at the program's SPEED; when an axis
// stretched the time, the log says which: "Ligne droite ralentie par l'axe 2".
bool DeplacerLigneDroite(Etat& etat, Ihm& ihm, const std::vector<ValeursAxes>& poses, double longueur);

}  // namespace tarvel
