/*
 * Records the tool point's path into two bounded point lists, which fill only while a run or check
 * is recording.
 */
#include "session/Trajectoire.h"

namespace tarvel {

void SuiteBornee::Vider() {
    points_.clear();
    pas_ = 1;
    offerts_ = 0;
}

void SuiteBornee::Ajouter(const Vecteur& p) {
    dernier_ = p;
    const std::size_t rang = offerts_++;
    // With pas_ at 2, only the offers ranked 0, 2, 4 and so on are kept.
    if (rang % pas_ != 0) return;
    if (points_.size() == kPointsMax) {
        // Keeping every even index keeps exactly the ranks that are multiples of the doubled step.
        for (std::size_t i = 0; i < kPointsMax / 2; ++i) points_[i] = points_[2 * i];
        points_.resize(kPointsMax / 2);
        pas_ *= 2;
        // The offer that finds the list full is re-tested against the doubled step.
        if (rang % pas_ != 0) return;
    }
    points_.push_back(p);
}

void Trajectoire::Commencer(const Vecteur& depart) {
    pas.Vider();
    fins.Vider();
    enregistrement = true;
    pas.Ajouter(depart);
}

void Trajectoire::Effacer() {
    pas.Vider();
    fins.Vider();
    enregistrement = false;
}

void Trajectoire::NoterPas(const Vecteur& p) {
    if (enregistrement) pas.Ajouter(p);
}

void Trajectoire::NoterFinDeLigne(const Vecteur& p) {
    if (enregistrement) fins.Ajouter(p);
}

}  // namespace tarvel
