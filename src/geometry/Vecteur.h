#pragma once
// Points and directions, and the vector arithmetic everything else rests on.
// Lengths are in the unit of the robot definition file (millimetres).

namespace tarvel {

struct Vecteur {
    double x = 0, y = 0, z = 0;
    bool operator==(const Vecteur&) const = default;
};

double ProduitScalaire(const Vecteur& p, const Vecteur& q);
double Norme(const Vecteur& p);
Vecteur DifferenceVecteurs(const Vecteur& p, const Vecteur& q);            // p - q
Vecteur SoustraireMultiple(const Vecteur& p, const Vecteur& q, double k);  // p - q*k
Vecteur AjouterMultiple(const Vecteur& p, const Vecteur& q, double k);     // p + k*q
double Distance(const Vecteur& p, const Vecteur& q);
Vecteur Milieu(const Vecteur& p, const Vecteur& q);
Vecteur ProduitVectoriel(const Vecteur& p, const Vecteur& q);

}  // namespace tarvel
