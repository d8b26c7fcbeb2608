/*
 * Loads, places, unloads and colours the workpiece held in etat.Piece. Each load goes through
 * LirePiece, which reads the mesh, makes the piece a rotary element turned about the base
 * element's vector, builds its facet boxes and then hands the piece to the collision control.
 * Unloading empties the mesh and boxes and passes the emptied piece to the same control.
 * NouvellePiece and PoserNouvellePiece also reset the colour and release the piece from the
 * gripper.
 */
#include "session/workpiece/Piece.h"

#include "robot/BoitesFacettes.h"
#include "robot/LireMaillage.h"
#include "session/Collisions.h"

namespace tarvel {

namespace {

void LirePiece(Etat& etat, const std::string& chemin, double angle, const Vecteur& position, SortieLog& log) {
    Element& piece = etat.Piece;
    piece.Nom = LireMaillage(piece, chemin, 1, log);
    piece.Type_axe = 5;  // drawn as a rotary element: moved by Origine, turned Valeur about Vecteur
    piece.Origine = position;
    piece.Valeur = angle;
    piece.vecteur = etat.robot.Elements.empty() ? Vecteur{} : etat.robot.Elt(0).vecteur;
    // A zero vector gives no rotation axis, so z is used instead; a robot with no element or a
    // null base vector turns the piece about z.
    if (Norme(piece.vecteur) == 0) piece.vecteur.z = 1;
    ConstruireBoites(piece, log);
    PreparerPieceCollisions(etat, log);
}

}  // namespace

void ChargerPiece(Etat& etat, const std::string& chemin, double angle, const Vecteur& position, Ihm& ihm) {
    ihm.EffacerLog();
    LirePiece(etat, chemin, angle, position, ihm);
}

void NouvellePiece(Etat& etat, const std::string& chemin, Ihm& ihm) {
    ihm.EffacerLog();
    PoserNouvellePiece(etat, chemin, ihm);
}

void PoserNouvellePiece(Etat& etat, const std::string& chemin, SortieLog& log) {
    etat.FichierPiece = chemin;
    ColorerPiece(etat, kCouleurPieceChargee);
    LirePiece(etat, chemin, 0, etat.robot.Position_Piece, log);
    etat.PieceSaisie = false;
}

void DechargerPiece(Etat& etat, Ihm& ihm) {
    ihm.EffacerLog();
    Element& piece = etat.Piece;
    EffacerMaillage(piece);
    piece.Type_axe = AxeFixe;
    piece.Nom.clear();
    piece.Valeur = 0;
    piece.Origine = {};
    ViderBoites(piece);
    PreparerPieceCollisions(etat, ihm);
}

void ColorerPiece(Etat& etat, int32_t couleur) {
    etat.Piece.Couleur = DecomposerCouleur(couleur);
}

}  // namespace tarvel
