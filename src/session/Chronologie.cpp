/*
 * Keeps the program clock and the timed moves. A run calls Commencer, then NoterDebut for each
 * move and NoterFraction as that move advances, and Terminer at the end. enCours_ says where the
 * move under way is: the back of the list, or dernier_ when the list is full or curves are off.
 * Each NoterFraction moves instant to that move's end time.
 */
#include "session/Chronologie.h"

#include "base/Conventions.h"

namespace tarvel {

void Chronologie::Commencer() {
    pourcent = 100;
    instant = 0;
    enregistrement = true;
    mouvements.clear();
    enCours_ = Place::Aucune;
}

void Chronologie::Terminer() {
    pourcent = 100;
    enregistrement = false;
    enCours_ = Place::Aucune;
}

void Chronologie::Oublier() {
    instant = 0;
    mouvements.clear();
}

void Chronologie::NoterDebut(const ProfilMouvement& profil, const ValeursAxes& depart, const ValeursAxes& cible,
                             int ligne, std::span<const ValeursAxes> poses) {
    if (!enregistrement) {
        enCours_ = Place::Aucune;
        return;
    }
    // The move starts at the current program time with fin 0, so instant does not move until the
    // first fraction.
    const MouvementChronometre m{instant, profil, depart, cible, 0, ligne, {}};
    // Past kMouvementsMax moves, or without curves, the move is held only in dernier_ and its
    // poses are dropped, so memory stays bounded.
    if (courbes && mouvements.size() < kMouvementsMax) {
        mouvements.push_back(m);
        mouvements.back().poses.assign(poses.begin(), poses.end());
        enCours_ = Place::Liste;
    } else {
        dernier_ = m;
        enCours_ = Place::Dernier;
    }
}

void Chronologie::NoterFraction(double s) {
    MouvementChronometre* m = Courant();
    if (m == nullptr) return;
    m->fin = s;
    // instant becomes debut plus the profile's time at s, so a move cut short at s = 0.5 leaves
    // the clock at its halfway time.
    instant = m->Fin();
}

MouvementChronometre* Chronologie::Courant() {
    switch (enCours_) {
        case Place::Liste:
            return &mouvements.back();
        case Place::Dernier:
            return &dernier_;
        case Place::Aucune:
            break;
    }
    return nullptr;
}

const MouvementChronometre* Chronologie::EnCours() const {
    return const_cast<Chronologie*>(this)->Courant();
}

std::string TexteTemps(double instant) {
    return "Temps : " + FormatDeuxDecimales(instant) + " s";
}

std::string TexteDureeCycle(const Chronologie& chrono) {
    return "Durée du cycle : " + FormatDeuxDecimales(chrono.instant) + " s";
}

}  // namespace tarvel
