#include "session/workpiece/Piece.h"

#include "robot/BoitesFacettes.h"
#include "robot/LireMaillage.h"
#include "session/Collisions.h"

namespace tarvel {

void ChargerPiece(Etat& etat, const std::string& chemin, double angle, const Vecteur& position, Ihm& ihm) {
    ihm.EffacerLog();
    Element& piece = etat.Piece;
    piece.Nom = LireMaillage(piece, chemin, 1, ihm);
    piece.Type_axe = 5;  // drawn as a rotary element: moved by Origine, turned Valeur about Vecteur
    piece.Origine = position;
    piece.Valeur = angle;
    piece.vecteur = etat.robot.Elements.empty() ? Vecteur{} : etat.robot.Elt(0).vecteur;
    if (Norme(piece.vecteur) == 0) piece.vecteur.z = 1;
    ConstruireBoites(piece, ihm);
    PreparerPieceCollisions(etat, ihm);
}

void NouvellePiece(Etat& etat, const std::string& chemin, Ihm& ihm) {
    etat.FichierPiece = chemin;
    ColorerPiece(etat, kCouleurPieceChargee);
    ChargerPiece(etat, etat.FichierPiece, 0, etat.robot.Position_Piece, ihm);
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
