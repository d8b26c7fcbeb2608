/*
 * Runs a program one line at a time on the shared Etat. The constructor starts the trajectory and
 * the chrono and reads the axis count from the robot file. Pas runs one instruction and Terminer
 * runs until an end, both through Avancer, Ligne, Executer and Instruction. Instruction sends
 * moves to Articulaire or Cartesien, and both go on to Deplacer. A stop request sets Arret, which
 * the next check turns into an end. The destructor closes the trajectory and the chrono and frees
 * the activity.
 */
#include "session/program/Execution.h"

#include <algorithm>
#include <ctime>

#include "base/Conventions.h"
#include "base/Ini.h"
#include "kinematics/Chaine.h"
#include "kinematics/ModeleInverse.h"
#include "session/Activite.h"
#include "session/motion/DeplacerAxes.h"
#include "session/motion/MouvementDroit.h"
#include "session/motion/SignalerReponse.h"
#include "session/program/LigneProgramme.h"
#include "session/program/SuiviOrientation.h"

namespace tarvel {

namespace {

// Read at each run, so an edited file counts without loading the robot again.
int NbAxesFichier(const std::string& fichierRobot) {
    const double n = LireNombre(LireProfil("Robot", "NB_axe", fichierRobot));
    // Values outside 0..7 are clamped; for example, 9 gives 7 axes and -2 gives 0.
    return VersInt16(std::clamp(n, 0.0, 7.0));
}

// The program line (from 1) whose move the collision control checks, named
// by the closest approach; 0 again once the move is over, so that a jog
// during a PAUSE is no line's.
class LigneControlee {
public:
    // The constructor sets the line and the destructor resets it, so any way out of the move, an
    // exception included, leaves 0.
    LigneControlee(EtatCollisions& collisions, int ligne) : collisions_(collisions) { collisions_.ligne = ligne; }
    ~LigneControlee() { collisions_.ligne = 0; }
    LigneControlee(const LigneControlee&) = delete;
    LigneControlee& operator=(const LigneControlee&) = delete;

private:
    EtatCollisions& collisions_;
};

int HeureDuJour() {
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    // Returns seconds since local midnight; for example, 13:05:07 gives 47107.
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace

Execution::Execution(Etat& etat, Ihm& ihm, SourceProgramme& programme, int premiere)
    : etat_(etat), ihm_(ihm), programme_(programme), prochaine_(premiere) {
    // A stop left over from an earlier run would end this one at its first check, so it is
    // cleared.
    etat_.Arret = false;
    etat_.collisions.approche = {};
    nbAxes_ = NbAxesFichier(etat_.FichierRobot);
    // The trajectory starts at the tool point where the robot stands now.
    etat_.trajectoire.Commencer(CalculRepereOutil(etat_.robot).Pt);
    etat_.chrono.Commencer();
}

Execution::~Execution() {
    etat_.trajectoire.Arreter();
    etat_.chrono.Terminer();
    DefinirActivite(etat_, ihm_, Activite::Libre);
}

std::optional<FinExecution> Execution::Pas() {
    DefinirActivite(etat_, ihm_, Activite::Mouvement);
    const std::optional<FinExecution> fin = Avancer();
    // The activity is Mouvement only while the line runs; afterwards it is EntrePas between steps,
    // or Libre once the run has ended.
    DefinirActivite(etat_, ihm_, fin ? Activite::Libre : Activite::EntrePas);
    return fin;
}

FinExecution Execution::Terminer() {
    DefinirActivite(etat_, ihm_, Activite::Mouvement);
    std::optional<FinExecution> fin;
    while (!fin) fin = Avancer();
    DefinirActivite(etat_, ihm_, Activite::Libre);
    return *fin;
}

// Logs the stop and frees the activity; the destructor frees it again later.
FinExecution Execution::Arreter() {
    ihm_.EcrireLog("Programme arrêté", SansVoyant);
    DefinirActivite(etat_, ihm_, Activite::Libre);
    return FinExecution::Arret;
}

std::optional<FinExecution> Execution::Avancer() {
    std::optional<FinExecution> fin = Ligne();
    // Only a stop is logged here; other ends pass through unchanged.
    if (fin == FinExecution::Arret) return Arreter();
    return fin;
}

std::optional<FinExecution> Execution::Ligne() {
    // Ignored lines do not return, so one call consumes any blank or comment lines up to and
    // including one instruction.
    for (;; ++prochaine_) {
        std::optional<std::string> ligne = programme_.Ligne(prochaine_);
        if (!ligne) return FinExecution::FinDuTexte;
        std::string texte = NettoyerLigne(*ligne);
        const bool instruction = !LigneIgnoree(texte);
        if (std::optional<FinExecution> fin = Executer(prochaine_, std::move(texte))) return fin;
        // A stop raised during the line ends the run with finSurArret_, which Inaccessible sets to
        // PointInaccessible.
        if (etat_.Arret) return finSurArret_;
        if (instruction) {
            // The counter moves past the instruction only when it did not end the run, so the next
            // Pas starts at the following line.
            ++prochaine_;
            return std::nullopt;
        }
    }
}

std::optional<FinExecution> Execution::Executer(int numero, std::string texte) {
    if (LigneIgnoree(texte)) return std::nullopt;
    const LigneDecodee decodee = DecoderLigne(texte, arguments_);
    // The line is coloured before it runs, and LigneExecutee reports it afterwards whatever the
    // instruction returned.
    programme_.Peindre(numero, decodee.couleur);
    CompteRenduLigne compte{numero, std::move(texte), decodee.code, false};
    std::optional<FinExecution> fin = Instruction(decodee, compte);
    programme_.LigneExecutee(compte, etat_);
    return fin;
}

std::optional<FinExecution> Execution::Instruction(const LigneDecodee& decodee, CompteRenduLigne& compte) {
    switch (decodee.code) {
        case MOVEJ:
        case MOVESJ:
            return Articulaire(decodee, compte);
        case MOVEV:
        case MOVEA:
        case MOVESV:
        case MOVESA:
            return Cartesien(decodee, compte);
        case PAUSE:
            return Pause();
        case SPEED:
            return Vitesse(decodee.pourcent);
        case END:
            return FinExecution::InstructionEnd;
        // Codes not listed do nothing, but they are still painted and reported.
        default:
            return std::nullopt;
    }
}

// A seventh axis without a seventh argument keeps its last target, as
// the axes beyond the file's NB_axe do.
std::optional<FinExecution> Execution::Articulaire(const LigneDecodee& decodee, CompteRenduLigne& compte) {
    orientation_.AutreLigne(decodee.nbArguments);
    for (int k = 1; k <= nbAxes_; ++k) {
        double& cible = etat_.PositionCible[k];
        // Axes 1 to 6 take the decoded arguments, and axis 7 takes the seventh argument when one
        // is given. For example, a MOVEJ with six values leaves axis 7's target unchanged.
        cible = k < 7 ? arguments_[k] : decodee.septieme.value_or(cible);
    }
    // The report records that this line fixed a target before the move is tried, so it is recorded
    // even if the move fails.
    compte.cibleFixee = true;
    return Deplacer(Allure::Normale, compte.numero);
}

// The six-axis arm and the general solver take the whole orientation from
// entries 4 to 6, kept from line to line as it was given; the other kinds
// take C alone.
std::optional<FinExecution> Execution::Cartesien(const LigneDecodee& decodee, CompteRenduLigne& compte) {
    const int16_t code = decodee.code;
    const bool direction = code == MOVEV || code == MOVESV;
    Vecteur point{arguments_[1], arguments_[2], arguments_[3]};
    // A kind-3 robot given a direction (MOVEV, MOVESV) gets C = 0; in every other case C is
    // argument 6.
    OrientationCible o{arguments_[4], arguments_[5], etat_.robot.Type == 3 && direction ? 0 : arguments_[6], direction};
    if (etat_.robot.Type == 2 || etat_.robot.Type == 4) {
        o = orientation_.Cartesienne(direction, decodee.nbArguments, arguments_);
    }
    const ReponseModele r = ResoudreDestination(etat_.robot, point, o, ihm_.Configuration(), resultat_);
    SignalerReponse(ihm_, etat_.robot, r);
    if (r.resolution != Resolution::Atteinte) return Inaccessible(r.resolution);
    // Only axes 1 to nbAxes_ take the solver's values; axes beyond the file's count keep their
    // current targets.
    ValeursAxes cible = etat_.PositionCible;
    for (int k = 1; k <= nbAxes_; ++k) cible[k] = resultat_[k];
    const bool courte = code == MOVESV || code == MOVESA;
    // Only the short moves, MOVESV and MOVESA, go in a straight line, and only while the menu item
    // is on.
    const bool droite = courte && etat_.LigneDroite;
    // A refused line has already logged its reason; the run ends after this line, as it does for
    // an unreachable point.
    if (droite && !PreparerLigneDroite(etat_, ihm_, cible, ihm_.Configuration(), poses_, longueur_)) {
        return Inaccessible(Resolution::Refusee);
    }
    etat_.PositionCible = cible;
    compte.cibleFixee = true;
    return Deplacer(courte ? Allure::Courte : Allure::Normale, compte.numero, droite);
}

// The run ends after this line, as on a stop request.
std::optional<FinExecution> Execution::Inaccessible(Resolution r) {
    // Only a missing solver is logged here; other refusals were already reported by
    // SignalerReponse or PreparerLigneDroite.
    if (r == Resolution::SansModele) {
        ihm_.EcrireLog("Aucun modèle inverse pour les robots de type " + std::to_string(etat_.robot.Type), VoyantRouge);
    }
    // Returning nullopt lets Executer report the line before Ligne sees Arret and ends the run
    // with PointInaccessible.
    etat_.Arret = true;
    finSurArret_ = FinExecution::PointInaccessible;
    return std::nullopt;
}

std::optional<FinExecution> Execution::Deplacer(Allure allure, int numero, bool droite) {
    for (int k = 1; k <= etat_.robot.NB_axe; ++k) {
        // The start is the robot's actual values, so a move that stopped short leaves the next one
        // starting where it stopped.
        etat_.PositionDepart[k] = etat_.robot.Elt(k).Valeur;
    }
    bool joue = false;
    {
        // The collision control numbers lines from 1, one above the runner's numbering.
        LigneControlee ligne(etat_.collisions, numero + 1);
        joue = droite ? DeplacerLigneDroite(etat_, ihm_, poses_, longueur_) : DeplacerAxes(etat_, ihm_, allure);
    }
    if (!joue) {
        if (etat_.Arret) return FinExecution::Arret;
        // A failed move with a recorded collision step counts as a collision; otherwise it counts
        // as a refused move.
        return etat_.collisions.pasCollision > 0 ? FinExecution::Collision : FinExecution::MouvementRefuse;
    }
    etat_.trajectoire.NoterFinDeLigne(etat_.repereOutil.Pt);
    // On success, the start takes the reached target for axes up to the file's count.
    for (int k = 1; k <= nbAxes_; ++k) etat_.PositionDepart[k] = etat_.PositionCible[k];
    return std::nullopt;
}

// Accelerations stay as they are: only the speeds scale.
std::optional<FinExecution> Execution::Vitesse(double pourcent) {
    // The negated test also refuses NaN: 0, 150 and NaN are refused, while 1 and 100 are accepted.
    if (!(pourcent >= 1 && pourcent <= 100)) {
        ihm_.EcrireLog("SPEED hors limites", VoyantRouge);
        return FinExecution::MouvementRefuse;
    }
    etat_.chrono.pourcent = pourcent;
    return std::nullopt;
}

// Only a continue asked during the wait counts. Jogs and destinations
// played during the wait are not part of the program's path.
std::optional<FinExecution> Execution::Pause() {
    ihm_.EcrireLog("COMMANDE PAUSE", SansVoyant);
    ihm_.EcrireLog("APPUYEZ SUR LE BOUTON ENTREE (JAUNE)", SansVoyant);
    ihm_.PointeurSurReprise();
    // A continue asked before the PAUSE is discarded.
    etat_.Reprise = false;
    etat_.trajectoire.Arreter();
    etat_.chrono.enregistrement = false;
    DefinirActivite(etat_, ihm_, Activite::Pause);
    // Events are handled in a loop until a continue or a stop arrives, with the button highlighted
    // on each pass.
    while (!etat_.Reprise && !etat_.Arret) {
        ihm_.SurbrillanceReprise(true);
        ihm_.TraiterEvenements();
    }
    ihm_.SurbrillanceReprise(false);
    // A stop during the wait ends the run without resuming the trajectory or the chrono; the
    // destructor closes them.
    if (etat_.Arret) return FinExecution::Arret;
    DefinirActivite(etat_, ihm_, Activite::Mouvement);
    etat_.trajectoire.Reprendre();
    etat_.chrono.enregistrement = true;
    // Reprise is cleared again, so the next PAUSE waits for a fresh press.
    etat_.Reprise = false;
    return std::nullopt;
}

FinExecution ExecuterProgramme(Etat& etat, Ihm& ihm, SourceProgramme& programme) {
    // The temporary Execution is destroyed once Terminer returns, which ends the trajectory and
    // the chrono before the result is handed back.
    return Execution(etat, ihm, programme).Terminer();
}

std::optional<FinExecution> SimulationFichier(Etat& etat, Ihm& ihm, SourceProgramme& programme) {
    ihm.EffacerLog();
    if (!etat.RobotCharge) {
        ihm.EcrireLog("Vous devez charger un Robot", SansVoyant);
        return std::nullopt;
    }
    if (etat.FichierProgramme.empty()) {
        ihm.EcrireLog("Vous devez ouvrir un fichier Iso", SansVoyant);
        return std::nullopt;
    }
    // The log is cleared again after the checks, so the run starts on an empty log.
    ihm.EffacerLog();
    const int t0 = HeureDuJour();
    ihm.EcrireLog("temps departs " + FormatHeure(t0), SansVoyant);
    const FinExecution fin = ExecuterProgramme(etat, ihm, programme);
    const int t1 = HeureDuJour();
    ihm.EcrireLog("temps fin " + FormatHeure(t1), SansVoyant);
    // A run across midnight still lasts t1 - t0.
    ihm.EcrireLog("temps diff " + FormatHeure((t1 - t0 + 86400) % 86400), SansVoyant);
    return fin;
}

}  // namespace tarvel
