#include "session/workpiece/Pince.h"

#include <cmath>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "kinematics/ValeursDependantes.h"

namespace tarvel {

namespace {

constexpr double kPrise = 50;  // distance of the held workpiece's origin along the tool's z axis

}  // namespace

bool OuvrirPince(Etat& etat, std::string_view texte) {
    if (!etat.RobotCharge || etat.robot.DernierElement() < 8) return false;
    double ouverture = 0;
    try {
        ouverture = ConvertirStrict(texte);
    } catch (const ErreurTarvel&) {
        return false;  // half-typed text ("", "-", "1e") keeps the jaws where they are
    }
    if (!std::isfinite(ouverture)) return false;  // beyond the double range: no opening to draw
    etat.robot.Elt(7).Valeur = ouverture;
    etat.robot.Elt(8).Valeur = ouverture;
    ActualiserValeursDependantes(etat.robot);
    return true;
}

void PrendreOuPoserPiece(Etat& etat) {
    if (etat.PieceSaisie) {
        etat.PieceSaisie = false;
        etat.Piece.Origine = AjouterMultiple(etat.repereOutil.Pt, etat.repereOutil.Vz, kPrise);
    } else {
        etat.PieceSaisie = true;
        etat.Piece.Origine = {0, 0, kPrise};
    }
}

const char* LegendeCommandLock(bool pieceSaisie) {
    return pieceSaisie ? "Décharger Pièce" : "Charger Pièce";
}

}  // namespace tarvel
