/*
 * Reads a robot definition from an INI file into a DefinitionRobot: the [Robot] section, one
 * ElementN section for each element from 0 to the last number, the [Collision] pairs and the
 * [Matrice] user frame. Lecteur turns key texts into numbers, and Convertir adds the section and
 * key to the errors of the checked conversions. LireDefinitionAcceptee runs the reading and
 * VerifierRobot together and turns any reason into a red log line and no definition.
 */
#include "robot/LireFichierRobot.h"

#include <array>
#include <cmath>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "base/Ini.h"

namespace tarvel {

namespace {

// Runs a conversion; its error names the section and key.
template <typename F>
auto Convertir(const std::string& section, const char* cle, F conversion) {
    try {
        return conversion();
    } catch (const ErreurTarvel& e) {
        // The error number is kept; only the message gains "[section] key : ".
        throw ErreurTarvel(e.numero(), "[" + section + "] " + cle + " : " + e.what());
    }
}

// The conversions of the file.
class Lecteur {
public:
    explicit Lecteur(const std::string& fichier) : ini_(fichier) {}

    std::string Texte(const std::string& section, const char* cle) const { return ini_.Lire(section, cle); }
    // Plain numbers are not wrapped by Convertir; a text without a number reads 0.
    double Nombre(const std::string& section, const char* cle) const { return LireNombre(Texte(section, cle)); }
    float Simple(const std::string& section, const char* cle) const { return static_cast<float>(Nombre(section, cle)); }
    int16_t Int16(const std::string& section, const char* cle) const {
        // The double is narrowed to 16 bits by VersInt16, whose error then names the section and
        // key.
        return Convertir(section, cle, [&] { return VersInt16(Nombre(section, cle)); });
    }
    int32_t Int32(const std::string& section, const char* cle) const {
        return Convertir(section, cle, [&] { return VersInt32(Nombre(section, cle)); });
    }

private:
    FichierIni ini_;
};

CouleurRGB CouleurElement(const Lecteur& l, const std::string& section) {
    int32_t c = l.Int32(section, "Couleur");
    // Refused before CouleurFichier, so only 0 to 15 reach its table.
    if (c < 0) throw ErreurTarvel(5, "[" + section + "] Couleur : valeur négative " + std::to_string(c));
    return CouleurFichier(c);
}

std::vector<float> ListeCalculAxe(const Lecteur& l, const std::string& section) {
    // Item 0 of the list is 0, so the file's values start at index 1: "1.5,2" gives {0, 1.5, 2},
    // and an empty key gives {0}.
    std::vector<float> liste{0.0f};
    std::string texte = l.Texte(section, "CalculAxe");
    if (texte.empty()) return liste;
    std::size_t debut = 0;
    while (true) {
        std::size_t virgule = texte.find(',', debut);
        std::string item = texte.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut);
        liste.push_back(Convertir(section, "CalculAxe", [&] { return static_cast<float>(ConvertirStrict(item)); }));
        if (virgule == std::string::npos) return liste;
        debut = virgule + 1;
    }
}

// An optional key of an axis: its default when absent, otherwise a number
// above 0.
double LimiteAxe(const Lecteur& l, const std::string& section, const char* cle, double defaut) {
    const std::string texte = l.Texte(section, cle);
    // A key that is empty or only blanks takes the default.
    if (texte.find_first_not_of(" \t") == std::string::npos) return defaut;
    const double v = Convertir(section, cle, [&] { return ConvertirStrict(texte); });
    // Written as !(v > 0) so that NaN is refused along with zero and negatives.
    if (!(v > 0) || !std::isfinite(v)) {
        throw ErreurTarvel(5, "[" + section + "] " + cle + " : " + TexteNombre(v) + " n'est pas une valeur positive");
    }
    return v;
}

// An optional key that may be any finite number: its default when absent.
double NombreFini(const Lecteur& l, const std::string& section, const char* cle, double defaut) {
    const std::string texte = l.Texte(section, cle);
    if (texte.find_first_not_of(" \t") == std::string::npos) return defaut;
    const double v = Convertir(section, cle, [&] { return ConvertirStrict(texte); });
    if (!std::isfinite(v)) {
        throw ErreurTarvel(5, "[" + section + "] " + cle + " : " + TexteNombre(v) + " n'est pas un nombre fini");
    }
    return v;
}

Element LireElement(const Lecteur& l, int i) {
    std::string s = "Element" + std::to_string(i);
    Element e;
    e.Nom = l.Texte(s, "Nom");
    e.Fichier = l.Texte(s, "Fichier");
    e.Couleur = CouleurElement(l, s);
    e.Mini_axe = l.Int32(s, "Mini_axe");
    e.Maxi_axe = l.Int32(s, "Maxi_axe");
    e.Valeur_Base = l.Int32(s, "Valeur_Base");
    // The same key gives both the integer Valeur_Base and the starting Valeur as a double.
    e.Valeur = l.Nombre(s, "Valeur_Base");
    e.StepAffichage = l.Int32(s, "StepAffichage");
    e.Type_axe = l.Int16(s, "Type_axe");
    const bool lineaire = EstLineaire(e.Type_axe);
    // Absent speed and acceleration default by the axis kind, linear or rotary.
    e.Vitesse_axe = LimiteAxe(l, s, "Vitesse_axe", lineaire ? kVitesseLineaire : kVitesseRotatif);
    e.Acceleration_axe = LimiteAxe(l, s, "Acceleration_axe", lineaire ? kAccelerationLineaire : kAccelerationRotatif);
    // CalculAxe is read only for a computed axis; other elements leave it untouched.
    if (e.Type_axe == AxeCalcule) e.CalculAxe = ListeCalculAxe(l, s);
    e.Element_Associe = l.Int16(s, "Element_Associe");
    e.Equivalence_Axe = l.Int16(s, "Equivalence_Axe");
    e.Facteur_calcul = NombreFini(l, s, "Facteur_calcul", 1);
    e.Decalage_calcul = NombreFini(l, s, "Decalage_calcul", 0);
    e.Connexion_Verin = l.Int16(s, "Connexion_Verin");
    e.Origine = {l.Nombre(s, "Origine_X"), l.Nombre(s, "Origine_Y"), l.Nombre(s, "Origine_Z")};
    e.vecteur = {l.Nombre(s, "Vecteur_X"), l.Nombre(s, "Vecteur_Y"), l.Nombre(s, "Vecteur_Z")};
    return e;
}

// A triple "x,y,z"; false when it has fewer than three items. An empty item
// is an item: it reads 0, as any text without a number does.
bool LireTriple(const std::string& texte, std::array<double, 3>& v) {
    std::string reste = texte;
    for (std::size_t k = 0; k < 3; ++k) {
        // Example: "1,2" fails at the second item for lack of a second comma, while "1,2,3" reads
        // 1, 2 and 3, the last item with a comma added so TexteAvant finds an end. On failure v
        // may already hold the first items.
        if (k < 2 && reste.find(',') == std::string::npos) return false;
        v[k] = LireNombre(k < 2 ? TexteAvant(reste, ',') : TexteAvant(reste + ",", ','));
        reste = TexteApres(reste, ',');
    }
    return true;
}

void LireMatrice(const Lecteur& l, Robot& r) {
    std::array<double, 3> v{};
    if (!LireTriple(l.Texte("Matrice", "Pt"), v)) return;
    r.Pt = {v[0], v[1], v[2]};
    // Each key fills one column of MatriceRepere, its three items going to rows 0 to 2; a triple
    // that fails stops here, with Pt and the columns before it already taken from the file.
    const char* colonnes[] = {"Vx", "Vy", "VZ"};
    for (std::size_t c = 0; c < 3; ++c) {
        if (!LireTriple(l.Texte("Matrice", colonnes[c]), v)) return;
        for (std::size_t rang = 0; rang < 3; ++rang) r.MatriceRepere[rang][c] = v[rang];
    }
}

Vue LireVueBase(const Lecteur& l) {
    const std::string s = "Robot";
    return {l.Simple(s, "Xm_base"),   l.Simple(s, "Ym_base"),   l.Simple(s, "Zm_base"),
            l.Simple(s, "Zoom_base"), l.Simple(s, "PosX_base"), l.Simple(s, "PosY_base")};
}

int16_t NumeroIgnore(const std::string& texte, int16_t dernier) {
    // An element number must lie between 0 and the last element.
    int16_t n = Convertir("Collision", "Ignorer", [&] { return VersInt16(ConvertirStrict(texte)); });
    if (n < 0 || n > dernier) {
        throw ErreurTarvel(9, "[Collision] Ignorer : l'élément " + std::to_string(n) + " n'existe pas");
    }
    return n;
}

// "2-3,7-8": pairs of element numbers, blanks allowed around each number.
std::vector<std::array<int16_t, 2>> ListeIgnorer(const Lecteur& l, int16_t dernier) {
    std::vector<std::array<int16_t, 2>> paires;
    const std::string texte = l.Texte("Collision", "Ignorer");
    if (texte.find_first_not_of(" \t") == std::string::npos) return paires;
    std::size_t debut = 0;
    while (true) {
        const std::size_t virgule = texte.find(',', debut);
        const std::string item =
            texte.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut);
        // The dash is looked for after the first non-blank character, so a sign in front of the
        // first number is not taken as the separator: " -1-2" splits into " -1" and "2", and -1 is
        // then refused. An empty or all-blank item, as after a trailing comma, has no dash and is
        // refused.
        const std::size_t tiret = item.find('-', item.find_first_not_of(" \t") + 1);
        if (tiret == std::string::npos) {
            throw ErreurTarvel(13, "[Collision] Ignorer : \"" + item + "\" n'est pas une paire d'éléments a-b");
        }
        paires.push_back({NumeroIgnore(item.substr(0, tiret), dernier), NumeroIgnore(item.substr(tiret + 1), dernier)});
        if (virgule == std::string::npos) return paires;
        debut = virgule + 1;
    }
}

