#include "session/batch/ChargerRobotBatch.h"

#include <filesystem>

#include "base/Fichiers.h"
#include "base/Ini.h"
#include "kinematics/Chaine.h"
#include "session/ChargementRobot.h"
#include "session/Demarrage.h"
#include "session/workpiece/Piece.h"

namespace tarvel {

namespace {

// The path as given when it names a file; otherwise a bare name is a file of
// `dossier`, as the settings file's "Fichier" names robots.
std::string CheminDans(const std::string& dossier, const std::string& nom) {
    if (FichierExiste(nom) || nom.find_first_of("/\\") != std::string::npos) return nom;
    return JoindreChemin(dossier, nom);
}

// "<what> introuvable : <name>", and where a bare name was looked for.
std::string Introuvable(const std::string& quoi, const std::string& nom, const std::string& chemin,
                        const std::string& dossier) {
    return quoi + " introuvable : " + (chemin == nom ? nom : nom + ", ni dans " + dossier);
}

// The file a run names, in `chemin`; missing or unreadable, false with
// `erreur`: "<what> introuvable : ..." or "<what> illisible : <path>".
bool TrouverFichier(const std::string& quoi, const std::string& nom, const std::string& sousDossier, const Etat& etat,
                    std::string& chemin, std::string& erreur) {
    const std::string dossier = etat.DossierProgramme + sousDossier;
    chemin = CheminDans(dossier, nom);
    if (FichierExiste(chemin)) return true;
    std::error_code e;
    erreur =
        std::filesystem::exists(chemin, e) ? quoi + " illisible : " + chemin : Introuvable(quoi, nom, chemin, dossier);
    return false;
}

// The log of a read, noting the "Error #" box of a read that stopped
// part-way instead of showing it, and the last line in red: the run's
// refusal says them.
class JournalNote : public SortieLog {
public:
    explicit JournalNote(SortieLog& log) : log_(log) {}
    void EcrireLog(const std::string& texte, int16_t voyant) override {
        if (voyant == VoyantRouge) rouge = texte;
        log_.EcrireLog(texte, voyant);
    }
    void EffacerLog() override { log_.EffacerLog(); }
    void MessageErreur(const std::string& titre, const std::string& texte) override {
        if (erreur.empty()) erreur = titre + " : " + texte;
    }
    void Voyant(int16_t voyant, bool visible) override { log_.Voyant(voyant, visible); }

    std::string erreur;
    std::string rouge;

private:
    SortieLog& log_;
};

}  // namespace

bool ChargerRobotBatch(Etat& etat, const std::string& fichierRobot, const std::string& fichierCellule,
                       ExecutionConsole& console, std::string& erreur) {
    if (fichierRobot.empty() && !FichierExiste(etat.FichierSettings())) {
        erreur = "fichier de réglages introuvable : " + etat.FichierSettings();
        return false;
    }
    const std::string fichier =
        fichierRobot.empty() ? FichierRobotCourant(etat, console) : CheminDans(etat.DossierRobots(), fichierRobot);
    if (!FichierExiste(fichier)) {
        erreur =
            Introuvable("fichier robot", fichierRobot.empty() ? fichier : fichierRobot, fichier, etat.DossierRobots());
        return false;
    }
    std::string cellule;
    if (!fichierCellule.empty() &&
        !TrouverFichier("fichier cellule", fichierCellule, "/Cellules/", etat, cellule, erreur)) {
        return false;
    }
    JournalNote journal(console);
    if (!ChargerRobot(fichier, etat, journal, {UsageMaillages::Collisions, {}, cellule})) {
        erreur = console.DerniereLigneJournal();
        return false;
    }
    if (!cellule.empty() && etat.FichierCellule.empty()) {
        erreur = journal.rouge;
        return false;
    }
    etat.repereOutil = CalculRepereOutil(etat.robot);
    return true;
}

bool ChargerPieceBatch(Etat& etat, const std::string& fichier, SortieLog& log, std::string& erreur) {
    std::string chemin;
    if (!TrouverFichier("fichier pièce", fichier, "/Pieces/", etat, chemin, erreur)) return false;
    JournalNote lecture(log);
    PoserNouvellePiece(etat, chemin, lecture);
    if (!lecture.erreur.empty()) {
        erreur = "fichier pièce illisible : " + chemin + " (" + lecture.erreur + ")";
        return false;
    }
    if (etat.Piece.maillage->NbFacettes == 0) {
        erreur = "fichier pièce sans facette : " + chemin;
        return false;
    }
    return true;
}

}  // namespace tarvel
