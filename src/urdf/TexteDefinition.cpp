/*
 * Builds the text of an imported robot's definition file as sections of key=value lines ended by
 * CR LF. Texte accumulates the string. TexteDefinition writes the [Robot] section with the view,
 * then one [ElementN] section for each element from 0 to DernierElement, then a [Collision]
 * section when there are pairs. Fin moves the text out, so a Texte gives its text only once.
 */
#include "urdf/TexteDefinition.h"

#include <cstdint>

#include "base/Conventions.h"
#include "urdf/ConversionUrdf.h"

namespace tarvel {

namespace {

class Texte {
public:
    // The first section has nothing before it, and each later one starts with a CR LF that leaves
    // a blank line.
    void Section(const std::string& nom) { s_ += (s_.empty() ? "[" : "\r\n[") + nom + "]\r\n"; }
    // A name from the URDF cannot break the line: control characters become blanks.
    void Cle(const std::string& cle, std::string valeur) {
        for (char& c : valeur) {
            // The cast keeps bytes 0x80 and above, such as those of UTF-8 accents, from reading as
            // negative and being blanked; only codes 0 to 31 become spaces.
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        }
        s_ += cle + "=" + valeur + "\r\n";
    }
    void Entier(const std::string& cle, int64_t v) { Cle(cle, std::to_string(v)); }
    // Exact, so that the file gives back the very doubles of the conversion.
    void Nombre(const std::string& cle, double v) { Cle(cle, TexteNombreExact(v)); }
    // The float fields of the view go through the single-precision form.
    void Simple(const std::string& cle, float v) { Cle(cle, TexteNombreSimple(v)); }
    void Triple(const std::string& prefixe, const Vecteur& v) {
        Nombre(prefixe + "_X", v.x);
        Nombre(prefixe + "_Y", v.y);
        Nombre(prefixe + "_Z", v.z);
    }
    // After the move, s_ is left in a valid but unspecified state.
    std::string Fin() { return std::move(s_); }

private:
    std::string s_;
};

void Vues(Texte& t, const Vue& v) {
    // The same view is written twice, once with the suffix _base and once with _Auxiliaire.
    for (const char* quelle : {"base", "Auxiliaire"}) {
        const std::string q = quelle;
        t.Simple("Xm_" + q, v.xm);
        t.Simple("Ym_" + q, v.ym);
        t.Simple("Zm_" + q, v.zm);
        t.Simple("Zoom_" + q, v.Zoom);
        t.Simple("PosX_" + q, v.PosX);
        t.Simple("PosY_" + q, v.PosY);
    }
}

void SectionRobot(Texte& t, const RobotImporte& i) {
    const Robot& r = i.robot;
    t.Section("Robot");
    t.Cle("Nom", r.Nom);
    t.Entier("Type", r.Type);
    t.Entier("Element", r.DernierElement());
    t.Entier("NB_axe", r.NB_axe);
    t.Entier("Element_Principaux", r.Element_Principaux);
    t.Entier("PositionLineaire", r.PositionLineaire);
    t.Entier("SynchroAxe", r.SynchroAxe);
    t.Entier("Pince", r.Pince);
    t.Entier("Matrice", r.Matrice);
    t.Triple("Position_Piece", r.Position_Piece);
    t.Entier("Couleur_Piece", 33023);
    t.Entier("GrilleX", i.grille.GrilleX);
    t.Entier("GrilleY", i.grille.GrilleY);
    t.Entier("PasGrille", i.grille.PasGrille);
    Vues(t, i.vue);
}

std::string ListeCalcul(const Element& e) {
    std::string s;
    // The entries from index 1 on are joined by commas; entry 0 is not written.
    for (std::size_t k = 1; k < e.CalculAxe.size(); ++k) {
        if (k > 1) s += ',';
        s += TexteNombreSimple(e.CalculAxe[k]);
    }
    return s;
}

// The axes' speeds from the description; the accelerations, which it does
// not give, keep the reader's default.
void SectionElement(Texte& t, const Element& e, int i, bool axe) {
    t.Section("Element" + std::to_string(i));
    t.Cle("Nom", e.Nom);
    t.Cle("Fichier", e.Fichier);
    // The colour is packed as R + 256·G + 65536·B: R = 1, G = 2, B = 3 gives 197121.
    t.Entier("Couleur", e.Couleur.R + 256 * e.Couleur.G + 65536 * e.Couleur.B);
    t.Entier("Mini_axe", e.Mini_axe);
    t.Entier("Maxi_axe", e.Maxi_axe);
    t.Entier("Valeur_Base", e.Valeur_Base);
    t.Entier("StepAffichage", e.StepAffichage);
    t.Entier("Type_axe", e.Type_axe);
    if (e.Type_axe == AxeCalcule) t.Cle("CalculAxe", ListeCalcul(e));
    // Only axes, elements 1 to NB_axe as the caller decides, get a speed.
    if (axe) t.Nombre("Vitesse_axe", e.Vitesse_axe);
    t.Entier("Element_Associe", e.Element_Associe);
    t.Entier("Equivalence_Axe", e.Equivalence_Axe);
    // A factor of 1 and an offset of 0 are left out; other values are written exactly.
    if (e.Facteur_calcul != 1) t.Nombre("Facteur_calcul", e.Facteur_calcul);
    if (e.Decalage_calcul != 0) t.Nombre("Decalage_calcul", e.Decalage_calcul);
    t.Entier("Connexion_Verin", e.Connexion_Verin);
    t.Triple("Origine", e.Origine);
    t.Triple("Vecteur", e.vecteur);
}

void SectionCollision(Texte& t, const Robot& r) {
    // Without pairs there is no [Collision] section at all.
    if (r.CollisionIgnorer.empty()) return;
    std::string paires;
    for (const auto& [a, b] : r.CollisionIgnorer) {
        if (!paires.empty()) paires += ',';
        // The pairs are written as "a-b" joined by commas: (1, 3) and (2, 5) give "1-3,2-5".
        paires.append(std::to_string(a)).append(1, '-').append(std::to_string(b));
    }
    t.Section("Collision");
    t.Cle("Ignorer", paires);
}

}  // namespace

std::string TexteDefinition(const RobotImporte& importe) {
    Texte t;
    SectionRobot(t, importe);
    const Robot& r = importe.robot;
    // Element 0 and the elements after NB_axe are written without Vitesse_axe.
    for (int i = 0; i <= r.DernierElement(); ++i) SectionElement(t, r.Elt(i), i, i >= 1 && i <= r.NB_axe);
    SectionCollision(t, importe.robot);
    return t.Fin();
}

}  // namespace tarvel
