/*
 * Implements the batch console's answers to the core and the texts it prints. Peindre marks the
 * line being run and restarts the step count, each Redessiner then appends one CSV row for that
 * line, and LigneExecutee prints the line's report once it has run. EcrireFin closes with the end
 * reason, the final pose and the collected log. Axis values are indexed from 1 to NB_axe.
 */
#include "program/batch/ExecutionConsole.h"

#include <cstdio>

#include "app/Conventions.h"
#include "program/LigneProgramme.h"

namespace tarvel {

namespace {

void AjouterValeurs(std::string& texte, const ValeursAxes& valeurs, int nbAxes, char separateur) {
    // Index 0 of the axis arrays is never written out.
    for (int k = 1; k <= nbAxes; ++k) {
        texte += separateur;
        texte += TexteNombre(valeurs[static_cast<std::size_t>(k)]);
    }
}

void AjouterVecteur(std::string& texte, const Vecteur& v, char separateur) {
    for (double c : {v.x, v.y, v.z}) {
        texte += separateur;
        texte += TexteNombre(c);
    }
}

ValeursAxes AxesActuels(const Robot& robot) {
    ValeursAxes v{};
    for (int k = 1; k <= robot.NB_axe; ++k) {
        v[static_cast<std::size_t>(k)] = robot.Elements[static_cast<std::size_t>(k)].Valeur;
    }
    return v;
}

void AjouterPose(std::string& texte, const Etat& etat) {
    texte += "  axes :";
    AjouterValeurs(texte, AxesActuels(etat.robot), etat.robot.NB_axe, ' ');
    texte += "\n  outil :";
    AjouterVecteur(texte, etat.repereOutil.Pt, ' ');
    texte += '\n';
}

// With two axes the header reads "ligne,pas,axe1,axe2,outil_x,..." followed by the tool point and
// the Vx and Vz vectors.
std::string EnteteCsv(int nbAxes) {
    std::string entete = "ligne,pas";
    for (int k = 1; k <= nbAxes; ++k) entete += ",axe" + std::to_string(k);
    return entete + ",outil_x,outil_y,outil_z,vx_x,vx_y,vx_z,vz_x,vz_y,vz_z\n";
}

}  // namespace

std::string TexteFin(FinExecution fin) {
    switch (fin) {
        case FinExecution::FinDuTexte:
            return "fin du texte";
        case FinExecution::InstructionEnd:
            return "END";
        case FinExecution::MouvementRefuse:
            return "mouvement refusé";
        case FinExecution::PointInaccessible:
            return "point inaccessible";
        case FinExecution::Arret:
            return "arrêt";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

ExecutionConsole::ExecutionConsole(Etat& etat, std::vector<std::string> lignes, ConfigurationBras configuration,
                                   bool avecCsv, std::FILE* sortie)
    : etat_(etat), lignes_(std::move(lignes)), configuration_(configuration), avecCsv_(avecCsv), sortie_(sortie) {}

void ExecutionConsole::EcrireLog(const std::string& texte, int16_t voyant) {
    // There is no lamp to light, so a red one is kept in the text as a suffix.
    journal_.push_back(voyant == VoyantRouge ? texte + "  (voyant rouge)" : texte);
}

void ExecutionConsole::MessageErreur(const std::string& titre, const std::string& texte) {
    // Goes to standard error, apart from the reports written to sortie_.
    std::fprintf(stderr, "tarvel-batch : %s : %s\n", titre.c_str(), texte.c_str());
}

void ExecutionConsole::Redessiner() {
    if (!avecCsv_) return;
    // Built at first use, once the robot's axis count is known.
    if (csv_.empty()) csv_ = EnteteCsv(etat_.robot.NB_axe);
    ++pas_;
    csv_ += std::to_string(ligneCourante_ + 1) + ',' + std::to_string(pas_);
    AjouterValeurs(csv_, AxesActuels(etat_.robot), etat_.robot.NB_axe, ',');
    const RepereOutil& o = etat_.repereOutil;
    AjouterVecteur(csv_, o.Pt, ',');
    AjouterVecteur(csv_, o.Vx, ',');
    AjouterVecteur(csv_, o.Vz, ',');
    csv_ += '\n';
}

const std::string& ExecutionConsole::Csv() {
    if (csv_.empty()) csv_ = EnteteCsv(etat_.robot.NB_axe);
    return csv_;
}

std::optional<std::string> ExecutionConsole::Ligne(int numero) {
    // Any number outside the loaded lines gives nothing.
    if (numero < 0 || static_cast<std::size_t>(numero) >= lignes_.size()) return std::nullopt;
    return lignes_[static_cast<std::size_t>(numero)];
}

void ExecutionConsole::Peindre(int numero, int32_t /*couleur*/) {
    ligneCourante_ = numero;
    // The colour is ignored; the step count restarts so each line's rows count from 1.
    pas_ = 0;
}

void ExecutionConsole::LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) {
    std::string texte = "ligne " + std::to_string(compte.numero + 1) + " : " + compte.texte + '\n';
    // PAUSE, END and lines without an instruction get only their text; the others add the targets
    // when set, then the current axes and tool point.
    if (compte.code != PAUSE && compte.code != END && compte.code != SansInstruction) {
        if (compte.cibleFixee) {
            texte += "  cibles :";
            AjouterValeurs(texte, etat.PositionCible, etat.robot.NB_axe, ' ');
            texte += '\n';
        }
        AjouterPose(texte, etat);
    }
    std::fputs(texte.c_str(), sortie_);
}

void ExecutionConsole::EcrireFin(FinExecution fin) const {
    std::string texte = "fin : " + TexteFin(fin) + '\n';
    AjouterPose(texte, etat_);
    texte += "journal :\n";
    for (const std::string& ligne : journal_) texte += "  " + ligne + '\n';
    std::fputs(texte.c_str(), sortie_);
}

}  // namespace tarvel
