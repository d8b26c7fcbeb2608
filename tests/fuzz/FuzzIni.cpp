// Any bytes as a settings file: the reader must neither crash nor read out of
// bounds, and for every section and key the file itself names, the value it
// gives must be text of the file (at most 254 bytes, in UTF-8 that converts
// back to the same bytes), whatever the case of the names asked.
#include <cstdint>
#include <string>
#include <string_view>

#include "OutilsFuzz.h"
#include "base/Encodage.h"
#include "base/Ini.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;

std::string Majuscules(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

void VerifierValeur(const std::string& valeur, std::string_view fichier) {
    std::string ansi = Utf8VersAnsi(valeur);
    Verifier(ansi.size() <= 254 && AnsiVersUtf8(ansi) == valeur);
    Verifier(fichier.find(ansi) != std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    static fuzz::FichierEntree entree("ini");
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const std::string& chemin = entree.Ecrire(octets);
    FichierIni ini(chemin);

    // The names as the file writes them, found without the reader's rules:
    // the last "[" ... "]" before a line, the text before its "=".
    std::string section;
    bool premiere = true;
    std::size_t debut = 0;
    while (debut <= octets.size()) {
        std::size_t fin = octets.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = octets.size();
        std::string_view ligne = octets.substr(debut, fin - debut);
        debut = fin + 1;
        if (std::size_t crochet = ligne.find('['); crochet != std::string_view::npos) {
            section = AnsiVersUtf8(ligne.substr(crochet + 1, ligne.find(']', crochet) - crochet - 1));
        }
        std::size_t egal = ligne.find('=');
        if (egal == std::string_view::npos) continue;
        std::string cle = AnsiVersUtf8(ligne.substr(0, egal));
        std::string valeur = ini.Lire(section, cle);
        VerifierValeur(valeur, octets);
        Verifier(ini.Lire(Majuscules(section), Majuscules(cle)) == valeur);
        if (premiere) {
            // The one-off reading reads the file the same way.
            Verifier(LireProfil(section, cle, chemin) == valeur);
            premiere = false;
        }
    }
    Verifier(ini.Lire("", "").empty() || octets.find('=') != std::string_view::npos);
    return 0;
}
