#include "urdf/MaillageUrdf.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numbers>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "mesh/LireSTL.h"
#include "mesh/formats/ErreurFormat.h"
#include "mesh/formats/LireAssimp.h"
#include "urdf/Absolu.h"
#include "urdf/PoseUrdf.h"
#include "urdf/RecherchePaquets.h"
#include "urdf/RefusImport.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes a path that cannot be examined answer false instead of throwing.
bool EstFichier(const fs::path& p) {
    std::error_code e;
    return fs::is_regular_file(p, e);
}

// A folder named `paquet`, or one inside `dossier`, holding `reste`.
std::string DansPaquet(const fs::path& dossier, const std::string& paquet, const std::string& reste) {
    // The folder itself is the package when its last component is the package's name: with dossier
    // /ws/src/bras, paquet "bras" and reste "meshes/a.stl", the result is
    // /ws/src/bras/meshes/a.stl.
    if (dossier.filename() == paquet && EstFichier(dossier / reste)) return (dossier / reste).string();
    if (EstFichier(dossier / paquet / reste)) return (dossier / paquet / reste).string();
    return "";
}

// Gives the absolute folder, then each parent: /a/b gives /a/b, /a, /. At the root, parent_path()
// returns the same path, so without the break the loop would never end.
std::vector<fs::path> Ascendants(const std::string& dossier) {
    std::vector<fs::path> a;
    for (fs::path d = Absolu(dossier); !d.empty(); d = d.parent_path()) {
        a.push_back(d);
        if (d == d.parent_path()) break;
    }
    return a;
}

// By the folders' names first, the URDF's folders then the folders given;
// by the packages' own package.xml then, in the URDF's folders and below the
// folders given.
std::string ResoudrePaquet(const std::string& adresse, const std::string& dossierUrdf,
                           const std::vector<std::string>& paquets, RecherchePaquets& recherche) {
    const std::size_t barre = adresse.find('/');
    if (barre == std::string::npos) return "";
    const std::string paquet = adresse.substr(0, barre), reste = adresse.substr(barre + 1);
    const std::vector<fs::path> ascendants = Ascendants(dossierUrdf);
    for (const fs::path& d : ascendants) {
        if (std::string s = DansPaquet(d, paquet, reste); !s.empty()) return s;
    }
    for (const std::string& d : paquets) {
        if (std::string s = DansPaquet(Absolu(d), paquet, reste); !s.empty()) return s;
    }
    // NomPaquet gives an optional, so this comparison holds only when a package.xml exists and
    // names exactly this package.
    for (const fs::path& d : ascendants) {
        if (NomPaquet(d) == paquet && EstFichier(d / reste)) return (d / reste).string();
    }
    // Dossiers starts the walk below `paquets` only when every step above has failed.
    for (const fs::path& d : recherche.Dossiers(paquet)) {
        if (EstFichier(d / reste)) return (d / reste).string();
    }
    return "";
}

std::string Resoudre(const std::string& nom, const std::string& dossierUrdf, const std::vector<std::string>& paquets,
                     RecherchePaquets& recherche) {
    if (nom.rfind("package://", 0) == 0) return ResoudrePaquet(nom.substr(10), dossierUrdf, paquets, recherche);
    const fs::path p = nom.rfind("file://", 0) == 0 ? fs::path(nom.substr(7)) : fs::path(nom);
    const fs::path chemin = p.is_absolute() ? p : fs::path(dossierUrdf) / p;
    return EstFichier(chemin) ? chemin.string() : "";
}

// Compares the end of the name, after Minuscules, with `fin`. The size check keeps compare from
// starting before the name's beginning, so a name shorter than the ending gives false.
bool FinitPar(const std::string& casse, const std::string& fin) {
    const std::string nom = Minuscules(casse);
    return nom.size() >= fin.size() && nom.compare(nom.size() - fin.size(), fin.size(), fin) == 0;
}

Triangles LireSTLUrdf(const std::string& chemin) {
    Maillage m;
    std::string nom;
    try {
        SourceFichier source(chemin);
        AnalyserSTL(source, m, nom);
    } catch (const ErreurTarvel& e) {
        // Reader errors become RefusImport naming the path, so main reports them as a refusal and
        // not as an unexpected error.
        throw RefusImport("maillage " + chemin + " illisible : " + e.what());
    }
    // The triangles are the first NbVertex entries of Vertex, taken as consecutive triples.
    return Triangles(m.Vertex.begin(), m.Vertex.begin() + m.NbVertex);
}

Triangles LireAutreFormat(const std::string& chemin) {
    try {
        return LireTrianglesAssimp(chemin);
    } catch (const ErreurFormat& e) {
        throw RefusImport("maillage " + chemin + " illisible : " + e.what());
    }
}

void Facette(Triangles& t, const Vecteur& a, const Vecteur& b, const Vecteur& c) {
    t.insert(t.end(), {a, b, c});
}

Triangles Boite(const urdf::Vector3& taille) {
    // taille is the full size in metres, so times 500 gives half sizes in millimetres: a 0.2 m
    // edge spans -100 to +100.
    const Vecteur d = {taille.x * 500, taille.y * 500, taille.z * 500};  // half sizes in millimetres
    // Bits 0, 1 and 2 of a corner's index choose +x, +y and +z: corner 5 (binary 101) is (+x, -y,
    // +z).
    auto s = [&](int i) { return Vecteur{(i & 1 ? d.x : -d.x), (i & 2 ? d.y : -d.y), (i & 4 ? d.z : -d.z)}; };
    // Each face by its four corners, counter-clockwise seen from outside.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    Triangles t;
    for (const auto& f : faces) {
        // Each quad is split along its f[0]-f[2] diagonal into two triangles that keep its
        // winding: 6 faces give 12 triangles.
        Facette(t, s(f[0]), s(f[1]), s(f[2]));
        Facette(t, s(f[0]), s(f[2]), s(f[3]));
    }
    return t;
}

