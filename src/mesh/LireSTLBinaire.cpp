/*
 * Reads a binary STL in blocks of up to 16384 facets through one reused buffer, and decodes each
 * 50-byte record into one normal and three vertices appended after the mesh's current counts. The
 * number of facets read is the smaller of the announced count and the whole records the size
 * allows, checked against the 32-bit vertex limit before anything is reserved. The size-mismatch
 * error comes only after those facets are stored, so a truncated file still yields its complete
 * facets.
 */
#include "mesh/LireSTLBinaire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string>
#include <vector>

#include "base/Erreurs.h"
#include "mesh/ErreursSTL.h"
#include "mesh/GrandesPages.h"

namespace tarvel {

namespace {

constexpr std::size_t TailleFacette = 50;
constexpr std::size_t FacettesParBloc = 16384;

// Assembles the bytes as little-endian whatever the host order: bytes 01 00 00 00 give 1.
uint32_t Entier32(const char* p) {
    const auto* o = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint32_t>(o[0]) | static_cast<uint32_t>(o[1]) << 8 | static_cast<uint32_t>(o[2]) << 16 |
           static_cast<uint32_t>(o[3]) << 24;
}

Vecteur VecteurSimple(const char* p) {
    return {std::bit_cast<float>(Entier32(p)), std::bit_cast<float>(Entier32(p + 4)),
            std::bit_cast<float>(Entier32(p + 8))};
}

uint64_t TailleAttendue(uint32_t nombre) {
    return TailleEnteteSTLBinaire + TailleFacette * static_cast<uint64_t>(nombre);
}

void AjouterFacettes(const char* octets, std::size_t nombre, Maillage& m) {
    auto facettes = static_cast<std::size_t>(m.NbFacettes);
    auto vertex = static_cast<std::size_t>(m.NbVertex);
    // Resizing to count + nombre + 1 keeps one spare slot past the last entry; the old spare slot
    // is overwritten by the first new facet.
    m.Normales.resize(facettes + nombre + 1);
    m.Vertex.resize(vertex + 3 * nombre + 1);
    for (std::size_t i = 0; i < nombre; ++i, octets += TailleFacette) {
        m.Normales[facettes + i] = VecteurSimple(octets);
        // The vertices follow the 12-byte normal at offsets 12, 24 and 36; the last two bytes of
        // each record are skipped.
        for (std::size_t k = 0; k < 3; ++k) m.Vertex[vertex + 3 * i + k] = VecteurSimple(octets + 12 * (k + 1));
    }
    m.NbFacettes += static_cast<int32_t>(nombre);
    m.NbVertex += static_cast<int32_t>(3 * nombre);
}

}  // namespace

bool EstSTLBinaire(uint64_t tailleFichier, std::string_view debut) {
    if (tailleFichier < TailleEnteteSTLBinaire || debut.size() < TailleEnteteSTLBinaire) return false;
    if (tailleFichier == TailleAttendue(Entier32(debut.data() + 80))) return true;
    return debut.substr(0, TailleEnteteSTLBinaire).find('\0') != std::string_view::npos;
}

void LireSTLBinaire(SourceOctets& source, Maillage& maillage) {
    uint64_t taille = source.Taille();
    std::array<char, TailleEnteteSTLBinaire> entete{};
    if (source.Lire(0, entete.data(), entete.size()) < entete.size()) {
        throw ErreurFormatSTL("en-tête binaire incomplet");
    }
    uint32_t annonce = Entier32(entete.data() + 80);
    // Example: a count of 1000 announced in a 5084-byte file gives min(1000, 5000 / 50) = 100
    // facets present.
    uint64_t presentes = std::min<uint64_t>(annonce, (taille - TailleEnteteSTLBinaire) / TailleFacette);
    // Keeps NbVertex + 3 x presentes plus the spare slot within int32_t: (2147483647 - 3) / 3 =
    // 715827881 facets.
    uint64_t limite = (static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) - 3) / 3;
    if (static_cast<uint64_t>(maillage.NbVertex) / 3 + presentes > limite) {
        throw ErreurDepassement(std::to_string(presentes));
    }
    maillage.Normales.reserve(static_cast<std::size_t>(static_cast<uint64_t>(maillage.NbFacettes) + presentes + 1));
    maillage.Vertex.reserve(static_cast<std::size_t>(static_cast<uint64_t>(maillage.NbVertex) + 3 * presentes + 1));
    ConseillerGrandesPages(maillage.Normales);
    ConseillerGrandesPages(maillage.Vertex);
    std::vector<char> tampon(static_cast<std::size_t>(std::min<uint64_t>(FacettesParBloc, presentes)) * TailleFacette);
    uint64_t position = TailleEnteteSTLBinaire;
    for (uint64_t lues = 0; lues < presentes;) {
        std::size_t bloc = static_cast<std::size_t>(std::min<uint64_t>(FacettesParBloc, presentes - lues));
        std::size_t obtenus = source.Lire(position, tampon.data(), bloc * TailleFacette);
        bloc = std::min(bloc, obtenus / TailleFacette);
        if (bloc == 0) break;  // the file shrank while it was read
        AjouterFacettes(tampon.data(), bloc, maillage);
        lues += bloc;
        position += bloc * TailleFacette;
    }
    // Checked after the loop, so a cut or padded file has its whole facets stored before the error
    // reaches the caller.
    if (taille != TailleAttendue(annonce)) {
        throw ErreurFormatSTL(std::to_string(annonce) + " facettes annoncées, " + std::to_string(taille) +
                              " octets au lieu de " + std::to_string(TailleAttendue(annonce)));
    }
}

}  // namespace tarvel
