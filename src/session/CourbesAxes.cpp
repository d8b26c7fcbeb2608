#include "session/CourbesAxes.h"

#include <algorithm>
#include <cmath>

#include "base/Conventions.h"
#include "kinematics/Chaine.h"
#include "kinematics/CheminPas.h"

namespace tarvel {

namespace {

// Which limit a point takes where the acceleration jumps.
enum class Cote { Avant, Apres };

struct Echeance {
    double tau;  // time since the move began
    Cote cote;
    auto operator<=>(const Echeance&) const = default;
};

// One move seen through its profile, with the time at which it stopped.
class Lecture {
public:
    explicit Lecture(const MouvementChronometre& m) : m_(m), fin_(m.profil.Instant(m.fin)) {}

    double Fin() const { return fin_; }

    // Whether the side `cote` of tau lies before `borne`.
    bool Avant(double tau, Cote cote, double borne) const { return cote == Cote::Apres ? tau < borne : tau <= borne; }

    double Fraction(double tau) const { return tau < fin_ ? m_.profil.Fraction(tau) : m_.fin; }

    double Vitesse(double tau, Cote cote) const { return Avant(tau, cote, fin_) ? m_.profil.Vitesse(tau) : 0; }

    // Constant on each phase: the phase is picked by comparing against the
    // very figures the corners are sampled at, so a corner's two sides are exact.
    double Acceleration(double tau, Cote cote) const {
        const ProfilMouvement& p = m_.profil;
        if (Avant(tau, cote, 0) || !Avant(tau, cote, fin_)) return 0;
        const double rampe = p.Acceleration(p.acceleration / 2);
        if (Avant(tau, cote, p.acceleration)) return rampe;
        if (Avant(tau, cote, p.duree - p.acceleration)) return 0;
        return -rampe;
    }

    // The corners up to where the move stopped, each from both sides.
    void AjouterCoins(std::vector<Echeance>& echeances) const {
        const ProfilMouvement& p = m_.profil;
        for (double tau : {0.0, p.acceleration, p.duree - p.acceleration, fin_}) {
            if (tau > fin_) continue;
            echeances.push_back({tau, Cote::Avant});
            echeances.push_back({tau, Cote::Apres});
        }
    }

private:
    const MouvementChronometre& m_;
    double fin_;
};

// The tool point along a move's path, on a copy of the robot.
class Outil {
public:
    Outil(const Robot& robot, int axes) : robot_(robot), axes_(axes) {}

    // |dP/ds| at the fraction s, by a central difference.
    double Derivee(const MouvementChronometre& m, double s) {
        constexpr double h = 1e-5;
        return Distance(Point(m, s + h), Point(m, s - h)) / (2 * h);
    }

private:
    Vecteur Point(const MouvementChronometre& m, double s) {
        const TronconChemin t = Troncon(m.depart, m.cible, m.poses, s);
        for (int k = 1; k <= axes_; ++k) robot_.Elt(k).Valeur = t.Position(k);
        return CalculRepereOutil(robot_).Pt;
    }

    Robot robot_;
    int axes_;
};

PointCourbes Evaluer(const MouvementChronometre& m, const Lecture& lecture, Outil& outil, int axes, Echeance e) {
    PointCourbes p;
    p.temps = m.debut + e.tau;
    const double s = lecture.Fraction(e.tau);
    const double ds = lecture.Vitesse(e.tau, e.cote);
    const double dds = lecture.Acceleration(e.tau, e.cote);
    // Within a step of a straight line the axes move joint-linearly; where
    // two steps meet, the change of slope is left out of the acceleration.
    const TronconChemin t = Troncon(m.depart, m.cible, m.poses, s);
    for (int k = 1; k <= axes; ++k) {
        p.position[k] = t.Position(k);
        p.vitesse[k] = t.Pente(k) * ds;
        p.acceleration[k] = t.Pente(k) * dds;
    }
    p.vitesseOutil = ds == 0 ? 0 : outil.Derivee(m, s) * ds;
    return p;
}

}  // namespace

CourbesAxes CalculerCourbes(const Chronologie& chrono, const Robot& robot, std::size_t echantillons) {
    CourbesAxes courbes;
    courbes.axes = std::min<int>(robot.NB_axe, kAxesMax);
    const std::vector<MouvementChronometre>& mouvements = chrono.mouvements;
    if (mouvements.empty()) return courbes;
    const double total = mouvements.back().Fin();
    const std::size_t n = std::max<std::size_t>(echantillons, 2);
    const bool coins = 4 * mouvements.size() <= n;
    Outil outil(robot, courbes.axes);
    std::size_t grille = 0;  // the next evenly spread time
    for (std::size_t i = 0; i < mouvements.size(); ++i) {
        const MouvementChronometre& m = mouvements[i];
        const Lecture lecture(m);
        std::vector<Echeance> echeances;
        if (coins || i == 0 || i + 1 == mouvements.size()) lecture.AjouterCoins(echeances);
        for (; grille < n; ++grille) {
            const double t = total * static_cast<double>(grille) / static_cast<double>(n - 1);
            if (t > m.debut + lecture.Fin()) break;
            if (t >= m.debut) echeances.push_back({t - m.debut, Cote::Apres});
        }
        std::sort(echeances.begin(), echeances.end());
        echeances.erase(std::unique(echeances.begin(), echeances.end()), echeances.end());
        for (const Echeance& e : echeances) courbes.points.push_back(Evaluer(m, lecture, outil, courbes.axes, e));
    }
    return courbes;
}

std::string TexteCsvCourbes(const CourbesAxes& courbes) {
    std::string texte = "temps";
    for (int k = 1; k <= courbes.axes; ++k) {
        const std::string axe = ",axe" + std::to_string(k);
        texte += axe + "_position" + axe + "_vitesse" + axe + "_acceleration";
    }
    texte += ",outil_vitesse\n";
    for (const PointCourbes& p : courbes.points) {
        texte += TexteNombreExact(p.temps);
        for (int k = 1; k <= courbes.axes; ++k) {
            texte += ',' + TexteNombreExact(p.position[k]) + ',' + TexteNombreExact(p.vitesse[k]) + ',' +
                     TexteNombreExact(p.acceleration[k]);
        }
        texte += ',' + TexteNombreExact(p.vitesseOutil) + '\n';
    }
    return texte;
}

}  // namespace tarvel
