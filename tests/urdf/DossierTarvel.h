#pragma once
// A Tarvel folder of its own for a test: Tarvel.ini listing one robot and an
// empty Robot_def/; and the whole content of a folder, to compare before and
// after.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "DossierTemporaire.h"

namespace tarvel::essai {

inline const char* const kTarvelIni = "[TARVEL]\r\nNB_robot=1\r\nRobot_Act=1\r\n\r\n[Robot1]\r\nNom=Bras six axes\r\nFichier=Bras6.dat\r\n";

inline void PreparerTarvel(const DossierTemporaire& d) {
    d.Ecrire("Tarvel.ini", kTarvelIni);
    std::filesystem::create_directory(d.Chemin("Robot_def"));
}

// Every file under the folder with its bytes; folders with an empty text.
inline std::map<std::string, std::string> Contenu(const std::filesystem::path& racine) {
    std::map<std::string, std::string> c;
    for (const auto& f : std::filesystem::recursive_directory_iterator(racine)) {
        const std::string relatif = std::filesystem::relative(f.path(), racine).string();
        if (f.is_directory()) {
            c[relatif + "/"] = "";
            continue;
        }
        std::ifstream in(f.path(), std::ios::binary);
        c[relatif] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return c;
}

}  // namespace tarvel::essai
