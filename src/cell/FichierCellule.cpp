/*
 * Reads and writes the cell file. LireCellule runs Lire inside a catch-all, so each refusal comes
 * back as a message that starts with the file name. Lire counts the objects, then reads and checks
 * every [Objetk] section, and only after that loads each mesh. Lecteur wraps the INI file so that
 * a failed conversion is rethrown as a RefusCellule that names its section and key. EcrireCellule
 * builds the whole CRLF text in memory and hands it to the atomic write only once every object has
 * passed.
 */
#include "cell/FichierCellule.h"

#include <cmath>

#include "base/Conventions.h"
#include "base/Encodage.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "base/Ini.h"

namespace tarvel {

namespace {

// A refusal naming its section and key; the file's name is added above.
class RefusCellule : public std::runtime_error {
public:
    // Gives messages such as "[Objet3] Couleur : valeur négative -1"; the file name is put in
    // front by LireCellule.
    RefusCellule(const std::string& section, const std::string& cle, const std::string& raison)
        : std::runtime_error("[" + section + "] " + cle + " : " + raison) {}
};

// Runs a conversion; its error names the section and key.
template <typename F>
auto Convertir(const std::string& section, const std::string& cle, F conversion) {
    // Only ErreurTarvel is rewrapped; any other exception goes up unchanged and is still caught by
    // LireCellule's catch-all.
    try {
        return conversion();
    } catch (const ErreurTarvel& e) {
        throw RefusCellule(section, cle, e.what());
    }
}

class Lecteur {
public:
    explicit Lecteur(const std::string& fichier) : ini_(fichier) {}

    std::string Texte(const std::string& section, const std::string& cle) const { return ini_.Lire(section, cle); }

    // Strict; an absent key gives defaut.
    double Nombre(const std::string& section, const std::string& cle, double defaut = 0) const {
        const std::string t = Texte(section, cle);
        // An absent key and an empty value both read as the default, so "X=" means X=0.
        if (t.empty()) return defaut;
        const double v = Convertir(section, cle, [&] { return ConvertirStrict(t); });
        // A value that the strict conversion accepts but that is infinite or NaN is refused here,
        // so positions and tolerances stay finite.
        if (!std::isfinite(v)) throw RefusCellule(section, cle, "\"" + t + "\" n'est pas un nombre fini");
        return v;
    }

