/*
 * Finds packages by reading package.xml files. NomPaquet pulls the first <name> element out of the
 * file's text, comments removed, by plain string search rather than XML parsing.
 * RecherchePaquets::Dossiers walks every root breadth-first on its first call and records each
 * package folder under its name in paquets_; later calls answer from that map. The set of
 * canonical paths, shared across roots, keeps a folder reached through a link, or under two roots,
 * from being searched twice.
 */
#include "urdf/RecherchePaquets.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "base/Fichiers.h"
#include "urdf/Absolu.h"

namespace tarvel {

namespace fs = std::filesystem;

namespace {

// Deep enough for a workspace's src/<repository>/<group>/<package>, shallow
// enough that a folder such as the home folder is searched in reasonable time.
constexpr int kProfondeur = 6;

// Removes each <!-- ... --> span, so "<!-- <name>x</name> --><name>y</name>" leaves
// "<name>y</name>". An unclosed comment removes the rest of the text.
std::string SansCommentaires(std::string texte) {
    for (std::size_t i; (i = texte.find("<!--")) != std::string::npos;) {
        // Searching from i + 4 keeps the dashes of "<!--" itself from closing it, as they would in
        // "<!-->".
        const std::size_t fin = texte.find("-->", i + 4);
        texte.erase(i, fin == std::string::npos ? std::string::npos : fin + 3 - i);
    }
    return texte;
}

std::string SansBlancs(const std::string& s) {
    const char* const blancs = " \t\r\n";
    const std::size_t debut = s.find_first_not_of(blancs);
    if (debut == std::string::npos) return "";
    // The length runs from the first to the last non-blank character: "  bras\n" gives "bras".
    return s.substr(debut, s.find_last_not_of(blancs) + 1 - debut);
}

bool EstDossier(const fs::path& p) {
    std::error_code e;
    return fs::is_directory(p, e);
}

// The subfolders, by name, hidden ones left out.
std::vector<fs::path> SousDossiers(const fs::path& dossier) {
    std::vector<fs::path> sous;
    std::error_code e;
    for (fs::directory_iterator i(dossier, fs::directory_options::skip_permission_denied, e), fin; !e && i != fin;
         i.increment(e)) {
        const fs::path& p = i->path();
        // Names beginning with '.' are skipped, which leaves out folders such as .git.
        if (p.filename().string().front() != '.' && EstDossier(p)) sous.push_back(p);
    }
    // Sorting makes the walk order, and so the order of folders given for a name, independent of
    // the file system's listing order.
    std::sort(sous.begin(), sous.end());
    return sous;
}

std::string NomDansTexte(const std::string& texte) {
    const std::string t = SansCommentaires(texte);
    const std::size_t debut = t.find("<name>");
    if (debut == std::string::npos) return "";
    const std::size_t fin = t.find("</name>", debut);
    if (fin == std::string::npos) return "";
    // 6 is the length of "<name>".
    return SansBlancs(t.substr(debut + 6, fin - debut - 6));
}

}  // namespace

std::optional<std::string> NomPaquet(const fs::path& dossier) {
    const fs::path fichier = dossier / "package.xml";
    std::error_code e;
    if (!fs::is_regular_file(fichier, e)) return std::nullopt;
    const std::optional<std::string> texte = LireFichier(fichier.string());
    // An unreadable file gives "" instead of nothing, so the folder still counts as a package and
    // is not searched further.
    return texte ? NomDansTexte(*texte) : "";
}

const std::vector<fs::path>& RecherchePaquets::Dossiers(const std::string& nom) {
    if (!parcouru_) {
        std::set<fs::path> vus;
        for (const std::string& r : racines_) Parcourir(Absolu(r), vus);
        parcouru_ = true;
    }
    // A static empty vector lets a missing name still be answered by reference.
    static const std::vector<fs::path> kAucun;
    const auto i = paquets_.find(nom);
    return i == paquets_.end() ? kAucun : i->second;
}

void RecherchePaquets::Parcourir(const fs::path& racine, std::set<fs::path>& vus) {
    // A queue (first in, first out) visits all folders of one level before the next, so the
    // shallowest package folders are recorded first.
    std::deque<std::pair<fs::path, int>> file{{racine, 0}};
    while (!file.empty()) {
        const auto [dossier, niveau] = file.front();
        file.pop_front();
        std::error_code e;
        const fs::path reel = fs::canonical(dossier, e);
        // A folder whose canonical path fails, such as a broken link, or whose path was already
        // seen, is skipped.
        if (e || !vus.insert(reel).second) continue;
        if (const std::optional<std::string> nom = NomPaquet(dossier)) {
            // A package without a name is not recorded, but its folder is still not searched
            // below.
            if (!nom->empty()) paquets_[*nom].push_back(dossier);
            continue;
        }
        // The root is level 0, so folders at level kProfondeur are checked for a package.xml but
        // their subfolders are not queued.
        if (niveau == kProfondeur) continue;
        for (const fs::path& p : SousDossiers(dossier)) file.emplace_back(p, niveau + 1);
    }
}

}  // namespace tarvel
