/*
 * Shows and sets a cell object's fields as text for the cell dialog. TexteChamp turns a field into
 * text. ModifierChamp routes Fichier to ChangerFichierObjet and every other field to Nom or
 * Valeur, which check the text first and write the object only after every check passes, so a
 * refused text leaves it unchanged. Nombre maps the six pose fields to a pointer into the object,
 * keeping const for a const object.
 */
#include "session/ChampsCellule.h"

#include <cmath>

#include "base/Conventions.h"
#include "base/Erreurs.h"
#include "session/CelluleCourante.h"

namespace tarvel {

namespace {

// The number of a field X to C, const or not as the object; null for the others.
template <typename O>
auto Nombre(O& o, ChampObjet champ) -> decltype(&o.X) {
    // The return type follows &o.X, so a const object yields a pointer to const double. Nom,
    // Fichier and Couleur give null, so callers must rule them out before dereferencing.
    switch (champ) {
        case ChampObjet::X:
            return &o.X;
        case ChampObjet::Y:
            return &o.Y;
        case ChampObjet::Z:
            return &o.Z;
        case ChampObjet::A:
            return &o.A;
        case ChampObjet::B:
            return &o.B;
        case ChampObjet::C:
            return &o.C;
        default:
            return nullptr;
    }
}

std::string Nom(ObjetCellule& o, const std::string& texte) {
    if (texte.empty()) return "le nom est vide";
    // Both line-end characters are refused, so a name always stays on a single line.
    if (texte.find_first_of("\r\n") != std::string::npos) return "le nom contient un saut de ligne";
    o.Nom = texte;
    return "";
}

std::string Valeur(ObjetCellule& o, ChampObjet champ, const std::string& texte) {
    try {
        // Text ConvertirStrict refuses throws ErreurTarvel, and the catch below returns its
        // message as the reason.
        const double v = ConvertirStrict(texte);
        if (champ != ChampObjet::Couleur) {
            if (!std::isfinite(v)) return "\"" + texte + "\" n'est pas un nombre fini";
            *Nombre(o, champ) = v;
            return "";
        }
        // A value VersInt32 refuses also ends in the catch. For example, "-1" converts but is then
        // refused as negative, while "8" sets colour 8.
        const int32_t couleur = VersInt32(v);
        if (couleur < 0) return "valeur négative " + std::to_string(couleur);
        o.Couleur = couleur;
        return "";
    } catch (const ErreurTarvel& e) {
        return e.what();
    }
}

}  // namespace

std::string TexteChamp(const ObjetCellule& o, ChampObjet champ) {
    switch (champ) {
        case ChampObjet::Nom:
            return o.Nom;
        case ChampObjet::Fichier:
            return o.Fichier;
        case ChampObjet::Couleur:
            return std::to_string(o.Couleur);
        default:
            // Every remaining enumerator is a pose field, so the pointer is set.
            return TexteNombre(*Nombre(o, champ));
    }
}

std::string ModifierChamp(Etat& etat, std::size_t k, ChampObjet champ, const std::string& texte, SortieLog& log) {
    if (champ == ChampObjet::Fichier) return ChangerFichierObjet(etat, k, texte, log);
    // at throws std::out_of_range for an index past the last object, and nothing here catches it.
    ObjetCellule& o = etat.cellule.objets.at(k);
    return champ == ChampObjet::Nom ? Nom(o, texte) : Valeur(o, champ, texte);
}

}  // namespace tarvel
