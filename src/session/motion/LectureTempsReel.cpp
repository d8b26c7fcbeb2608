/*
 * Paces a run's move against the interface clock. JouerJusqua waits and draws interpolated frames
 * until the profile's time for a path fraction is reached. ATemps tells whether that time is still
 * ahead. Each frame briefly puts the axes at the interpolated pose and the program's time at the
 * frame's moment, redraws, then restores both, so the stepped move is left as it was. An inactive
 * reader does nothing.
 */
#include "session/motion/LectureTempsReel.h"

#include <algorithm>
#include <cmath>

#include "kinematics/CheminPas.h"
#include "session/Activite.h"

namespace tarvel {

namespace {

// Frames closer than this would only repeat what the screen shows.
constexpr double kIntervalleImages = 1.0 / 60;

}  // namespace

LectureTempsReel::LectureTempsReel(Etat& etat, Ihm& ihm, const ProfilMouvement& profil,
                                   std::span<const ValeursAxes> poses)
    : etat_(etat), ihm_(ihm), profil_(profil), poses_(poses) {
    // The reader is inactive when real time is off, when no run is moving, or when the profile has
    // no positive duration to pace.
    actif_ = etat.TempsReel && etat.activite == Activite::Mouvement && profil.duree > 0;
    if (!actif_) return;
    debut_ = ihm.Horloge();
    instantDebut_ = etat.chrono.instant;
}

void LectureTempsReel::JouerJusqua(double s) {
    if (!actif_) return;
    const double cible = profil_.Instant(s);
    for (;;) {
        const double ecoule = ihm_.Horloge() - debut_;
        if (ecoule >= cible || etat_.Arret) return;
        if (ecoule < prochaineImage_) {
            // Sleeps until the next frame is due or the target time comes, whichever is sooner.
            // For example, with 5 ms to the next frame and 2 ms to the target, it waits 2 ms.
            ihm_.Patienter(std::min(prochaineImage_, cible) - ecoule);
            continue;
        }
        Image(ecoule);
        // The next frame is due 1/60 s after the moment this one was drawn.
        prochaineImage_ = ecoule + kIntervalleImages;
        ihm_.LaisserPasserEvenements();
    }
}

bool LectureTempsReel::ATemps(double s) {
    return !actif_ || ihm_.Horloge() - debut_ < profil_.Instant(s);
}

// The pose between two steps, drawn, then the step's values back.
void LectureTempsReel::Image(double ecoule) {
    Robot& r = etat_.robot;
    ValeursAxes pas{};
    const TronconChemin t = Troncon(etat_.PositionDepart, etat_.PositionCible, poses_, profil_.Fraction(ecoule));
    for (int k = 1; k <= r.NB_axe; ++k) {
        pas[k] = r.Elt(k).Valeur;
        r.Elt(k).Valeur = t.Position(k);
    }
    const double instant = etat_.chrono.instant;
    // The chrono shows the program's time at this frame during the redraw only.
    etat_.chrono.instant = instantDebut_ + ecoule;
    ihm_.Redessiner();
    etat_.chrono.instant = instant;
    // The axis values go back to the step's values, so the collision-checked steps stay as the
    // caller left them.
    for (int k = 1; k <= r.NB_axe; ++k) r.Elt(k).Valeur = pas[k];
}

}  // namespace tarvel
