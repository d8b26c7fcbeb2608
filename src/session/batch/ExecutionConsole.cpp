/*
 * Implements the batch runner's console, which stands in for the window during a run. Before each
 * instruction line the runner calls Peindre, which resets the step count and the per-line log.
 * EcrireLog keeps every log entry in a log capped at kLignesJournal lines, and also copies it for
 * the current line's report while a line is running. Redessiner writes one CSV row per step,
 * writing the header first. LigneExecutee prints the line's report to `sortie_` and closes the
 * line. At the end, EcrireFin prints the summary and TerminerCsv completes the file.
 */
#include "session/batch/ExecutionConsole.h"

#include <cmath>
#include <cstdio>

#include "base/Conventions.h"
#include "session/Collisions.h"
#include "session/program/LigneProgramme.h"

namespace tarvel {

namespace {

// A program that pauses at every line would otherwise grow the log without end.
constexpr std::size_t kLignesJournal = 1000;

// Axes are indexed from 1, so with nbAxes 2 and ',' this appends ",v1,v2" and never touches entry
// 0.
void AjouterValeurs(std::string& texte, const ValeursAxes& valeurs, int nbAxes, char separateur) {
    for (int k = 1; k <= nbAxes; ++k) {
        texte += separateur;
        texte += TexteNombre(valeurs[k]);
    }
}

void AjouterVecteur(std::string& texte, const Vecteur& v, char separateur) {
    for (double c : {v.x, v.y, v.z}) {
        texte += separateur;
        texte += TexteNombre(c);
    }
}

// Entries past NB_axe, and entry 0, stay zero from the value-initialisation.
ValeursAxes AxesActuels(const Robot& robot) {
    ValeursAxes v{};
    for (int k = 1; k <= robot.NB_axe; ++k) {
        v[k] = robot.Elt(k).Valeur;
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

// The time of line `ligne`'s move (from 1), 0 when it played none.
double DureeLigne(const Etat& etat, int ligne) {
    // Only the move the chronometer holds as in progress is read, so a line whose move was
    // replaced or which played none reports 0; the duration is the profile's instant at that
    // move's end.
    const MouvementChronometre* m = etat.chrono.EnCours();
    return m != nullptr && m->ligne == ligne ? m->profil.Instant(m->fin) : 0;
}

// "distance minimale : D mm : A / B, ligne N, pas K", or nothing while the
// control is off or when nothing was measured.
std::string LigneApproche(const Etat& etat) {
    const ApprocheMinimale& a = etat.collisions.approche;
    // HUGE_VAL marks an approach that was never measured, so nothing is printed until some pair
    // has been measured.
    if (!etat.collisions.actif || a.distance == HUGE_VAL) return "";
    return "distance minimale : " + TexteNombre(a.distance) + " mm : " + NomsPaire(etat, a.paire) + ", ligne " +
           std::to_string(a.ligne) + ", pas " + std::to_string(a.pas) + '\n';
}

// With 2 axes and times on this gives "temps,ligne,pas,axe1,axe2,outil_x,...,vz_z", the same
// column order as the rows Redessiner writes.
std::string EnteteCsv(int nbAxes, bool temps) {
    std::string entete = temps ? "temps,ligne,pas" : "ligne,pas";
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
        case FinExecution::Collision:
            return "collision";
        case FinExecution::PointInaccessible:
            return "point inaccessible";
        case FinExecution::Arret:
            return "arrêt";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

ExecutionConsole::ExecutionConsole(Etat& etat, LignesSuivantes lignes, ConfigurationBras configuration,
                                   FichierAtomique* csv, std::FILE* sortie)
    : etat_(etat), lignes_(std::move(lignes)), configuration_(configuration), csv_(csv), sortie_(sortie) {
    // No curves are kept, so a run's memory does not grow with its number of steps.
    etat_.chrono.courbes = false;
}

void ExecutionConsole::EcrireLog(const std::string& texte, int16_t voyant) {
    journal_.push_back(voyant == VoyantRouge ? texte + "  (voyant rouge)" : texte);
    // Only entries written between Peindre and LigneExecutee go into that line's report.
    if (ligneEnCours_) journalLigne_.push_back(journal_.back());
    // Past the cap the oldest entry is dropped and counted, and EcrireFin prints that count before
    // the remaining lines.
    if (journal_.size() > kLignesJournal) {
        journal_.pop_front();
        ++journalOmis_;
    }
}

void ExecutionConsole::MessageErreur(const std::string& titre, const std::string& texte) {
    std::fprintf(stderr, "tarvel-batch : %s : %s\n", titre.c_str(), texte.c_str());
}

void ExecutionConsole::Redessiner() {
    // Without a CSV file each frame costs nothing.
    if (!csv_) return;
    // The header is written at the first row rather than in the constructor, so its axis columns
    // follow the robot loaded after construction.
    EcrireEnteteCsv();
    // Peindre resets pas_ to 0, so rows are numbered from 1 within each line.
    ++pas_;
    std::string ligne = temps_ ? TexteNombre(etat_.chrono.instant) + ',' : std::string();
    // ligneCourante_ counts from 0, and the CSV shows lines from 1.
    ligne += std::to_string(ligneCourante_ + 1) + ',' + std::to_string(pas_);
    AjouterValeurs(ligne, AxesActuels(etat_.robot), etat_.robot.NB_axe, ',');
    const RepereOutil& o = etat_.repereOutil;
    AjouterVecteur(ligne, o.Pt, ',');
    AjouterVecteur(ligne, o.Vx, ',');
    AjouterVecteur(ligne, o.Vz, ',');
    ligne += '\n';
    csv_->Ecrire(ligne);
}

void ExecutionConsole::EcrireEnteteCsv() {
    if (enteteCsv_) return;
    enteteCsv_ = true;
    csv_->Ecrire(EnteteCsv(etat_.robot.NB_axe, temps_));
}

std::string ExecutionConsole::TerminerCsv() {
    if (!csv_) return "";
    // Forces the header, so a run with no move still yields a file with its header row.
    EcrireEnteteCsv();
    return csv_->Terminer();
}

std::optional<std::string> ExecutionConsole::Ligne(int numero) {
    while (numeroLu_ < numero) {
        derniereLue_ = lignes_();
        if (!derniereLue_) return std::nullopt;
        ++numeroLu_;
    }
    return numero == numeroLu_ ? derniereLue_ : std::nullopt;
}

void ExecutionConsole::Peindre(int numero, int32_t /*couleur*/) {
    ligneCourante_ = numero;
    pas_ = 0;
    ligneEnCours_ = true;
    journalLigne_.clear();
}

void ExecutionConsole::LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) {
    std::string texte = "ligne " + std::to_string(compte.numero + 1) + " : " + compte.texte + '\n';
    // Lines without a move (PAUSE, END, SPEED, or no instruction) report only their text and their
    // log entries.
    if (compte.code != PAUSE && compte.code != END && compte.code != SPEED && compte.code != SansInstruction) {
        if (compte.cibleFixee) {
            texte += "  cibles :";
            AjouterValeurs(texte, etat.PositionCible, etat.robot.NB_axe, ' ');
            texte += '\n';
        }
        AjouterPose(texte, etat);
        // DureeLigne takes the line numbered from 1, which is why compte.numero + 1 is passed.
        if (temps_) texte += "  durée : " + TexteNombre(DureeLigne(etat, compte.numero + 1)) + " s\n";
    }
    for (const std::string& ligne : journalLigne_) texte += "  journal : " + ligne + '\n';
    // Closing the line here keeps later log entries out of any report until the next Peindre.
    ligneEnCours_ = false;
    journalLigne_.clear();
    std::fputs(texte.c_str(), sortie_);
}

void ExecutionConsole::EcrireFin(FinExecution fin) const {
    // The report runs in this order: closest approach, how the run ended, final pose, cycle time,
    // then the log.
    std::string texte = LigneApproche(etat_) + "fin : " + TexteFin(fin) + '\n';
    AjouterPose(texte, etat_);
    if (temps_) texte += "  durée du cycle : " + TexteNombre(etat_.chrono.instant) + " s\n";
    texte += "journal :\n";
    if (journalOmis_ > 0) texte += "  (" + std::to_string(journalOmis_) + " lignes plus anciennes omises)\n";
    for (const std::string& ligne : journal_) texte += "  " + ligne + '\n';
    std::fputs(texte.c_str(), sortie_);
}

}  // namespace tarvel
