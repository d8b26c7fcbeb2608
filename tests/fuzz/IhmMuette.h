/*
 * Gives the fuzz targets an Ihm that shows and asks nothing, so robot reading and program runs go
 * on without a window. Every output is dropped, Configuration returns a default ConfigurationBras,
 * and only Horloge reports real time.
 */
#pragma once
// The window of the fuzz targets: nothing shown, nothing asked.
#include "session/Ihm.h"

namespace tarvel::fuzz {

class IhmMuette : public Ihm {
public:
    void EcrireLog(const std::string&, int16_t) override {}
    void EffacerLog() override {}
    void MessageErreur(const std::string&, const std::string&) override {}
    void Voyant(int16_t, bool) override {}
    void Redessiner() override {}
    void AfficherRepereOutil(const RepereOutil&) override {}
    void EcrireAxe(int, const std::string&) override {}
    ConfigurationBras Configuration() override { return {}; }
    void SurbrillanceReprise(bool) override {}
    void PointeurSurReprise() override {}
    void TraiterEvenements() override {}
    void LaisserPasserEvenements() override {}
    void ActiviteChangee(Activite) override {}
    double Horloge() override { return HorlogeMachine(); }
    // Waits return at once, so a program's pauses cost the fuzzer no time while Horloge still
    // follows the machine clock.
    void Patienter(double) override {}
};

}  // namespace tarvel::fuzz
