#include "session/program/Apprentissage.h"

#include <cmath>
#include <vector>

#include "base/Conventions.h"
#include "kinematics/Chaine.h"
#include "kinematics/DestinationOutil.h"
#include "kinematics/ModeleInverse.h"
#include "kinematics/Orientation.h"

namespace tarvel {

namespace {

using Destination = DestinationOutil;

// Rounding noise of the frame's walk written as 0, as the user would type it;
// the line is checked against the axes afterwards all the same.
double SansBruit(double v) {
    return std::fabs(v) < 1e-9 ? 0 : v;
}

// The values as the line gives them back to the runner.
double Relu(double v) {
    return LireNombre(TexteNombre(v));
}

bool RendLesValeurs(const Robot& r, const Destination& d, ConfigurationBras configuration) {
    Vecteur p{Relu(d.p.x), Relu(d.p.y), Relu(d.p.z)};
    ValeursAxes v{};
    const OrientationCible o{Relu(d.A), Relu(d.B), Relu(d.C), false};
    if (ResoudreDestination(r, p, o, configuration, v).resolution != Resolution::Atteinte) return false;
    for (int k = 1; k <= r.NB_axe; ++k) {
        if (!(std::fabs(v[k] - r.Elt(k).Valeur) <= 1e-9)) return false;
    }
    return true;
}

// The current choice first, then the others the kind reads.
std::vector<ConfigurationBras> Choix(const Robot& r, ConfigurationBras courante) {
    std::vector<ConfigurationBras> choix{courante};
    const bool haute = r.Type == 2, gauche = r.Type == 1 || r.Type == 2;
    for (bool h : {false, true}) {
        for (bool g : {false, true}) {
            const ConfigurationBras c{haute ? h : courante.positionHaute, gauche ? g : courante.positionGauche};
            if (c.positionHaute != courante.positionHaute || c.positionGauche != courante.positionGauche) {
                choix.push_back(c);
            }
        }
    }
    return choix;
}

std::string Case(const char* nom, bool cochee) {
    return std::string(nom) + (cochee ? " cochée" : " décochée");
}

std::string Commentaire(const Robot& r, const std::optional<ConfigurationBras>& c) {
    if (!c) return "' MOVEA ci-dessus : ne ramène pas ces valeurs d'axes, MOVEJ les ramène";
    std::string texte = "' MOVEA ci-dessus : ";
    if (r.Type == 2) texte += Case("Position Haute", c->positionHaute) + ", ";
    return texte + Case("Position Gauche", c->positionGauche);
}

std::string Instruction(const char* motCle, const std::vector<double>& valeurs) {
    std::string ligne = motCle;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        ligne += i ? "," : "(";
        ligne += TexteNombre(valeurs[i]);
    }
    return ligne + ")";
}

}  // namespace

std::string LigneMOVEJ(const Robot& robot) {
    std::vector<double> valeurs;
    for (int k = 1; k <= robot.NB_axe; ++k) valeurs.push_back(robot.Elt(k).Valeur);
    return Instruction("MOVEJ", valeurs);
}

std::optional<LigneMOVEA> ApprendreMOVEA(const Robot& robot, ConfigurationBras courante) {
    if (robot.Type < 1 || robot.Type > 4) return std::nullopt;
    Robot copie = robot;
    Destination d = DestinationDuRepere(robot, CalculRepereOutil(copie));
    d = {{SansBruit(d.p.x), SansBruit(d.p.y), SansBruit(d.p.z)}, SansBruit(d.A), SansBruit(d.B), SansBruit(d.C)};
    LigneMOVEA appris;
    // The solver keeps C within the tool axis's limits by whole turns; the
    // turn that gives back the current value is the one to write.
    for (const ConfigurationBras& c : Choix(robot, courante)) {
        for (double tour : {0.0, 360.0, -360.0}) {
            Destination tournee = d;
            tournee.C += tour;
            if (!appris.configuration && RendLesValeurs(robot, tournee, c)) {
                appris.configuration = c;
                d = tournee;
            }
        }
    }
    appris.ligne = Instruction("MOVEA", {d.p.x, d.p.y, d.p.z, d.A, d.B, d.C});
    const bool telleQuelle = appris.configuration && appris.configuration->positionHaute == courante.positionHaute &&
                             appris.configuration->positionGauche == courante.positionGauche;
    if (!telleQuelle) appris.commentaire = Commentaire(robot, appris.configuration);
    return appris;
}

}  // namespace tarvel