int16_t SinonDefaut(int16_t v, int16_t defaut) {
    // A zero, which an empty key also reads as, means the default.
    return v == 0 ? defaut : v;
}

}  // namespace

DefinitionRobot LireDefinitionRobot(const std::string& fichier, const Robot& precedent) {
    Lecteur l(fichier);
    const std::string s = "Robot";
    DefinitionRobot d;
    // dernier is the number of the last element, so the robot has dernier + 1 elements, 0 to
    // dernier.
    int16_t dernier = l.Int16(s, "Element");
    if (dernier < 0) throw ErreurTarvel(9, "[Robot] Element : " + std::to_string(dernier) + " ne donne aucun élément");
    if (dernier > kDernierElementMax) {
        throw ErreurTarvel(9, "[Robot] Element : " + std::to_string(dernier) +
                                  " dépasse le plus grand numéro d'élément " + std::to_string(kDernierElementMax));
    }
    d.vueBase = LireVueBase(l);
    int32_t couleurPiece = l.Int32(s, "Couleur_Piece");
    // A zero colour takes 33023, which splits into red 255, green 128, blue 0.
    d.couleurPiece = DecomposerCouleur(couleurPiece == 0 ? 33023 : couleurPiece);
    // The grid defaults to 50 by 50 with a step of 20.
    d.grille = {SinonDefaut(l.Int16(s, "GrilleX"), 50), SinonDefaut(l.Int16(s, "GrilleY"), 50),
                SinonDefaut(l.Int16(s, "PasGrille"), 20)};
    Robot& r = d.robot;
    r.Nom = l.Texte(s, "Nom");
    r.Type = l.Int16(s, "Type");
    r.NB_axe = l.Int16(s, "NB_axe");
    r.Element_Principaux = SinonDefaut(l.Int16(s, "Element_Principaux"), dernier);
    r.PositionLineaire = l.Int16(s, "PositionLineaire");
    r.SynchroAxe = l.Int16(s, "SynchroAxe");
    r.Vitesse_lineaire = LimiteAxe(l, s, "Vitesse_lineaire", kVitesseOutil);
    r.Acceleration_lineaire = LimiteAxe(l, s, "Acceleration_lineaire", kAccelerationOutil);
    r.Pince = l.Int16(s, "Pince");
    r.Position_Piece = {l.Nombre(s, "Position_Piece_X"), l.Nombre(s, "Position_Piece_Y"),
                        l.Nombre(s, "Position_Piece_Z")};
    r.Elements.reserve(static_cast<std::size_t>(dernier) + 1);
    for (int i = 0; i <= dernier; ++i) r.Elements.push_back(LireElement(l, i));
    r.CollisionIgnorer = ListeIgnorer(l, dernier);
    if (r.Type == 1 && r.PositionLineaire == 0) {
        // The last linear axis is the track; NB_axe beyond the elements is refused later.
        for (int i = 0; i <= r.NB_axe && i <= dernier; ++i) {
            if (r.Elt(i).Type_axe == AxeLineaire) r.PositionLineaire = static_cast<int16_t>(i);
        }
    }
    r.Matrice = l.Int16(s, "Matrice");
    // Matrice 0 resets to the origin and identity axes; otherwise the previous robot's frame is
    // the base that the file's triples overwrite, so whatever a stopped reading does not give
    // keeps its previous value.
    r.Pt = precedent.Pt;
    r.MatriceRepere = precedent.MatriceRepere;
    if (r.Matrice == 0) {
        r.Pt = {};
        r.MatriceRepere = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    } else {
        LireMatrice(l, r);
    }
    return d;
}

std::optional<DefinitionRobot> LireDefinitionAcceptee(const std::string& fichier, const Robot& precedent,
                                                      SortieLog& ihm) {
    std::string raison;
    DefinitionRobot d;
    try {
        d = LireDefinitionRobot(fichier, precedent);
        raison = VerifierRobot(d.robot);
    } catch (const ErreurTarvel& e) {
        raison = e.what();
    }
    if (!raison.empty()) {
        // A "/" is put in front so that a bare file name is still found as the text after the last
        // slash; the log shows only that name.
        ihm.EcrireLog("Robot refusé (" + TexteApresDernier("/" + fichier, '/') + ") : " + raison, VoyantRouge);
        return std::nullopt;
    }
    return d;
}

}  // namespace tarvel
