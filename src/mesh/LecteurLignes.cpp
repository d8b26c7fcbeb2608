#include "mesh/LecteurLignes.h"

#include <algorithm>
#include <cstring>

#include "mesh/ErreursSTL.h"

namespace tarvel {

namespace {

bool EstFinLigne(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

LecteurLignes::LecteurLignes(SourceOctets& source, std::size_t tailleTampon)
    : source_(source), tampon_(std::clamp<uint64_t>(source.Taille() + 1, 2, std::max<std::size_t>(tailleTampon, 2))) {
    position_ = finLignes_ = finDonnees_ = tampon_.data();
}

bool LecteurLignes::Remplir() {
    while (position_ == finLignes_) {
        if (sourceEpuisee_ && finLignes_ == finDonnees_) return false;
        Recharger();
    }
    return true;
}

// Keeps the unread bytes, tops the buffer up from the source, growing it when
// the bytes kept hold no line end.
void LecteurLignes::Recharger() {
    std::size_t restants = static_cast<std::size_t>(finDonnees_ - position_);
    if (restants == tampon_.size()) {
        std::size_t debut = static_cast<std::size_t>(position_ - tampon_.data());
        tampon_.resize(tampon_.size() * 2);
        position_ = tampon_.data() + debut;
    }
    std::memmove(tampon_.data(), position_, restants);
    std::size_t lus = source_.Lire(positionSource_, tampon_.data() + restants, tampon_.size() - restants);
    positionSource_ += lus;
    sourceEpuisee_ = restants + lus < tampon_.size();
    position_ = tampon_.data();
    finDonnees_ = position_ + restants + lus;
    ChoisirFinLignes();
}

// The lines offered end after the last line end that is sure: a CR as the last
// byte read may still be followed by the LF of the same line end.
void LecteurLignes::ChoisirFinLignes() {
    finLignes_ = finDonnees_;
    if (sourceEpuisee_) return;
    for (const char* p = finDonnees_; p > position_; --p) {
        if (p[-1] == '\n' || (p[-1] == '\r' && p < finDonnees_)) {
            finLignes_ = p;
            return;
        }
    }
    finLignes_ = position_;
}

std::string_view LecteurLignes::LireLigne() {
    if (!Remplir()) throw ErreurFinFichier();
    const char* debut = position_;
    const char* p = debut;
    while (p < finLignes_ && !EstFinLigne(*p)) ++p;
    std::string_view ligne(debut, static_cast<std::size_t>(p - debut));
    if (p < finLignes_ && *p++ == '\r' && p < finLignes_ && *p == '\n') ++p;
    position_ = p;
    return ligne;
}

}  // namespace tarvel