// The number of segments around a circle; the sphere uses half as many bands from pole to pole.
constexpr int kSecteurs = 24;

Vecteur Cercle(double r, int i, double z) {
    // i = kSecteurs gives 2π, so the last sector closes on the first point.
    const double a = 2 * std::numbers::pi * i / kSecteurs;
    return {r * std::cos(a), r * std::sin(a), z};
}

Triangles Cylindre(double rayon, double longueur) {
    // h is half the length, so the cylinder spans -h to h along z.
    const double r = rayon * kMillimetresParMetre, h = longueur * kMillimetresParMetre / 2;
    Triangles t;
    for (int i = 0; i < kSecteurs; ++i) {
        // For each sector, two side triangles plus one cap triangle at each end, fanned from the
        // axis. The top cap (centre, d, c) faces +z and the bottom cap (centre, b, a) faces -z. 24
        // sectors give 96 triangles.
        const Vecteur a = Cercle(r, i, -h), b = Cercle(r, i + 1, -h), c = Cercle(r, i + 1, h), d = Cercle(r, i, h);
        Facette(t, a, b, c);
        Facette(t, a, c, d);
        Facette(t, {0, 0, h}, d, c);
        Facette(t, {0, 0, -h}, b, a);
    }
    return t;
}

Triangles Sphere(double rayon) {
    const double r = rayon * kMillimetresParMetre;
    constexpr int kTranches = kSecteurs / 2;
    auto point = [&](int i, int j) {
        // phi goes from 0 at the +z pole to π at the -z pole over kTranches bands.
        const double phi = std::numbers::pi * i / kTranches;
        const Vecteur c = Cercle(r * std::sin(phi), j, 0);
        return Vecteur{c.x, c.y, r * std::cos(phi)};
    };
    Triangles t;
    for (int i = 0; i < kTranches; ++i) {
        for (int j = 0; j < kSecteurs; ++j) {
            // Every point of band edge 0 is the pole, so the first triangle would be degenerate
            // there; likewise the second on the last band. 24 + 10 × 48 + 24 gives 528 triangles.
            if (i > 0) Facette(t, point(i, j), point(i + 1, j), point(i, j + 1));
            if (i + 1 < kTranches) Facette(t, point(i, j + 1), point(i + 1, j), point(i + 1, j + 1));
        }
    }
    return t;
}

}  // namespace

std::string ResoudreMaillage(const std::string& nom, const std::string& dossierUrdf,
                             const std::vector<std::string>& paquets) {
    // Each call makes its own search, so a walk of `paquets`, when it is reached, is repeated on
    // every call; MaillagesFichiers avoids this.
    RecherchePaquets recherche(paquets);
    return Resoudre(nom, dossierUrdf, paquets, recherche);
}

Triangles LireMaillageFichier(const std::string& chemin) {
    return FinitPar(chemin, ".stl") ? LireSTLUrdf(chemin) : LireAutreFormat(chemin);
}

SourceMaillages MaillagesFichiers(const std::string& dossierUrdf, const std::vector<std::string>& paquets) {
    // The folders given are searched once for all the meshes.
    auto recherche = std::make_shared<RecherchePaquets>(paquets);
    return [dossierUrdf, paquets, recherche](const std::string& nom) -> std::optional<Triangles> {
        const std::string chemin = Resoudre(nom, dossierUrdf, paquets, *recherche);
        // A name that leads nowhere gives nothing, while a file found but unreadable throws.
        if (chemin.empty()) return std::nullopt;
        return LireMaillageFichier(chemin);
    };
}

Triangles MettreALEchelle(const Triangles& t, const urdf::Vector3& echelle) {
    const urdf::Vector3& e = echelle;
    // An odd count of negative factors mirrors: (-1, 1, 1) does, but (-1, -1, 1) is a rotation and
    // does not.
    const bool miroir = ((e.x < 0) + (e.y < 0) + (e.z < 0)) % 2 == 1;
    // Swapping the second and third vertex reverses each facet's winding.
    const std::size_t ordre[3] = {0, miroir ? 2u : 1u, miroir ? 1u : 2u};
    Triangles r;
    r.reserve(t.size());
    // Trailing vertices that do not make a whole triangle are dropped.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        for (std::size_t s : ordre) {
            const Vecteur& v = t[i + s];
            r.push_back(
                {v.x * e.x * kMillimetresParMetre, v.y * e.y * kMillimetresParMetre, v.z * e.z * kMillimetresParMetre});
        }
    }
    return r;
}

Triangles TrianglesPrimitive(const urdf::Geometry& g) {
    switch (g.type) {
        case urdf::Geometry::BOX:
            return Boite(static_cast<const urdf::Box&>(g).dim);
        case urdf::Geometry::CYLINDER: {
            const auto& c = static_cast<const urdf::Cylinder&>(g);
            return Cylindre(c.radius, c.length);
        }
        case urdf::Geometry::SPHERE:
            return Sphere(static_cast<const urdf::Sphere&>(g).radius);
        // Meshes and any other type give no triangles here; meshes come from a SourceMaillages.
        default:
            return {};
    }
}

}  // namespace tarvel