    int32_t Entier(const std::string& section, const std::string& cle) const {
        const std::string t = Texte(section, cle);
        if (t.empty()) return 0;
        // The text is read as a number first, then narrowed by VersInt32; a failure in either step
        // names the key.
        return Convertir(section, cle, [&] { return VersInt32(ConvertirStrict(t)); });
    }

private:
    FichierIni ini_;
};

std::string Section(int64_t k) {
    return "Objet" + std::to_string(k);
}

int32_t NombreObjets(const Lecteur& l) {
    // Checked apart because Entier would read an absent NB_objet as 0, which would quietly give an
    // empty cell.
    if (l.Texte("Cellule", "NB_objet").empty()) throw RefusCellule("Cellule", "NB_objet", "clé absente");
    const int32_t n = l.Entier("Cellule", "NB_objet");
    if (n < 0) throw RefusCellule("Cellule", "NB_objet", std::to_string(n) + " n'est pas un nombre d'objets");
    // Widened to 64 bits so that n + 1 cannot overflow at the int32 limit. For example, NB_objet=2
    // with an [Objet3] that has a Fichier is refused, which catches a count that was left too low.
    const std::string suivante = Section(int64_t{n} + 1);
    if (!l.Texte(suivante, "Fichier").empty()) {
        throw RefusCellule("Cellule", "NB_objet", "vaut " + std::to_string(n) + ", mais [" + suivante + "] existe aussi");
    }
    return n;
}

bool Metres(const Lecteur& l, const std::string& s) {
    // The match ignores case, so "M" means metres, but the refusal quotes the text as it was
    // written.
    const std::string u = Minuscules(l.Texte(s, "Unite"));
    if (u.empty() || u == "mm") return false;
    if (u == "m") return true;
    throw RefusCellule(s, "Unite", "\"" + l.Texte(s, "Unite") + "\" n'est ni mm ni m");
}

bool Support(const Lecteur& l, const std::string& s) {
    // An absent Support reads 0, so the object is then not a support.
    const int32_t v = l.Entier(s, "Support");
    if (v != 0 && v != 1) throw RefusCellule(s, "Support", std::to_string(v) + " n'est ni 0 ni 1");
    return v == 1;
}

ObjetCellule LireObjet(const Lecteur& l, int k) {
    const std::string s = Section(k);
    ObjetCellule o;
    o.Fichier = l.Texte(s, "Fichier");
    if (o.Fichier.empty()) throw RefusCellule(s, "Fichier", "clé absente");
    o.Nom = l.Texte(s, "Nom");
    // An object without a name takes its section's name, for example "Objet2".
    if (o.Nom.empty()) o.Nom = s;
    o.X = l.Nombre(s, "X"), o.Y = l.Nombre(s, "Y"), o.Z = l.Nombre(s, "Z");
    o.A = l.Nombre(s, "A"), o.B = l.Nombre(s, "B"), o.C = l.Nombre(s, "C");
    o.Couleur = l.Entier(s, "Couleur");
    if (o.Couleur < 0) throw RefusCellule(s, "Couleur", "valeur négative " + std::to_string(o.Couleur));
    o.Metres = Metres(l, s);
    o.Support = Support(l, s);
    o.Tolerance = l.Nombre(s, "Tolerance", kToleranceCordeDefaut);
    // Zero is refused as well; an absent key gives kToleranceCordeDefaut, which passes.
    if (o.Tolerance <= 0) throw RefusCellule(s, "Tolerance", TexteNombre(o.Tolerance) + " n'est pas positive");
    return o;
}

void ChargerObjet(const std::string& fichier, int k, ObjetCellule& o) {
    MaillageCharge m = ChargerMaillage(CheminMaillage(fichier, o), OptionsObjet(o));
    // The loader's own message becomes the reason, under the object's Fichier key.
    if (!m.maillage) throw RefusCellule(Section(k), "Fichier", m.erreur);
    o.maillage = std::move(m.maillage);
}

Cellule Lire(const std::string& fichier) {
    if (!FichierExiste(fichier)) throw std::runtime_error("fichier introuvable ou illisible");
    const Lecteur l(fichier);
    const int32_t n = NombreObjets(l);
    Cellule c;
    // Every section is read and checked before any mesh is loaded, so a bad key in the last object
    // refuses the file without loading anything.
    for (int k = 1; k <= n; ++k) c.objets.push_back(LireObjet(l, k));
    // Object k is stored at index k - 1, in the order the first loop pushed it.
    for (int k = 1; k <= n; ++k) ChargerObjet(fichier, k, c.objets[static_cast<std::size_t>(k - 1)]);
    return c;
}

void Cle(std::string& texte, const char* cle, const std::string& valeur) {
    texte += cle;
    texte += '=';
    texte += valeur;
    texte += "\r\n";
}

// A text that the reading would trim or unquote goes between quotes, which
// the reading takes off again.
std::string Protege(const std::string& texte) {
    auto bord = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    // A text with a space, tab or quote at either end is quoted: " Table" is written as ""
    // Table"", which the reading turns back into " Table".
    if (!texte.empty() && (bord(texte.front()) || bord(texte.back()))) return '"' + texte + '"';
    return texte;
}

void EcrireObjet(std::string& t, int k, const ObjetCellule& o) {
    const std::string s = Section(k);
    for (const std::string* texte : {&o.Nom, &o.Fichier}) {
        // A line end in Nom or Fichier would split the key and start a line of its own in the INI
        // text.
        if (texte->find_first_of("\r\n") != std::string::npos) {
            throw std::runtime_error("[" + s + "] \"" + *texte + "\" contient un saut de ligne");
        }
    }
    t += '[';
    t += s;
    t += "]\r\n";
    Cle(t, "Nom", Protege(o.Nom));
    Cle(t, "Fichier", Protege(o.Fichier));
    const std::pair<const char*, double> nombres[] = {{"X", o.X}, {"Y", o.Y}, {"Z", o.Z},
                                                      {"A", o.A}, {"B", o.B}, {"C", o.C}};
    for (const auto& [cle, v] : nombres) Cle(t, cle, TexteNombreExact(v));
    Cle(t, "Couleur", std::to_string(o.Couleur));
    // Unite is always written, even in millimetres, so the file does not depend on the default.
    Cle(t, "Unite", o.Metres ? "m" : "mm");
    Cle(t, "Support", o.Support ? "1" : "0");
    Cle(t, "Tolerance", TexteNombreExact(o.Tolerance));
}

}  // namespace

LectureCellule LireCellule(const std::string& fichier) {
    try {
        return {Lire(fichier), ""};
    } catch (const std::exception& e) {
        // Any exception becomes a refusal, for example "c.cel : [Objet2] X : ...".
        return {std::nullopt, fichier + " : " + e.what()};
    }
}

std::optional<Cellule> LireCelluleAcceptee(const std::string& fichier, SortieLog& ihm) {
    LectureCellule l = LireCellule(fichier);
    if (!l.cellule) {
        ihm.EcrireLog("Cellule refusée : " + l.erreur, VoyantRouge);
        return std::nullopt;
    }
    for (const ObjetCellule& o : l.cellule->objets) {
        // The mesh pointer is set here, because ChargerObjet either stores a mesh or throws.
        ihm.EcrireLog("Objet " + o.Nom + " : " + std::to_string(o.maillage->NbFacettes) + " facettes", SansVoyant);
    }
    return std::move(l.cellule);
}

std::string EcrireCellule(const Cellule& cellule, const std::string& fichier) {
    std::string t = "[Cellule]\r\n";
    Cle(t, "NB_objet", std::to_string(cellule.objets.size()));
    try {
        for (std::size_t k = 0; k < cellule.objets.size(); ++k) {
            EcrireObjet(t, static_cast<int>(k + 1), cellule.objets[k]);
        }
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // The UTF-8 text is converted to ANSI; the write's result, "" or the reason, is returned as it
    // is.
    return EcrireFichierAtomique(fichier, Utf8VersAnsi(t));
}

}  // namespace tarvel
