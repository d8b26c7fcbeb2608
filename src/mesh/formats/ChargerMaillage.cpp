/*
 * Maps a file's extension to one of four readers and reads the whole mesh. For STL and Assimp
 * files it scales metres to millimetres when asked, then rejects a mesh without facets or with a
 * non-finite vertex. Every failure, from an unknown extension to an exception thrown by a reader,
 * becomes a MaillageCharge with a null mesh and a message naming the file. The one kExtensions
 * table drives both the choice of reader and the list that ExtensionsMaillage returns.
 */
#include "mesh/formats/ChargerMaillage.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <new>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/Ini.h"
#include "mesh/LireSTL.h"
#include "mesh/formats/ErreurFormat.h"
#include "mesh/formats/LireAssimp.h"
#include "mesh/formats/LireCao.h"

namespace tarvel {

namespace {

enum class Lecteur { Stl, Assimp, Step, Iges };

struct Extension {
    const char* texte;
    Lecteur lecteur;
};

constexpr Extension kExtensions[] = {
    {".stl", Lecteur::Stl},     {".obj", Lecteur::Assimp}, {".ply", Lecteur::Assimp},  {".dae", Lecteur::Assimp},
    {".gltf", Lecteur::Assimp}, {".glb", Lecteur::Assimp}, {".step", Lecteur::Step},   {".stp", Lecteur::Step},
    {".iges", Lecteur::Iges},   {".igs", Lecteur::Iges},
};

const Extension* ExtensionDe(const std::string& chemin) {
    // The table entries are lower case and are compared with the result of Minuscules; a path
    // without an extension yields an empty string, which matches no entry.
    const std::string ext = Minuscules(std::filesystem::path(chemin).extension().string());
    for (const Extension& e : kExtensions) {
        if (ext == e.texte) return &e;
    }
    return nullptr;
}

// Starts from an empty mesh so that only this file's facets are kept, and turns the reader's
// ErreurTarvel into an ErreurFormat for ChargerMaillage to catch; the solid's name is dropped.
Maillage LireSTLSeul(const std::string& chemin) {
    Maillage m;
    std::string nom;
    try {
        SourceFichier source(chemin);
        AnalyserSTL(source, m, nom);
    } catch (const ErreurTarvel& e) {
        throw ErreurFormat(e.what());
    }
    return m;
}

Maillage Lire(const std::string& chemin, Lecteur lecteur, double tolerance) {
    switch (lecteur) {
        case Lecteur::Stl:
            return LireSTLSeul(chemin);
        case Lecteur::Assimp:
            return MaillageDe(LireTrianglesAssimp(chemin));
        case Lecteur::Step:
            return MaillageDe(LireTrianglesCao(chemin, FormatCao::Step, tolerance));
        case Lecteur::Iges:
            return MaillageDe(LireTrianglesCao(chemin, FormatCao::Iges, tolerance));
    }
    return {};
}

void EnMillimetres(Maillage& m) {
    // Every slot is scaled, the spare last one too, which stays the zero vector.
    for (Vecteur& v : m.Vertex) v = {v.x * 1000, v.y * 1000, v.z * 1000};
}

// The first vertex that is not finite, or -1.
int32_t SommetNonFini(const Maillage& m) {
    for (int32_t i = 0; i < m.NbVertex; ++i) {
        const Vecteur& v = m.Vertex[static_cast<std::size_t>(i)];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return i;
    }
    return -1;
}

MaillageCharge Refus(const std::string& chemin, const std::string& raison) {
    return {nullptr, chemin + " : " + raison};
}

MaillageCharge Verifier(const std::string& chemin, Maillage m) {
    if (m.NbFacettes == 0) return Refus(chemin, "aucune facette");
    if (const int32_t i = SommetNonFini(m); i >= 0) {
        // Vertex i belongs to facet i / 3 + 1, counted from one: vertex 7 is in facet 3.
        return Refus(chemin, "sommet non fini dans la facette " + std::to_string(i / 3 + 1));
    }
    return {Partager(std::move(m)), ""};
}

}  // namespace

MaillageCharge ChargerMaillage(const std::string& chemin, const OptionsMaillage& options) {
    const Extension* ext = ExtensionDe(chemin);
    if (!ext) return Refus(chemin, "format inconnu (extension autre que STL, OBJ, PLY, DAE, glTF, STEP, IGES)");
    if (!FichierExiste(chemin)) return Refus(chemin, "fichier introuvable");
    // Written as !(tolerance > 0) so that NaN, which fails every comparison, is refused too;
    // isfinite refuses infinity.
    if (!(options.tolerance > 0) || !std::isfinite(options.tolerance)) {
        return Refus(chemin, "tolérance de corde " + TexteNombre(options.tolerance) + " (elle doit être positive)");
    }
    // These handlers keep the promise that ChargerMaillage never throws: bad_alloc gets its own
    // message, any other exception its what() text, and anything not derived from std::exception a
    // bare refusal.
    try {
        Maillage m = Lire(chemin, ext->lecteur, options.tolerance);
        const bool unite = ext->lecteur == Lecteur::Stl || ext->lecteur == Lecteur::Assimp;
        if (options.metres && unite) EnMillimetres(m);
        return Verifier(chemin, std::move(m));
    } catch (const ErreurFormat& e) {
        return Refus(chemin, std::string("illisible : ") + e.what());
    } catch (const std::bad_alloc&) {
        return Refus(chemin, "trop grand pour la mémoire");
    } catch (const std::exception& e) {
        return Refus(chemin, std::string("illisible : ") + e.what());
    } catch (...) {
        return Refus(chemin, "illisible");
    }
}

const std::vector<std::string>& ExtensionsMaillage() {
    // Built once, from kExtensions in table order, on the first call.
    static const std::vector<std::string> extensions = [] {
        std::vector<std::string> v;
        for (const Extension& e : kExtensions) v.emplace_back(e.texte);
        return v;
    }();
    return extensions;
}

}  // namespace tarvel
