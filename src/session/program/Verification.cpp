/*
 * Dry-runs a program through ExecuterProgramme on a copy of the state. IhmVerification stands in
 * for the window: it lets every PAUSE pass and collects what is logged. SourceVerifiee forwards
 * the caller's lines, and at each paint it notes the line number and clears the collected log.
 * When the run ends in failure, the last painted line and the log gathered since that paint make
 * up the report.
 */
#include "session/program/Verification.h"

#include <utility>
#include <vector>

namespace tarvel {

namespace {

// The window of a check: it draws nothing, continues every PAUSE, and keeps
// what the current line logs.
class IhmVerification : public Ihm {
public:
    IhmVerification(Etat& copie, ConfigurationBras configuration, const std::function<bool()>& arretDemande)
        : copie_(copie), configuration_(configuration), arretDemande_(arretDemande) {}

    // Red lines and the others are kept apart so that Raison can put the red ones first.
    void EcrireLog(const std::string& texte, int16_t voyant) override {
        (voyant == VoyantRouge ? rouges : autres).push_back(texte);
    }
    void EffacerLog() override {}
    void MessageErreur(const std::string& /*titre*/, const std::string& texte) override { rouges.push_back(texte); }
    void Voyant(int16_t, bool) override {}
    void Redessiner() override {}
    void AfficherRepereOutil(const RepereOutil&) override {}
    void EcrireAxe(int, const std::string&) override {}
    ConfigurationBras Configuration() override { return configuration_; }
    void SurbrillanceReprise(bool) override {}
    void PointeurSurReprise() override {}
    // A PAUSE waits for Reprise or Arret, so setting Reprise on the copy makes every PAUSE pass at
    // once.
    void TraiterEvenements() override { copie_.Reprise = true; }
    void LaisserPasserEvenements() override {
        // Consulted at each step of a move; a true answer sets Arret on the copy, and the run then
        // ends with Arret.
        if (arretDemande_ && arretDemande_()) copie_.Arret = true;
    }
    void ActiviteChangee(Activite) override {}
    double Horloge() override { return HorlogeMachine(); }
    void Patienter(double) override {}

    void NouvelleLigne() {
        rouges.clear();
        autres.clear();
    }
    // Red lines first, then the others, joined by " ; ": rouges {"A"} and autres {"B"} give "A ;
    // B".
    std::string Raison() const {
        std::string texte;
        for (const std::vector<std::string>* lignes : {&rouges, &autres}) {
            for (const std::string& l : *lignes) texte += (texte.empty() ? "" : " ; ") + l;
        }
        return texte;
    }

    std::vector<std::string> rouges, autres;

private:
    Etat& copie_;
    ConfigurationBras configuration_;
    // Held by reference to the caller's function, which lives for the whole VerifierProgramme call
    // this object is made in.
    const std::function<bool()>& arretDemande_;
};

// The caller's program, the line being run noted for the report.
class SourceVerifiee : public SourceProgramme {
public:
    SourceVerifiee(SourceProgramme& programme, IhmVerification& ihm) : programme_(programme), ihm_(ihm) {}

    std::optional<std::string> Ligne(int numero) override { return programme_.Ligne(numero); }
    void Peindre(int numero, int32_t couleur) override {
        // Set before the log is cleared and the paint forwarded. A failing line ends the run right
        // after it, so courante is that line when the run stops.
        courante = numero;
        ihm_.NouvelleLigne();
        programme_.Peindre(numero, couleur);
    }
    void LigneExecutee(const CompteRenduLigne& compte, const Etat& etat) override {
        programme_.LigneExecutee(compte, etat);
    }

    int courante = -1;

private:
    SourceProgramme& programme_;
    IhmVerification& ihm_;
};

// Only failures of a move or a solve count; END, the end of the text and Arret leave ligneEnEchec
// at -1.
bool Echec(FinExecution fin) {
    return fin == FinExecution::MouvementRefuse || fin == FinExecution::PointInaccessible ||
           fin == FinExecution::Collision;
}

}  // namespace

BilanVerification VerifierProgramme(const Etat& etat, ConfigurationBras configuration, SourceProgramme& programme,
                                    const std::function<bool()>& arretDemande) {
    Etat copie = etat;
    copie.TempsReel = false;  // a check plays nothing
    IhmVerification ihm(copie, configuration, arretDemande);
    SourceVerifiee source(programme, ihm);
    BilanVerification bilan;
    bilan.fin = ExecuterProgramme(copie, ihm, source);
    // The path and the timings are moved out of the copy, which is dropped afterwards, so etat
    // never sees them.
    bilan.trajectoire = std::move(copie.trajectoire);
    bilan.chrono = std::move(copie.chrono);
    bilan.approche = copie.collisions.approche;
    if (Echec(bilan.fin)) {
        bilan.ligneEnEchec = source.courante;
        bilan.raison = ihm.Raison();
    }
    return bilan;
}

}  // namespace tarvel
