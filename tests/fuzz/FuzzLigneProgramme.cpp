// Any bytes as a program line: cleaning gives a line without tabs or line
// ends, and a line that had no line end loses its leading blanks and changes
// nothing the second time; decoding gives a known code in its colour, writes
// arguments for a move line only, and then exactly the entries its list gives.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "OutilsFuzz.h"
#include "session/program/LigneProgramme.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;

bool CodeConnu(int16_t code) {
    return code == SansInstruction || (code >= MOVEJ && code <= MOVESA) || code == PAUSE || code == END;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    std::string propre = NettoyerLigne(octets);
    Verifier(propre.find_first_of("\t\r\n") == std::string::npos);
    Verifier(propre.size() <= octets.size());
    // Line ends go after the leading blanks: blanks behind a line end stay.
    if (octets.find_first_of("\r\n") == std::string_view::npos) {
        Verifier(propre.empty() || propre.front() != ' ');
        Verifier(NettoyerLigne(propre) == propre);
    }
    Verifier(LigneIgnoree(propre) == (propre.empty() || propre.front() == '\''));

    for (std::string_view ligne : {octets, std::string_view(propre)}) {
        // LireNombre never gives NaN: an entry left NaN was not written.
        ArgumentsLigne arguments;
        arguments.fill(std::nan(""));
        LigneDecodee d = DecoderLigne(ligne, arguments);
        Verifier(CodeConnu(d.code));
        bool commentaire = ligne.find('\'') != std::string_view::npos;
        bool mouvement = d.code >= MOVEJ && d.code <= MOVESA;
        Verifier(!commentaire || (d.code == SansInstruction && d.couleur == 4144959));
        Verifier(d.couleur > 0 && d.couleur < (1 << 24));

        std::size_t ecrits = 0;
        while (ecrits + 1 < arguments.size() && !std::isnan(arguments[ecrits + 1])) ++ecrits;
        for (std::size_t k = ecrits + 1; k < arguments.size(); ++k) Verifier(std::isnan(arguments[k]));
        Verifier(std::isnan(arguments[0]));
        if (!mouvement) {
            Verifier(ecrits == 0 && !d.septieme);
            continue;
        }
        // The list between the last "(" and the first ")" after it.
        std::size_t ouvrante = ligne.rfind('(');
        std::size_t entrees = 0;
        if (ouvrante != std::string_view::npos) {
            std::string_view reste = ligne.substr(ouvrante + 1);
            std::size_t fermante = reste.find(')');
            if (fermante != std::string_view::npos && fermante > 0) {
                std::string_view liste = reste.substr(0, fermante);
                entrees = 1;
                for (char c : liste) entrees += c == ',';
            }
        }
        Verifier(ecrits == std::min<std::size_t>(entrees, 6));
        Verifier(d.septieme.has_value() == (entrees >= 7));
    }
    return 0;
}
