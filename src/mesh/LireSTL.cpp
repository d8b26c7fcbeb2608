/*
 * Chooses between the binary and the text STL reader from the first bytes and the file size, and
 * LireSTL wraps that choice with logging. Any ErreurTarvel or allocation failure thrown by the
 * readers becomes an error box, and whatever they stored before the throw stays in the mesh.
 */
#include "mesh/LireSTL.h"

#include <new>
#include <vector>

#include "base/Ini.h"
#include "mesh/ErreursSTL.h"
#include "mesh/LecteurLignes.h"
#include "mesh/LireSTLBinaire.h"
#include "mesh/LireSTLTexte.h"

namespace tarvel {

namespace {

// The text after the last folder separator of either platform.
std::string NomDeFichier(const std::string& chemin) {
    // A path without any separator gives the empty string, not the path itself, so "model.stl"
    // logs "CHARGEMENT DE " alone.
    std::size_t i = chemin.find_last_of("\\/");
    return i == std::string::npos ? std::string() : chemin.substr(i + 1);
}

void MontrerErreur(const ErreurTarvel& e, SortieLog& ihm) {
    ihm.MessageErreur("Error #" + std::to_string(e.numero()), e.what());
}

}  // namespace

void AnalyserSTL(SourceOctets& source, Maillage& maillage, std::string& nom, std::size_t tailleTampon) {
    std::vector<char> debut(TailleEnteteSTLBinaire);
    // A file shorter than the header leaves debut shorter than 84 bytes, which EstSTLBinaire
    // rejects, so the text reader gets it.
    debut.resize(source.Lire(0, debut.data(), debut.size()));
    if (EstSTLBinaire(source.Taille(), std::string_view(debut.data(), debut.size()))) {
        nom.clear();
        LireSTLBinaire(source, maillage);
        return;
    }
    LecteurLignes lignes(source, tailleTampon);
    LireSTLTexte(lignes, source.Taille(), maillage, nom);
}

std::string LireSTL(const std::string& chemin, Maillage& maillage, int16_t verbeux, SortieLog& ihm) {
    if (verbeux) ihm.EcrireLog("CHARGEMENT DE " + NomDeFichier(chemin), SansVoyant);
    if (!FichierExiste(chemin)) {
        ihm.EcrireLog("ATTENTION FICHIER STL INEXISTANT !!!", SansVoyant);
        ihm.EcrireLog(chemin, SansVoyant);
        return "";
    }
    std::string nom;
    try {
        SourceFichier source(chemin);
        AnalyserSTL(source, maillage, nom);
    } catch (const ErreurTarvel& e) {
        MontrerErreur(e, ihm);
        return nom;
    } catch (const std::bad_alloc&) {
        MontrerErreur(ErreurMemoire(), ihm);
        return nom;
    }
    if (verbeux) ihm.EcrireLog("Maillage de " + std::to_string(maillage.NbFacettes) + " Facettes", SansVoyant);
    return nom;
}

}  // namespace tarvel
