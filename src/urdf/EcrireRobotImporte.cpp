/*
 * Writes an imported robot into a folder holding Tarvel.ini and Robot_def: it works out the path
 * of each element's mesh and of the .dat file, refuses files that already exist unless replacing
 * is asked, and finds the robot's place in the ini list, all before anything is written. It then
 * writes the meshes, the definition and, for a robot not yet listed, its ini section and count.
 * Ecriture records each file's prior content before touching it. Its destructor puts them all back
 * unless Terminer was reached, so a throw after any write leaves the folder as it was.
 */
#include "urdf/EcrireRobotImporte.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "base/Conventions.h"
#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Ini.h"
#include "urdf/Absolu.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/EcrireSTL.h"
#include "urdf/RefusImport.h"
#include "urdf/TexteDefinition.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// Case is ignored, so "Bras" and "bras" count as the same name.
bool MemeNom(const std::string& a, const std::string& b) {
    return Minuscules(a) == Minuscules(b);
}

// Where the robot stands in the list: its number, and whether it is there.
struct PlaceListe {
    int numero = 0;
    bool present = false;
};

// Sections Robot1 to RobotN are checked in order: the section whose Fichier is this .dat gives its
// number with present set, and a section with the same name under another file is refused.
// Otherwise the result is the next free number: with NB_robot 3, a new robot becomes Robot4.
PlaceListe ChercherListe(const std::string& ini, const std::string& nom, const std::string& fichier) {
    const FichierIni f(ini);
    int n = 0;
    try {
        // Any ErreurTarvel from parsing the count or narrowing it to 16 bits becomes a refusal
        // that names NB_robot.
        n = VersInt16(LireNombre(f.Lire("TARVEL", "NB_robot")));
    } catch (const ErreurTarvel& e) {
        throw RefusImport("Tarvel.ini : NB_robot illisible (" + std::string(e.what()) + ")");
    }
    for (int k = 1; k <= n; ++k) {
        const std::string section = "Robot" + std::to_string(k);
        // The file is tested before the name, so a section that holds both this file and this name
        // is found rather than refused.
        if (f.Lire(section, "Fichier") == fichier) return {k, true};
        if (MemeNom(f.Lire(section, "Nom"), nom)) {
            throw RefusImport("Tarvel.ini nomme déjà « " + nom + " » le robot " + std::to_string(k) + " (" +
                              f.Lire(section, "Fichier") + ") : choisir un autre nom avec --nom");
        }
    }
    return {n + 1, false};
}

// The files of the import, each with what it held before, so that a failure
// can put everything back.
class Ecriture {
public:
    // Runs while EcrireRobotImporte unwinds from a throw; once Terminer was called, everything
    // written stays.
    ~Ecriture() {
        if (!termine_) Defaire();
    }

    void Ecrire(const std::string& chemin, const std::string& contenu) {
        // The old state is recorded before the write, so a file whose write fails partway is still
        // restored.
        Garder(chemin);
        if (std::string erreur = EcrireFichierAtomique(chemin, contenu); !erreur.empty()) {
            throw RefusImport("écriture impossible de " + chemin + " : " + erreur + " ; rien n'a été importé");
        }
    }

    void Garder(const std::string& chemin) {
        std::error_code e;
        std::optional<std::string> avant;
        // Only a regular file has its content kept; a path with nothing recorded is deleted again
        // by Defaire.
        if (fs::is_regular_file(chemin, e)) avant = LireFichier(chemin);
        anciens_.push_back({chemin, std::move(avant)});
    }

    void Terminer() { termine_ = true; }

private:
    void Defaire() {
        // Reverse order means that when a path was kept twice, its first recorded state, the one
        // from before the import, is applied last and wins.
        for (auto i = anciens_.rbegin(); i != anciens_.rend(); ++i) {
            std::error_code e;
            if (i->second) {
                EcrireFichierAtomique(i->first, *i->second);
            } else if (fs::is_regular_file(i->first, e)) {
                fs::remove(i->first, e);
            }
        }
    }

    // Each path with its content before the import, or nullopt when no file was there.
    std::vector<std::pair<std::string, std::optional<std::string>>> anciens_;
    bool termine_ = false;
};

void VerifierAbsents(const std::vector<std::string>& chemins, const std::string& dat) {
    std::error_code e;
    // The .dat is tested first so that an existing robot gets its own message, although the loop
    // below would also find it.
    if (fs::exists(dat, e)) throw RefusImport("le robot existe déjà (" + dat + ") : --remplacer pour le remplacer");
    for (const std::string& c : chemins) {
        if (fs::exists(c, e)) throw RefusImport("le fichier " + c + " existe déjà : --remplacer pour le remplacer");
    }
}

}  // namespace

BilanEcriture EcrireRobotImporte(const RobotImporte& importe, const std::string& dossierDonne, bool remplacer) {
    // Made absolute so that every path in the returned BilanEcriture is full.
    const std::string dossier = Absolu(dossierDonne).string();
    const std::string ini = (fs::path(dossier) / "Tarvel.ini").string();
    const fs::path robots = fs::path(dossier) / "Robot_def";
    std::error_code e;
    if (!FichierExiste(ini)) throw RefusImport("Tarvel.ini introuvable dans " + dossier);
    if (!fs::is_directory(robots, e)) throw RefusImport("dossier Robot_def introuvable dans " + dossier);
    const std::string fichierDat = importe.nomFichiers + ".dat";
    const std::string dat = (robots / fichierDat).string();
    std::vector<std::string> chemins;
    // Mesh paths follow the order of Elements and the .dat comes last; the write loop below relies
    // on chemins[i] matching Elements[i].
    for (const Element& el : importe.robot.Elements) chemins.push_back((robots / el.Fichier).string());
    chemins.push_back(dat);
    if (!remplacer) VerifierAbsents(chemins, dat);
    // Done before any write, so a name clash is refused with nothing changed.
    const PlaceListe place = ChercherListe(ini, importe.robot.Nom, fichierDat);

    Ecriture ecriture;
    BilanEcriture bilan{chemins, place.numero, !place.present};
    for (std::size_t i = 0; i < importe.robot.Elements.size(); ++i) {
        // Each element must carry a mesh, since it is dereferenced here.
        ecriture.Ecrire(chemins[i], TexteSTLBinaire(*importe.robot.Elements[i].maillage));
    }
    ecriture.Ecrire(dat, Utf8VersAnsi(TexteDefinition(importe)));
    // A robot already in the list keeps its section and the count unchanged.
    if (!place.present) {
        // Kept before both profile writes, so a failure of the second also undoes the first.
        ecriture.Garder(ini);
        const std::string section = "Robot" + std::to_string(place.numero);
        if (!EcrireProfil(section, {{"Nom", importe.robot.Nom}, {"Fichier", fichierDat}}, ini) ||
            !EcrireProfil("TARVEL", "NB_robot", std::to_string(place.numero), ini)) {
            throw RefusImport("écriture impossible de " + ini + " ; rien n'a été importé");
        }
        bilan.ecrits.push_back(ini);
    }
    ecriture.Terminer();
    return bilan;
}

}  // namespace tarvel
