#pragma once
// The robot record and its elements, as the robot definition file fills them.
// Records are values: copying one copies everything it owns but the meshes
// and the facet partition, which nothing changes once read and copies share.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/Vecteur.h"
#include "mesh/Boite.h"
#include "mesh/Maillage.h"

namespace tarvel {

struct CouleurRGB {
    int32_t R = 0, G = 0, B = 0;
    bool operator==(const CouleurRGB&) const = default;
};

// Splits c = R + 256 G + 65536 B; floors toward minus infinity, so a negative
// c gives a negative B.
CouleurRGB DecomposerCouleur(int32_t c);

// A "Couleur" key's value (>= 0): 0 to 15 one of the sixteen colours of the
// classic palette, beyond that R + 256 G + 65536 B.
CouleurRGB CouleurFichier(int32_t c);

// What an element's Type_axe makes of its Valeur.
enum TypeAxe : int16_t {
    AxeFixe = 0,
    AxeRotatif = 1,
    AxeLineaire = 2,
    AxeLineaireSeul = 3,   // moves alone; later elements do not follow
    AxeRotatifSeul = 4,    // turns alone (the gripper jaws)
    AxeCalcule = 5,        // value from other elements through CalculAxe
    AxeLineaireOutil = 6,  // moves the tool frame only
};

// Figures of a mid-size arm, for a robot file that gives none: a main axis of
// an arm of 10 to 20 kg turns at 150 to 250 degrees per second and reaches that
// speed in about a quarter of a second; a track or a vertical slide runs at
// about a metre per second.
inline constexpr double kVitesseRotatif = 180;         // degrees per second
inline constexpr double kAccelerationRotatif = 720;    // degrees per second squared
inline constexpr double kVitesseLineaire = 1000;       // length units per second
inline constexpr double kAccelerationLineaire = 4000;  // length units per second squared
// The tool point along a straight line: a quarter of a metre per second,
// reached in a quarter of a second, as an arm of that size welds or glues.
inline constexpr double kVitesseOutil = 250;        // length units per second
inline constexpr double kAccelerationOutil = 1000;  // length units per second squared

inline bool EstLineaire(int16_t typeAxe) {
    return typeAxe == AxeLineaire || typeAxe == AxeLineaireSeul || typeAxe == AxeLineaireOutil;
}

struct Element {
    int16_t NumeroListe = 0;
    std::string Nom;
    std::string Fichier;
    MaillagePartage maillage = MaillageVide();
    Vecteur Origine;
    int16_t Type_axe = AxeFixe;
    std::vector<float> CalculAxe{0.0f};  // signed element indices at 1..k; entry 0 unused
    // A computed axis takes Facteur_calcul times the sum CalculAxe names, plus
    // Decalage_calcul; an associated element that much of its Equivalence_Axe.
    double Facteur_calcul = 1;
    double Decalage_calcul = 0;
    int16_t Element_Associe = 0;
    int16_t Connexion_Verin = 0;
    int16_t Equivalence_Axe = 0;
    Vecteur vecteur;
    double Valeur = 0;
    CouleurRGB Couleur;
    int32_t Mini_axe = 0;
    int32_t Maxi_axe = 0;
    int32_t Valeur_Base = 0;
    int32_t StepAffichage = 0;
    // An axis's limits in time: degrees (or length units for a linear axis)
    // per second and per second squared.
    double Vitesse_axe = kVitesseRotatif;
    double Acceleration_axe = kAccelerationRotatif;
    PartitionPartagee Boites = PartitionVide();  // the workpiece's facet partition, node 0 the root
    Boite BoiteEnglobante;                       // set for the workpiece only
};

// What a computed axis or an associated element makes of the value it
// follows; without a factor or an offset, that value itself.
inline double ValeurSuivie(const Element& e, double suivie) {
    if (e.Facteur_calcul == 1 && e.Decalage_calcul == 0) return suivie;
    return e.Facteur_calcul * suivie + e.Decalage_calcul;
}

// Empties the element's mesh: counts 0, one zero vector in each array.
inline void EffacerMaillage(Element& element) {
    element.maillage = MaillageVide();
}

// Each element has a display list of its own, numbered from 1 and kept below
// the workpiece's list (98) and the grid's (99).
inline constexpr int kDernierElementMax = 96;

// A robot moves at most seven axes, elements 1 to 7: the jog panel has seven
// rows and a joint move's values one entry per element up to 7.
inline constexpr int kAxesMax = 7;

struct Robot {
    std::string Nom;
    int16_t Type = 0;
    int16_t PositionLineaire = 0;
    int16_t SynchroAxe = 0;
    int16_t NB_axe = 0;
    int16_t Element_Principaux = 0;
    std::vector<Element> Elements;  // indices 0..E, chain order
    int16_t Pince = 0;
    int16_t Matrice = 0;
    Vecteur Pt;
    // Columns Vx, Vy, Vz: M[r][c]. Zero until a robot file sets it.
    std::array<std::array<double, 3>, 3> MatriceRepere{};
    Vecteur Position_Piece;
    // The tool point's speed and acceleration along a straight line ([Robot]
    // Vitesse_lineaire, Acceleration_lineaire).
    double Vitesse_lineaire = kVitesseOutil;
    double Acceleration_lineaire = kAccelerationOutil;
    // Pairs of elements never checked for contact ([Collision] Ignorer=2-3,7-8).
    std::vector<std::array<int16_t, 2>> CollisionIgnorer;

    int DernierElement() const { return static_cast<int>(Elements.size()) - 1; }
    // Element i, an index the caller has checked (0 to DernierElement()).
    Element& Elt(int i) { return Elements[static_cast<std::size_t>(i)]; }
    const Element& Elt(int i) const { return Elements[static_cast<std::size_t>(i)]; }
};

// The view of a robot: single-precision, as the definition file stores it.
struct Vue {
    float xm = 0, ym = 0, zm = 0;  // rotations in degrees
    float Zoom = 0;
    float PosX = 0, PosY = 0;
};

struct Grille {
    int16_t GrilleX = 50, GrilleY = 50, PasGrille = 20;
};

}  // namespace tarvel
