#pragma once
// One small shape written in every format the loader reads: a cylinder of
// radius 50 mm and height 30 along z, its base centred on (10, 20, 5).
// Facet formats get a 64-sided prism whose corners include the four that
// touch the cylinder's box; STEP and IGES get the exact cylinder, written
// by OpenCASCADE.
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <IGESControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <gp_Ax2.hxx>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/Conventions.h"
#include "geometry/Vecteur.h"

namespace tarvel::essai {

inline constexpr double kRayon = 50, kHauteur = 30;
inline constexpr Vecteur kBase{10, 20, 5};
inline constexpr int kCotes = 64;

// The cylinder's box: lowest and highest corner.
inline constexpr Vecteur kMin{kBase.x - kRayon, kBase.y - kRayon, kBase.z};
inline constexpr Vecteur kMax{kBase.x + kRayon, kBase.y + kRayon, kBase.z + kHauteur};

// The prism's triangles, facing out, scaled by echelle (1 / 1000 for a file
// in metres).
inline std::vector<Vecteur> Prisme(double echelle = 1) {
    auto coin = [&](int i, double z) {
        const double a = 2 * std::numbers::pi * i / kCotes;
        return Vecteur{(kBase.x + kRayon * std::cos(a)) * echelle, (kBase.y + kRayon * std::sin(a)) * echelle,
                       z * echelle};
    };
    const double bas = kBase.z, haut = kBase.z + kHauteur;
    const Vecteur centreBas{kBase.x * echelle, kBase.y * echelle, bas * echelle};
    const Vecteur centreHaut{kBase.x * echelle, kBase.y * echelle, haut * echelle};
    std::vector<Vecteur> t;
    for (int i = 0; i < kCotes; ++i) {
        const Vecteur a = coin(i, bas), b = coin(i + 1, bas), c = coin(i + 1, haut), d = coin(i, haut);
        t.insert(t.end(), {a, b, c, a, c, d, centreHaut, d, c, centreBas, b, a});
    }
    return t;
}

inline std::string Nombre(double v) {
    return TexteNombreExact(v);
}

inline std::string TexteSTL(const std::vector<Vecteur>& t) {
    std::string s = "solid prisme\n";
    for (std::size_t i = 0; i < t.size(); i += 3) {
        s += " facet normal 0 0 0\n  outer loop\n";
        for (std::size_t k = i; k < i + 3; ++k) {
            s += "   vertex " + Nombre(t[k].x) + " " + Nombre(t[k].y) + " " + Nombre(t[k].z) + "\n";
        }
        s += "  endloop\n endfacet\n";
    }
    return s + "endsolid prisme\n";
}

inline std::string TexteOBJ(const std::vector<Vecteur>& t) {
    std::string s = "# prisme\n";
    for (const Vecteur& v : t) s += "v " + Nombre(v.x) + " " + Nombre(v.y) + " " + Nombre(v.z) + "\n";
    for (std::size_t i = 0; i < t.size(); i += 3) {
        s += "f " + std::to_string(i + 1) + " " + std::to_string(i + 2) + " " + std::to_string(i + 3) + "\n";
    }
    return s;
}

inline std::string TextePLY(const std::vector<Vecteur>& t) {
    std::string s = "ply\nformat ascii 1.0\nelement vertex " + std::to_string(t.size()) +
                    "\nproperty double x\nproperty double y\nproperty double z\nelement face " +
                    std::to_string(t.size() / 3) + "\nproperty list uchar int vertex_indices\nend_header\n";
    for (const Vecteur& v : t) s += Nombre(v.x) + " " + Nombre(v.y) + " " + Nombre(v.z) + "\n";
    for (std::size_t i = 0; i < t.size(); i += 3) {
        s += "3 " + std::to_string(i) + " " + std::to_string(i + 1) + " " + std::to_string(i + 2) + "\n";
    }
    return s;
}

inline TopoDS_Shape Cylindre() {
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(kBase.x, kBase.y, kBase.z), gp_Dir(0, 0, 1)), kRayon, kHauteur)
        .Shape();
}

inline bool EcrireSTEP(const std::string& chemin) {
    STEPControl_Writer w;
    return w.Transfer(Cylindre(), STEPControl_AsIs) == IFSelect_RetDone && w.Write(chemin.c_str()) == IFSelect_RetDone;
}

inline bool EcrireIGES(const std::string& chemin) {
    IGESControl_Writer w("MM", 1);
    if (!w.AddShape(Cylindre())) return false;
    w.ComputeModel();
    return w.Write(chemin.c_str());
}

}  // namespace tarvel::essai
