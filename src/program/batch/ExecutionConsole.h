#pragma once
// The batch runner's window: it answers the core as the main window would,
// with nothing drawn, a PAUSE continued at once, and writes down what a run
// does: a report per instruction line as it runs, then the log, and the
// trajectory as CSV.
#include <cstdio>
#include <string>
#include <vector>

#include "app/Etat.h"
#include "app/Ihm.h"
#include "program/Execution.h"

namespace tarvel {

class ExecutionConsole : public Ihm, public SourceProgramme {
public:
    // The reports go to `sortie`. The robot may be set up after: the CSV
    // columns follow its axes.
    ExecutionConsole(Etat& etat, std::vector<std::string> lignes, ConfigurationBras configuration, bool avecCsv,
                     std::FILE* sortie);

    void EcrireLog(const std::string& texte, int16_t voyant) override;
    void EffacerLog() override { journal_.clear(); }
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

    std::optional<std::string> Ligne(int numero) override;
    void Peindre(int numero, int32_t couleur) override;
    void LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) override;

    // How the run ended, the final pose and the log as the window would
    // show it.
    void EcrireFin(FinExecution fin) const;
    // The header row, then one row per step.
    const std::string& Csv();
    const std::vector<std::string>& Journal() const { return journal_; }
    // The number (from 1) of the last instruction line run, 0 before any.
    int DerniereLigne() const { return ligneCourante_ + 1; }

private:
    Etat& etat_;
    std::vector<std::string> lignes_;
    ConfigurationBras configuration_;
    bool avecCsv_;
    std::FILE* sortie_;
    std::vector<std::string> journal_;
    std::string csv_;
    int ligneCourante_ = -1;
    int pas_ = 0;
};

// How a run's end reads in the report.
std::string TexteFin(FinExecution fin);

}  // namespace tarvel
