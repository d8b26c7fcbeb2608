/*
 * Gives the plain ASCII STL reading the streaming reader is checked against. It splits the text
 * into lines on \n, \r\n or a lone \r, then walks them. A "solid" line sets the name, "facet
 * normal" adds a normal and takes the next line, and "outer loop" takes the next three lines as
 * vertices. Running out of lines mid-record throws the line index, and Lire catches it to set
 * finDeFichier while keeping what was already read. Vectors keep one blank entry past their
 * counts.
 */
#pragma once
// The ASCII STL reading written as plainly as it is described, line by line on
// whole strings, to check the streaming reader against.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Conventions.h"
#include "mesh/Maillage.h"

namespace tarvel::reference {

inline std::vector<std::string> Lignes(std::string_view texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0, i = 0;
    while (i < texte.size()) {
        if (texte[i] != '\r' && texte[i] != '\n') {
            ++i;
            continue;
        }
        lignes.emplace_back(texte.substr(debut, i - debut));
        // \r\n counts as one ending, so it never yields an empty line between the two bytes.
        i += texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n' ? 2 : 1;
        debut = i;
    }
    // A last line without an ending is still kept.
    if (debut < texte.size()) lignes.emplace_back(texte.substr(debut));
    return lignes;
}

inline bool Contient(const std::string& s, const char* mot) {
    return s.find(mot) != std::string::npos;
}

inline std::string SansBlancsDevant(std::string s) {
    // On an all-blank string find_first_not_of gives npos, and min clamps it to the size, so the
    // string empties.
    s.erase(0, std::min(s.size(), s.find_first_not_of(' ')));
    return s;
}

inline void TroisNombres(std::string& s, Vecteur& v) {
    s = SansBlancsDevant(s);
    v.x = LireNombre(TexteAvant(s, ' '));
    s = SansBlancsDevant(TexteApres(s, ' '));
    v.y = LireNombre(TexteAvant(s, ' '));
    s = SansBlancsDevant(TexteApres(s, ' '));
    v.z = LireNombre(s);
}

inline bool LireVecteur(const std::string& ligne, Vecteur& v) {
    std::string s = ligne;
    std::replace(s.begin(), s.end(), '\t', ' ');
    if (Contient(ligne, "normal")) {
        s = TexteApresDernier(s, 'l');
        TroisNombres(s, v);
    }
    if (Contient(ligne, "vertex")) {
        s = TexteApresDernier(s, 'x');
        TroisNombres(s, v);
    }
    return Contient(ligne, "normal") || Contient(ligne, "vertex");
}

inline std::string Nom(std::string s) {
    std::replace(s.begin(), s.end(), '\t', ' ');
    s = SansBlancsDevant(s);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return SansBlancsDevant(TexteApres(s, ' '));
}

struct Resultat {
    Maillage maillage;
    std::string nom;
    bool finDeFichier = false;  // the read went past the end
};

inline Resultat Lire(std::string_view texte) {
    Resultat r;
    Maillage& m = r.maillage;
    std::vector<std::string> lignes = Lignes(texte);
    std::size_t i = 0;
    Vecteur v;
    auto suivante = [&]() -> const std::string& {
        // Throws the index, caught by type as std::size_t below, so nothing else can be mistaken
        // for end of file.
        if (i == lignes.size()) throw i;
        return lignes[i++];
    };
    try {
        while (i < lignes.size()) {
            std::string l = suivante();
            // Any line containing "solid", endsolid included, resets the name.
            if (Contient(l, "solid")) r.nom = Nom(l);
            if (Contient(l, "facet normal")) {
                ++m.NbFacettes;
                // Resizing to count + 1 keeps the trailing blank normal.
                m.Normales.resize(static_cast<std::size_t>(m.NbFacettes) + 1);
                LireVecteur(l, v);
                m.Normales[static_cast<std::size_t>(m.NbFacettes) - 1] = v;
                // The line after a normal is taken whatever it is and only then tested for "outer
                // loop".
                l = suivante();
            }
            if (Contient(l, "outer loop")) {
                m.NbVertex += 3;
                m.Vertex.resize(static_cast<std::size_t>(m.NbVertex) + 1);
                // Slots NbVertex-3 to NbVertex-1 are filled whatever the lines hold. A line with
                // no normal or vertex leaves v as last read, so that vector is stored again.
                for (int k = 3; k > 0; --k) {
                    LireVecteur(suivante(), v);
                    m.Vertex[static_cast<std::size_t>(m.NbVertex - k)] = v;
                }
            }
        }
    } catch (std::size_t) {
        r.finDeFichier = true;
    }
    return r;
}

}  // namespace tarvel::reference
