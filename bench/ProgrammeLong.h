#pragma once
// A long program for one sample robot: joint moves to values drawn within the
// axis limits, and Cartesian moves to the tool frames of such values, kept
// only where the runner's solve (default configuration) lands inside the
// limits, so that every line runs. MOVEJ, MOVEA, MOVESJ and MOVESA in turn;
// fixed seed. Lines end with LF.
#include <random>
#include <string>

#include "base/Conventions.h"
#include "kinematics/AllersRetours.h"
#include "kinematics/ModeleInverse.h"

namespace tarvel::essai {

inline bool DansLimites(const Robot& r, const ValeursAxes& v) {
    for (int k = 1; k <= r.NB_axe; ++k) {
        const Element& e = r.Elements[I(k)];
        if (v[I(k)] < e.Mini_axe || v[I(k)] > e.Maxi_axe) return false;
    }
    return true;
}

inline std::string Instruction(const char* motCle, const std::vector<double>& valeurs) {
    std::string ligne = motCle;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        ligne += i ? ',' : '(';
        ligne += TexteNombre(valeurs[i]);
    }
    ligne += ")\n";
    return ligne;
}

// A Cartesian line the runner reaches, as its text gives it back.
inline std::string LigneCartesienne(const Robot& r, const char* motCle, std::mt19937& alea) {
    for (;;) {
        const Demande d = DemandePour(r, Tirer(r, alea));
        const std::string ligne = Instruction(motCle, {d.p.x, d.p.y, d.p.z, d.A, d.B, d.C});
        std::vector<double> lu;
        for (std::string reste = TexteApres(ligne, '('); !reste.empty(); reste = TexteApres(reste, ',')) {
            lu.push_back(LireNombre(reste));
        }
        Vecteur p{lu[0], lu[1], lu[2]};
        ValeursAxes v{};
        if (ResoudreDestination(r, p, {lu[3], lu[4], lu[5]}, {}, v).resolution == Resolution::Atteinte &&
            DansLimites(r, v)) {
            return ligne;
        }
    }
}

inline std::string LigneArticulaire(const Robot& r, const char* motCle, std::mt19937& alea) {
    const ValeursAxes v = Tirer(r, alea);
    return Instruction(motCle, std::vector<double>(v.begin() + 1, v.begin() + 1 + r.NB_axe));
}

inline std::string ProgrammeLong(const Robot& r, int lignes) {
    std::mt19937 alea(20261213);
    std::string texte;
    for (int i = 0; i < lignes; ++i) {
        switch (i % 4) {
            case 0:
                texte += LigneArticulaire(r, "MOVEJ", alea);
                break;
            case 1:
                texte += LigneCartesienne(r, "MOVEA", alea);
                break;
            case 2:
                texte += LigneArticulaire(r, "MOVESJ", alea);
                break;
            default:
                texte += LigneCartesienne(r, "MOVESA", alea);
                break;
        }
    }
    return texte;
}

}  // namespace tarvel::essai
