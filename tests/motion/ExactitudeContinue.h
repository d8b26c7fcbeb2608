#pragma once
// The continuous check against an oracle that splits every step of a move
// into many poses and tests each with the yes/no query: shared by the suite's
// table and by the fuzz target that runs it at length.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "collision/ContactContinu.h"
#include "collision/Distance.h"
#include "collision/Paires.h"
#include "kinematics/Chaine.h"
#include "kinematics/ValeursDependantes.h"
#include "robot/LireMaillage.h"
#include "session/Collisions.h"
#include "session/LectureRobot.h"
#include "session/motion/DeplacerAxes.h"
#include "session/workpiece/Piece.h"

namespace tarvel::essai {

// A sample robot of data/ with its meshes and a sample workpiece (the block
// unless named) at its Position_Piece, the control on.
inline Etat SceneControle(const std::string& robot, Ihm& ihm, const std::string& piece = "Bloc_40x30x60.stl") {
    Etat etat;
    etat.DossierProgramme = TARVEL_DONNEES;
    etat.FichierRobot = etat.DossierRobots() + robot;
    LireFichierRobot(etat.FichierRobot, etat.robot, etat, ihm);
    etat.RobotCharge = true;
    for (Element& e : etat.robot.Elements) {
        if (!e.Fichier.empty()) LireMaillage(e, etat.DossierRobots() + e.Fichier, 0, ihm);
    }
    ActualiserValeursDependantes(etat.robot);
    NouvellePiece(etat, std::string(TARVEL_DONNEES) + "/Pieces/" + piece, ihm);
    ActiverCollisions(etat, ihm, true);
    return etat;
}

enum class GenreMouvement {
    Poignet,   // the axes after the three main ones, one step at speed 1
    Rail,      // a track alone, at speed 1
    Courte,    // every axis a little, as a MOVES line (Allure::Courte)
    TourAxe1,  // axis 1 across most of its range
};

struct Mouvement {
    GenreMouvement genre;
    std::vector<double> depart, cible;  // entry k for axis k
};

inline int PremierAxePrincipal(const Robot& r) {
    return r.PositionLineaire == 1 ? 2 : 1;
}

// A move of the kind from a pose drawn within the limits.
inline Mouvement TirerMouvement(const Robot& r, GenreMouvement genre, std::mt19937& gen) {
    Mouvement m{genre, std::vector<double>(std::size_t(r.NB_axe) + 1), {}};
    auto dans = [&](int k, double a, double b) {
        const Element& e = r.Elt(k);
        return std::clamp(std::uniform_real_distribution<double>(a, b)(gen), double(e.Mini_axe), double(e.Maxi_axe));
    };
    for (int k = 1; k <= r.NB_axe; ++k) m.depart[std::size_t(k)] = dans(k, r.Elt(k).Mini_axe, r.Elt(k).Maxi_axe);
    m.cible = m.depart;
    const int premier = PremierAxePrincipal(r);
    for (int k = 1; k <= r.NB_axe; ++k) {
        const auto i = std::size_t(k);
        const Element& e = r.Elt(k);
        switch (genre) {
            case GenreMouvement::Poignet:
                if (k >= premier + 3) m.cible[i] = dans(k, e.Mini_axe, e.Maxi_axe);
                break;
            case GenreMouvement::Rail:
                if (k == 1) m.cible[i] = dans(k, e.Mini_axe, e.Maxi_axe);
                break;
            case GenreMouvement::Courte:
                m.cible[i] = dans(k, m.depart[i] - 15, m.depart[i] + 15);
                break;
            case GenreMouvement::TourAxe1:
                if (k == premier) {
                    m.depart[i] = dans(k, e.Mini_axe, e.Mini_axe + 0.1 * (e.Maxi_axe - e.Mini_axe));
                    m.cible[i] = dans(k, e.Maxi_axe - 0.1 * (e.Maxi_axe - e.Mini_axe), e.Maxi_axe);
                }
                break;
        }
    }
    return m;
}

// The robot at the pose, dependent values brought up to date.
inline void Poser(Etat& etat, const std::vector<double>& axes) {
    for (int k = 1; k <= etat.robot.NB_axe; ++k) etat.robot.Elt(k).Valeur = axes[std::size_t(k)];
    ActualiserValeursDependantes(etat.robot);
}

// Every pair at least `ecart` apart at the robot's pose.
inline bool Degagee(Etat& etat, double ecart) {
    EtatCollisions& c = etat.collisions;
    PlacerObjets(etat.robot, etat.Piece, etat.PieceSaisie, c.travail, c.placements);
    const std::vector<ObjetCollision> objets =
        ObjetsCollision(etat.robot, *c.hierarchies, etat.Piece, *c.hierarchiePiece);
    for (const PaireObjets& p : c.paires) {
        const auto a = std::size_t(p.a), b = std::size_t(p.b);
        if (DistanceObjets(objets[a], c.placements[a], objets[b], c.placements[b], ecart) < ecart) return false;
    }
    return true;
}

// A move of the kind that starts with every pair apart and, when asked and
// found within a few hundred draws, ends with a pair in contact.
inline Mouvement TirerMouvementEssai(Etat& etat, GenreMouvement genre, bool versContact, std::mt19937& gen) {
    for (int essai = 0;; ++essai) {
        Mouvement m = TirerMouvement(etat.robot, genre, gen);
        Poser(etat, m.depart);
        if (!Degagee(etat, 1e-3)) continue;
        if (!versContact || essai >= 300) return m;
        Poser(etat, m.cible);
        if (!Degagee(etat, 1e-9)) return m;
    }
}

struct Instant {
    int pas = 0;   // 0: none
    double t = 0;  // the fraction of that step
    // With room for the rounding of a fraction read back from the values.
    bool operator<=(const Instant& o) const { return pas < o.pas || (pas == o.pas && t <= o.t + 1e-9); }
};

// The oracle: the move cut into steps as DeplacerAxes cuts it, each step
// split into `parts` poses, each tested with ControlerPaires over the checked
// pairs, up to the first pose in contact.
inline Instant OracleContact(Etat& etat, Allure allure, int parts) {
    Robot r = etat.robot;
    const EtatCollisions& c = etat.collisions;
    const int nbPas = NombrePas(etat, allure);
    const std::vector<ObjetCollision> objets = ObjetsCollision(r, *c.hierarchies, etat.Piece, *c.hierarchiePiece);
    std::vector<double> avant(r.Elements.size()), apres(r.Elements.size()), pose(r.Elements.size());
    for (std::size_t i = 0; i < r.Elements.size(); ++i) avant[i] = r.Elements[i].Valeur;
    apres = avant;
    PlacementsRobot travail;
    std::vector<Repere> placements;
    std::vector<ContactPaire> contacts(c.paires.size());
    for (int pas = 1; pas <= nbPas + 1; ++pas) {
        for (int k = 1; k <= r.NB_axe; ++k) {
            const auto i = std::size_t(k);
            apres[i] = pas <= nbPas ? apres[i] + (etat.PositionCible[i] - etat.PositionDepart[i]) / nbPas
                                    : etat.PositionCible[i];
        }
        const int numero = std::min(pas, nbPas);
        for (int j = 1; j <= parts; ++j) {
            const double t = j == parts ? 1 : double(j) / parts;
            for (std::size_t i = 0; i < pose.size(); ++i)
                pose[i] = t == 1 ? apres[i] : avant[i] + t * (apres[i] - avant[i]);
            PlacerObjets(r, pose, etat.Piece, etat.PieceSaisie, travail, placements);
            if (ControlerPaires(objets, placements, c.paires, ModeControle::PremierePaire, contacts) > 0) {
                return {numero, t};
            }
        }
        avant = apres;
    }
    return {};
}

struct Verdict {
    bool arretControle = false;
    bool contactOracle = false;
    bool enRetard = false;  // the control stopped after the oracle's first contact, or not at all
    bool troploin = false;  // the control's pair is farther than the tolerance at its pose
    double distanceArret = 0;
};

// Plays the move with the control and compares it with the oracle.
inline Verdict ComparerMouvement(Etat& etat, const Mouvement& m, Allure allure, int parts, Ihm& ihm) {
    Poser(etat, m.depart);
    for (int k = 1; k <= etat.robot.NB_axe; ++k) {
        etat.PositionDepart[std::size_t(k)] = m.depart[std::size_t(k)];
        etat.PositionCible[std::size_t(k)] = m.cible[std::size_t(k)];
    }
    Etat copie = etat;
    Verdict v;
    v.arretControle = !DeplacerAxes(copie, ihm, allure) && copie.collisions.pasCollision > 0;
    Instant arret;
    if (v.arretControle) {
        // The fraction of the stop in its step, from the axis that moves most
        // (a computed axis takes its value from others: not that one).
        const int nbPas = NombrePas(etat, allure), pas = copie.collisions.pasCollision;
        int kMax = 0;
        for (int k = 1; k <= etat.robot.NB_axe; ++k) {
            const double course = std::fabs(m.cible[std::size_t(k)] - m.depart[std::size_t(k)]);
            if (etat.robot.Elt(k).Type_axe != AxeCalcule &&
                (kMax == 0 || course > std::fabs(m.cible[std::size_t(kMax)] - m.depart[std::size_t(kMax)])))
                kMax = k;
        }
        const double delta = (m.cible[std::size_t(kMax)] - m.depart[std::size_t(kMax)]) / nbPas;
        double avant = m.depart[std::size_t(kMax)];
        for (int p = 1; p < pas; ++p) avant += delta;
        arret = {pas, delta == 0 ? 0 : (copie.robot.Elt(kMax).Valeur - avant) / delta};
        // The exact-target correction after the last step is counted with it.
        if (pas == nbPas && arret.t > 1) arret.t = 1;
        EtatCollisions& c = copie.collisions;
        PlacerObjets(copie.robot, copie.Piece, copie.PieceSaisie, c.travail, c.placements);
        const std::vector<ObjetCollision> objets =
            ObjetsCollision(copie.robot, *c.hierarchies, copie.Piece, *c.hierarchiePiece);
        const auto a = std::size_t(c.paireCollision.a), b = std::size_t(c.paireCollision.b);
        v.distanceArret = DistanceObjets(objets[a], c.placements[a], objets[b], c.placements[b], HUGE_VAL);
        v.troploin = v.distanceArret > SeuilContact(c.marge) + 1e-9;
    }
    const Instant oracle = OracleContact(etat, allure, parts);
    v.contactOracle = oracle.pas != 0;
    if (v.contactOracle) v.enRetard = !v.arretControle || !(arret <= oracle);
    return v;
}

}  // namespace tarvel::essai
