#include "session/Collisions.h"

#include <algorithm>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/Ini.h"
#include "collision/Paires.h"
#include "session/Etat.h"

namespace tarvel {

namespace {

// The jaws of a gripper: elements 7 and 8.
bool EstMachoire(const Robot& robot, int i) {
    return robot.Pince != 0 && (i == 7 || i == 8);
}

// The objects and their placements for the current values; no allocation
// once sized.
void Placer(Etat& etat) {
    EtatCollisions& c = etat.collisions;
    const std::size_t n = etat.robot.Elements.size() + 1;
    c.objets.resize(n);
    const std::size_t construites = c.hierarchies ? c.hierarchies->size() : 0;
    for (std::size_t i = 0; i + 1 < n && i < construites; ++i) {
        c.objets[i] = {&(*c.hierarchies)[i], etat.robot.Elements[i].maillage.get()};
    }
    c.objets.back() = {c.hierarchiePiece.get(), etat.Piece.maillage.get()};
    PlacerObjets(etat.robot, etat.Piece, etat.PieceSaisie, c.travail, c.placements);
}

std::size_t Controler(Etat& etat, std::span<const PaireObjets> paires, ModeControle mode) {
    EtatCollisions& c = etat.collisions;
    Placer(etat);
    return ControlerPaires(c.objets, c.placements, paires, mode, std::span(c.contacts).first(paires.size()));
}

// The pairs that may touch now: all but the held workpiece against the jaws,
// where it rests.
void PairesDuMoment(Etat& etat) {
    EtatCollisions& c = etat.collisions;
    c.pairesMouvement.clear();
    const int piece = IndicePiece(etat.robot);
    for (const PaireObjets& p : c.paires) {
        if (!(etat.PieceSaisie && p.b == piece && EstMachoire(etat.robot, p.a))) c.pairesMouvement.push_back(p);
    }
}

// A facet with an infinite or NaN coordinate (a binary STL can hold one) is
// out of the tree and touches nothing: the user is told how many.
void SignalerNonFinies(const Hierarchie& h, const std::string& nom, SortieLog& log) {
    if (h.nonFinies == 0) return;
    const std::string n = std::to_string(h.nonFinies);
    log.EcrireLog(nom + " : " + n + (h.nonFinies == 1 ? " facette non finie ignorée" : " facettes non finies ignorées") +
                      " par le contrôle des collisions",
                  SansVoyant);
}

void Marquer(EtatCollisions& c, const PaireObjets& p) {
    for (int i : {p.a, p.b}) {
        if (i >= 0 && static_cast<std::size_t>(i) < c.enContact.size()) c.enContact[static_cast<std::size_t>(i)] = 1;
    }
}

}  // namespace

std::string NomsPaire(const Etat& etat, const PaireObjets& paire) {
    return NomObjet(etat.robot, paire.a) + " / " + NomObjet(etat.robot, paire.b);
}

std::string TexteCollision(const Etat& etat, const PaireObjets& paire) {
    const double marge = etat.collisions.marge;
    return "Collision : " + NomsPaire(etat, paire) +
           (marge > 0 ? " (distance de sécurité " + TexteNombre(marge) + " mm)" : "");
}

std::optional<std::string> TexteApproche(const Etat& etat, const ApprocheMinimale& approche) {
    if (!etat.collisions.actif || approche.distance == HUGE_VAL) return std::nullopt;
    return "Distance minimale : " + FormatDeuxDecimales(approche.distance) + " mm entre " +
           NomObjet(etat.robot, approche.paire.a) + " et " + NomObjet(etat.robot, approche.paire.b) + ", ligne " +
           std::to_string(approche.ligne);
}

std::optional<double> LireMarge(std::string_view texte) {
    try {
        const double marge = ConvertirStrict(texte);
        if (std::isfinite(marge) && marge >= 0) return marge;
    } catch (const ErreurConversion&) {
        // Not a number: no margin.
    }
    return std::nullopt;
}

bool CollisionsEnregistrees(const Etat& etat) {
    return LireProfil("TARVEL", "Collisions", etat.FichierSettings()) == "1";
}

bool EnregistrerCollisions(const Etat& etat) {
    return EcrireProfil("TARVEL", "Collisions", etat.collisions.actif ? "1" : "0", etat.FichierSettings()) != 0;
}

double MargeEnregistree(const Etat& etat) {
    return LireMarge(LireProfil("TARVEL", "Marge", etat.FichierSettings())).value_or(0);
}

bool EnregistrerMarge(const Etat& etat) {
    return EcrireProfil("TARVEL", "Marge", TexteNombre(etat.collisions.marge), etat.FichierSettings()) != 0;
}

void PreparerCollisions(Etat& etat, SortieLog& log) {
    EtatCollisions& c = etat.collisions;
    c.pret = false;
    c.enContact.assign(etat.robot.Elements.size() + 1, 0);
    if (!c.actif) {
        c.hierarchies.reset();
        c.hierarchiePiece.reset();
        c.paires.clear();
        return;
    }
    c.hierarchies = std::make_shared<const std::vector<Hierarchie>>(ConstruireHierarchies(etat.robot));
    for (std::size_t i = 0; i < c.hierarchies->size(); ++i) {
        SignalerNonFinies((*c.hierarchies)[i], NomObjet(etat.robot, static_cast<int>(i)), log);
    }
    ChoixPaires choix = ChoisirPaires(etat.robot, *c.hierarchies);
    for (const PaireObjets& p : choix.enContactALaBase) {
        log.EcrireLog("Collision ignorée : " + NomsPaire(etat, p) + " (en contact à la position de base)", SansVoyant);
    }
    c.paires = std::move(choix.controlees);
    const std::vector<PaireObjets> piece = PairesPiece(etat.robot);
    c.paires.insert(c.paires.end(), piece.begin(), piece.end());
    c.contacts.resize(c.paires.size());
    c.pairesMouvement.reserve(c.paires.size());
    c.pret = true;
    PreparerPieceCollisions(etat, log);
}

void PreparerPieceCollisions(Etat& etat, SortieLog& log) {
    if (!etat.collisions.pret) return;
    etat.collisions.hierarchiePiece = std::make_shared<const Hierarchie>(ConstruireHierarchie(*etat.Piece.maillage));
    SignalerNonFinies(*etat.collisions.hierarchiePiece, NomObjet(etat.robot, IndicePiece(etat.robot)), log);
}

void ActiverCollisions(Etat& etat, SortieLog& log, bool actif) {
    etat.collisions.actif = actif;
    PreparerCollisions(etat, log);
    if (!etat.collisions.pret) return;
    PairesDuMoment(etat);
    EtatCollisions& c = etat.collisions;
    const std::size_t n = Controler(etat, c.pairesMouvement, ModeControle::ToutesLesPaires);
    for (std::size_t k = 0; k < n; ++k) {
        Marquer(c, c.contacts[k].paire);
        log.EcrireLog(TexteCollision(etat, c.contacts[k].paire), VoyantRouge);
    }
}

void DebutMouvement(Etat& etat) {
    EtatCollisions& c = etat.collisions;
    std::fill(c.enContact.begin(), c.enContact.end(), 0);
    c.pasCollision = 0;
    c.pairesMouvement.clear();
    if (!c.pret) return;
    PairesDuMoment(etat);
    const std::size_t n = Controler(etat, c.pairesMouvement, ModeControle::ToutesLesPaires);
    std::erase_if(c.pairesMouvement, [&](const PaireObjets& p) {
        return std::any_of(c.contacts.begin(), c.contacts.begin() + static_cast<std::ptrdiff_t>(n),
                           [&](const ContactPaire& contact) { return contact.paire == p; });
    });
}

bool CollisionAuPas(Etat& etat, int pas, SortieLog& log) {
    EtatCollisions& c = etat.collisions;
    if (!c.pret || c.pairesMouvement.empty()) return false;
    if (Controler(etat, c.pairesMouvement, ModeControle::PremierePaire) == 0) return false;
    Marquer(c, c.contacts[0].paire);
    c.pasCollision = pas;
    c.paireCollision = c.contacts[0].paire;
    log.EcrireLog(TexteCollision(etat, c.contacts[0].paire), VoyantRouge);
    return true;
}

}  // namespace tarvel
