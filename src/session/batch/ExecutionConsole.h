#pragma once
// The batch runner's window: it answers the core as the main window would,
// with nothing drawn, a PAUSE continued at once, and writes down what a run
// does: a report per instruction line as it runs, with what that line wrote
// to the log (a later line may clear it), then the log, and the trajectory as
// CSV. It holds one line of the program at a time and writes
// the CSV as it goes, so a run of any length keeps to constant memory.
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Fichiers.h"
#include "session/Etat.h"
#include "session/Ihm.h"
#include "session/program/Execution.h"

namespace tarvel {

// The program's lines in order, then nothing.
using LignesSuivantes = std::function<std::optional<std::string>()>;

class ExecutionConsole : public Ihm, public SourceProgramme {
public:
    // The reports go to `sortie`, the trajectory to `csv` unless it is null.
    // The robot may be set up after: the CSV columns follow its axes. No
    // curves are kept.
    ExecutionConsole(Etat& etat, LignesSuivantes lignes, ConfigurationBras configuration, FichierAtomique* csv,
                     std::FILE* sortie);

    void EcrireLog(const std::string& texte, int16_t voyant) override;
    void EffacerLog() override {
        journal_.clear();
        journalOmis_ = 0;
    }
    void MessageErreur(const std::string& titre, const std::string& texte) override;
    void Voyant(int16_t, bool) override {}
    // One CSV row per frame a move would draw.
    void Redessiner() override;
    void AfficherRepereOutil(const RepereOutil&) override {}
    void EcrireAxe(int, const std::string&) override {}
    ConfigurationBras Configuration() override { return configuration_; }
    void SurbrillanceReprise(bool) override {}
    void PointeurSurReprise() override {}
    // Nobody waits to press the continue button.
    void TraiterEvenements() override { etat_.Reprise = true; }
    void LaisserPasserEvenements() override {}
    void ActiviteChangee(Activite) override {}
    double Horloge() override { return HorlogeMachine(); }
    void Patienter(double) override {}

    // The runner asks for the lines in order, each once or again.
    std::optional<std::string> Ligne(int numero) override;
    void Peindre(int numero, int32_t couleur) override;
    void LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) override;

    // With times: each move's duration after its tool point, the cycle's
    // after the final pose, and a first CSV column of the program's time.
    void EcrireTemps(bool oui) { temps_ = oui; }

    // The closest approach, with the collision control on, then how the run
    // ended, the final pose and the log as the window would show it.
    void EcrireFin(FinExecution fin) const;
    // Completes the CSV (the header row alone when nothing moved) and puts
    // it in place: "" or the reason.
    std::string TerminerCsv();
    // The last line of the log ("" when it is empty).
    std::string DerniereLigneJournal() const { return journal_.empty() ? "" : journal_.back(); }
    // The number (from 1) of the last instruction line run, 0 before any.
    int DerniereLigne() const { return ligneCourante_ + 1; }

private:
    void EcrireEnteteCsv();

    Etat& etat_;
    LignesSuivantes lignes_;
    std::optional<std::string> derniereLue_;
    int numeroLu_ = -1;
    ConfigurationBras configuration_;
    FichierAtomique* csv_;
    bool enteteCsv_ = false;
    std::FILE* sortie_;
    std::deque<std::string> journal_;  // its last lines only
    long journalOmis_ = 0;
    bool ligneEnCours_ = false;
    std::vector<std::string> journalLigne_;  // what the line being run wrote to the log
    int ligneCourante_ = -1;
    int pas_ = 0;
    bool temps_ = false;
};

// How a run's end reads in the report.
std::string TexteFin(FinExecution fin);

}  // namespace tarvel
