#pragma once
// The program runner: it steps through a program's lines from the top,
// paints each instruction line in its colour, then runs it (joint and
// Cartesian moves, PAUSE, END). The window and the batch runner both run
// programs here, so they run them alike.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kinematics/ReponseModele.h"
#include "kinematics/ValeursAxes.h"
#include "session/Etat.h"
#include "session/Ihm.h"
#include "session/motion/DeplacerAxes.h"
#include "session/program/LigneProgramme.h"
#include "session/program/SuiviOrientation.h"

namespace tarvel {

// What an instruction line did, for those who report it.
struct CompteRenduLigne {
    int numero = 0;     // from 0
    std::string texte;  // the cleaned line
    int16_t code = 0;
    // A move was tried: PositionCible holds this line's targets.
    bool cibleFixee = false;
};

// The program the runner steps through: the window's editor or a file's
// lines, numbered from 0.
class SourceProgramme {
public:
    virtual ~SourceProgramme() = default;
    // Line `numero` without its line end, read only when the run reaches it
    // (during a PAUSE the user may edit the lines below); nothing past the
    // last line.
    virtual std::optional<std::string> Ligne(int numero) = 0;
    // Paints the line in `couleur` (R + 256 G + 65536 B) and leaves it selected.
    virtual void Peindre(int numero, int32_t couleur) = 0;
    // The instruction line has run; `etat` shows where it left the robot.
    virtual void LigneExecutee(const CompteRenduLigne& /*compte*/, const Etat& /*etat*/) {}
};

enum class FinExecution {
    FinDuTexte,         // every line has run
    InstructionEnd,     // an END line
    MouvementRefuse,    // a target outside an axis's limits, logged by the move, or a SPEED outside 1 to 100
    Collision,          // a step of a move brought two objects into contact, logged by the move
    PointInaccessible,  // a Cartesian line out of reach, logged by the solver
    Arret,              // the user's stop request, seen at a PAUSE or at a step of a move
};

// A run under way, line by line: the arguments of the previous lines, the
// destination point, the orientation follow-up and the speed (SPEED, 100 %
// when the run starts) carry from one line to the next, so a run taken in
// steps does what a run in one go does. Each move is timed (Etat::chrono).
class Execution {
public:
    // Arret is cleared, the closest approach forgotten and the file's NB_axe
    // read; the run starts at line `premiere` (from 0) with its arguments at
    // 0. The last path is cleared and the tool's path recorded from the
    // current pose until the run ends. While a line's move plays, the
    // collision state's `ligne` is that line's number (from 1).
    // The activity is Mouvement while lines run, Pause during a PAUSE's
    // wait, EntrePas between two steps and Libre once the run has ended or
    // is dropped.
    Execution(Etat& etat, Ihm& ihm, SourceProgramme& programme, int premiere = 0);
    ~Execution();
    Execution(const Execution&) = delete;
    Execution& operator=(const Execution&) = delete;

    // Runs the lines up to the next instruction line, that one included. No
    // result: the run goes on at the line after it; otherwise how it ended.
    std::optional<FinExecution> Pas();
    // Every line from here to the end of the run.
    FinExecution Terminer();
    // The user's stop, seen by the run or asked between two steps: the log
    // says "Programme arrêté" and the run has ended.
    FinExecution Arreter();

private:
    std::optional<FinExecution> Avancer();
    std::optional<FinExecution> Ligne();
    std::optional<FinExecution> Executer(int numero, std::string texte);
    std::optional<FinExecution> Instruction(const LigneDecodee& decodee, CompteRenduLigne& compte);
    std::optional<FinExecution> Articulaire(const LigneDecodee& decodee, CompteRenduLigne& compte);
    std::optional<FinExecution> Cartesien(const LigneDecodee& decodee, CompteRenduLigne& compte);
    std::optional<FinExecution> Inaccessible(Resolution r);
    // droite: the straight line whose steps poses_ holds.
    std::optional<FinExecution> Deplacer(Allure allure, int numero, bool droite = false);
    std::optional<FinExecution> Pause();
    std::optional<FinExecution> Vitesse(double pourcent);

    Etat& etat_;
    Ihm& ihm_;
    SourceProgramme& programme_;
    int prochaine_ = 0;
    int nbAxes_ = 0;
    ArgumentsLigne arguments_{};
    SuiviOrientation orientation_;
    ValeursAxes resultat_{};
    std::vector<ValeursAxes> poses_;  // the steps of the straight line under way
    double longueur_ = 0;             // and its length
    FinExecution finSurArret_ = FinExecution::Arret;
};

// One run. Arret is cleared first; the number of axes a MOVEJ sets is the
// "NB_axe" of the robot file on disk (0 to 7); the arguments start at 0.
// Empty and comment lines are neither painted nor run. A move or a solve
// that fails ends the run after its line, the robot where the last played
// move left it. A PAUSE logs two lines, puts the pointer on the continue
// button and lets the window's events run until Reprise (cleared before and
// after) or Arret. A stop request raised during a move ends it at its step.
FinExecution ExecuterProgramme(Etat& etat, Ihm& ihm, SourceProgramme& programme);

// The menu command: the log cleared; without a robot or a program file name
// a log line and nothing runs (no result); otherwise the run between the
// lines "temps departs", "temps fin" and "temps diff" (hh:mm:ss).
std::optional<FinExecution> SimulationFichier(Etat& etat, Ihm& ihm, SourceProgramme& programme);

}  // namespace tarvel
