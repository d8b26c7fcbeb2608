/*
 * Keeps the cell held in Etat and its file name together through loading, clearing, adding an
 * object, changing an object's mesh file and saving. An object's Fichier is stored relative to the
 * cell file's folder when it lies inside it, and absolute otherwise. Each change reads or writes
 * first and touches Etat only on success, so a failed mesh read or write leaves the cell as it
 * was.
 */
#include "session/CelluleCourante.h"

#include <filesystem>
#include <system_error>

#include "cell/FichierCellule.h"

namespace tarvel {

namespace {

namespace fs = std::filesystem;

// Absolute and without "." or "..", and without a trailing separator.
fs::path Normal(const std::string& chemin) {
    std::error_code e;
    fs::path p = fs::absolute(chemin, e).lexically_normal();
    // "/a/b/" normalises with an empty filename; taking its parent gives "/a/b", while a root
    // keeps its own form.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

std::string DossierDe(const std::string& fichier) {
    // A cell never saved has no name, so its folder is "", which CheminRelatif reads as keeping
    // paths absolute.
    return fichier.empty() ? "" : fs::path(fichier).parent_path().string();
}

// The object's mesh read from its Fichier; "" or the reason.
std::string LireMaillageObjet(const std::string& fichierCellule, ObjetCellule& o, SortieLog& log) {
    MaillageCharge m = ChargerMaillage(CheminMaillage(fichierCellule, o), OptionsObjet(o));
    if (!m.maillage) return m.erreur;
    o.maillage = std::move(m.maillage);
    log.EcrireLog("Objet " + o.Nom + " : " + std::to_string(o.maillage->NbFacettes) + " facettes", SansVoyant);
    return "";
}

}  // namespace

void AucuneCellule(Etat& etat) {
    etat.cellule = {};
    etat.FichierCellule.clear();
}

bool ChargerCellule(const std::string& fichier, Etat& etat, SortieLog& log) {
    std::optional<Cellule> lue = LireCelluleAcceptee(fichier, log);
    if (!lue) return false;
    etat.cellule = std::move(*lue);
    etat.FichierCellule = fichier;
    return true;
}

std::string CheminRelatif(const std::string& chemin, const std::string& dossier) {
    const fs::path absolu = Normal(chemin);
    if (dossier.empty()) return absolu.string();
    const fs::path relatif = absolu.lexically_relative(Normal(dossier));
    // A path outside the folder (leading ".."), on another root (empty result) or equal to it
    // stays absolute. With folder /c, /c/m/p.stl gives m/p.stl and /d/p.stl stays as it is.
    if (relatif.empty() || *relatif.begin() == ".." || relatif == ".") return absolu.string();
    return relatif.string();
}

std::string AjouterObjet(Etat& etat, const std::string& chemin, SortieLog& log) {
    ObjetCellule o;
    o.Nom = fs::path(chemin).stem().string();
    o.Couleur = 8;  // the palette's grey
    o.Fichier = CheminRelatif(chemin, DossierDe(etat.FichierCellule));
    if (std::string erreur = LireMaillageObjet(etat.FichierCellule, o, log); !erreur.empty()) return erreur;
    etat.cellule.objets.push_back(std::move(o));
    return "";
}

std::string ChangerFichierObjet(Etat& etat, std::size_t k, const std::string& fichier, SortieLog& log) {
    // Works on a copy so a failed read leaves object k untouched; at throws when k is out of
    // range.
    ObjetCellule o = etat.cellule.objets.at(k);
    o.Fichier = fichier;
    if (std::string erreur = LireMaillageObjet(etat.FichierCellule, o, log); !erreur.empty()) return erreur;
    etat.cellule.objets[k] = std::move(o);
    return "";
}

std::string EnregistrerCellule(Etat& etat, const std::string& fichier) {
    Cellule copie = etat.cellule;  // the meshes are shared, not copied
    const std::string dossier = DossierDe(fichier);
    // Saved where it was read, every Fichier stays as its author wrote it.
    if (etat.FichierCellule.empty() || Normal(DossierDe(etat.FichierCellule)) != Normal(dossier)) {
        // Each mesh path is resolved against the old cell file and rewritten relative to the new
        // folder, so the saved cell still finds its meshes.
        for (ObjetCellule& o : copie.objets) o.Fichier = CheminRelatif(CheminMaillage(etat.FichierCellule, o), dossier);
    }
    if (std::string erreur = EcrireCellule(copie, fichier); !erreur.empty()) return erreur;
    // Etat takes the rewritten paths only once the write has succeeded.
    etat.cellule = std::move(copie);
    etat.FichierCellule = fichier;
    return "";
}

}  // namespace tarvel
