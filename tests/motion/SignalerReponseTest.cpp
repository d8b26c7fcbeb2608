// What a solver's answer writes in the log, after a line already there.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "IhmEnregistreur.h"
#include "session/motion/SignalerReponse.h"

namespace tarvel {
namespace {

// Each case starts from a fresh robot and log, writes "avant" with no light, calls
// SignalerReponse, then compares the whole log; a case's journal lists every line left in order,
// so a journal without "avant" means that answer cleared the log before writing its own line.
TEST(SignalerReponse, EachAnswerWritesItsLinesAndOnlyTheArmsClearTheLogFirst) {
    struct Ligne {
        std::string texte;
        int16_t voyant;
    };
    // The four out-of-reach cases share this line and differ only by robot Type: Type 1 keeps
    // "avant", Types 2 to 4 drop it.
    const Ligne avant{"avant", SansVoyant}, inaccessible{" Attention point inaccessible", VoyantRouge};
    // type and synchroAxe go into the Robot; synchroAxe also shows in the expected text, e.g. 9
    // gives "SynchroAxe 9 ne désigne aucun élément"; a plain reached answer and "no model" add
    // nothing.
    const struct {
        const char* nom;
        int16_t type;
        int16_t synchroAxe;
        ReponseModele reponse;
        std::vector<Ligne> journal;
    } cas[] = {
        {"reached", 2, 0, ReponseAtteinte(), {avant}},
        {"reached leaning back",
         2,
         0,
         ReponseAtteinte(true),
         {avant, {"Configuration arrière : base retournée d'un demi-tour", SansVoyant}}},
        {"no model", 5, 0, {Resolution::SansModele, Refus::Aucun, false}, {avant}},
        {"kind 1 out of reach", 1, 0, ReponseRefusee(Refus::PointInaccessible), {avant, inaccessible}},
        {"kind 2 out of reach", 2, 0, ReponseRefusee(Refus::PointInaccessible), {inaccessible}},
        {"kind 3 out of reach", 3, 0, ReponseRefusee(Refus::PointInaccessible), {inaccessible}},
        {"kind 4 out of reach", 4, 0, ReponseRefusee(Refus::PointInaccessible), {inaccessible}},
        {"kind 1 synchronised axis",
         1,
         9,
         ReponseRefusee(Refus::SynchroAxeSansElement),
         {avant, {" Modèle inverse impossible : SynchroAxe 9 ne désigne aucun élément", VoyantRouge}}},
        {"kind 3 synchronised axis",
         3,
         12,
         ReponseRefusee(Refus::SynchroAxeSansElement),
         {avant, {" Modèle inverse impossible : SynchroAxe 12 ne désigne aucun élément", VoyantRouge}}},
        {"elements missing",
         1,
         0,
         ReponseRefusee(Refus::ElementsManquants),
         {avant, {" Modèle inverse impossible : il faut les éléments 1 à 4", VoyantRouge}}},
        {"zero link",
         1,
         0,
         ReponseRefusee(Refus::BrasDeLongueurNulle),
         {avant, {" Modèle inverse impossible : un bras de longueur nulle", VoyantRouge}}},
    };
    for (const auto& c : cas) {
        // Every failure inside the loop carries the case name.
        SCOPED_TRACE(c.nom);
        Robot robot;
        robot.Type = c.type;
        robot.SynchroAxe = c.synchroAxe;
        IhmEnregistreur ihm;
        ihm.EcrireLog(avant.texte, avant.voyant);
        SignalerReponse(ihm, robot, c.reponse);
        // ASSERT, not EXPECT: the loop below reads ihm.lignes at each index of the journal, so a
        // shorter log must stop the case first.
        ASSERT_EQ(ihm.lignes.size(), c.journal.size());
        for (std::size_t i = 0; i < c.journal.size(); ++i) {
            EXPECT_EQ(ihm.lignes[i].texte, c.journal[i].texte);
            EXPECT_EQ(ihm.lignes[i].voyant, c.journal[i].voyant) << ihm.lignes[i].texte;
        }
    }
}

}  // namespace
}  // namespace tarvel
