#pragma once
// The one state record of the program: everything the window and the core
// share. The main window owns it; every test builds its own.
#include <cstdint>
#include <string>

#include "cell/Cellule.h"
#include "kinematics/Repere.h"
#include "kinematics/ValeursAxes.h"
#include "robot/Robot.h"
#include "session/Activite.h"
#include "session/Chronologie.h"
#include "session/Collisions.h"
#include "session/Trajectoire.h"

namespace tarvel {

// Display modes of the "Affichage" frame.
enum ModeAffichage : int16_t { TraitCache = 1, FilDeFer = 2, Ombree = 3 };

struct Etat {
    std::string DossierProgramme;  // folder of the executable, no trailing separator
    std::string FichierRobot;      // full path of the current robot's file
    int16_t VitesseSimulation = 50;
    int16_t ModeAffichage = Ombree;

    Robot robot;
    bool RobotCharge = false;
    Element Piece;

    RepereOutil repereOutil;       // the tool frame of the current axis values
    ValeursAxes PositionDepart{};  // start and target of the last joint move
    ValeursAxes PositionCible{};
    bool PieceSaisie = false;  // the gripper holds the workpiece
    EtatCollisions collisions;
    Trajectoire trajectoire;  // the tool point's path over the last run or check
    Chronologie chrono;       // the time of the last run or check
    bool TempsReel = false;   // a run's moves play at the robot's own speed
    // MOVESV and MOVESA keep the tool on a straight line: the setting
    // "Mouvements S en ligne droite", key LigneDroite of [TARVEL]; batch option --ligne-droite.
    bool LigneDroite = false;

    Vue vue;      // the current view
    Vue vueBase;  // the base view read with the robot file
    Grille grille;

    bool Arret = false;                   // stop request for a running program
    bool Reprise = false;                 // continue request for a program waiting at a PAUSE
    Activite activite = Activite::Libre;  // changed only through DefinirActivite

    std::string FichierProgramme;  // "" until a program file is opened or saved
    // The name the file dialogs' name box last held, shared by all their users.
    std::string NomDialogue;

    Cellule cellule;             // the objects around the robot; none when empty
    std::string FichierCellule;  // the cell's file, "" for none

    std::string FichierPiece;  // the path last taken from the workpiece dialog
    int16_t NumeroRobot = 0;   // the chooser's line last clicked (from 1), 0 before any click

    std::string FichierSettings() const { return DossierProgramme + "/Tarvel.ini"; }
    std::string DossierRobots() const { return DossierProgramme + "/Robot_def/"; }
};

}  // namespace tarvel
