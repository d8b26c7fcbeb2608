// Any bytes as a URDF text, imported as tarvel-urdf imports it, the meshes
// from memory: the test robots' meshes, read once, and two made here (a NaN
// vertex, a vertex past the float range). Reading, converting or writing may
// refuse (RefusImport) and must then leave the Tarvel folder as it was;
// nothing else may escape. A written robot reads back, and its check
// accepts it. An input whose first line starts with '#' names the tip link
// on the rest of that line.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "OutilsFuzz.h"
#include "RobotsEssai.h"
#include "base/Erreurs.h"
#include "base/Fichiers.h"
#include "robot/LireFichierRobot.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/EcrireRobotImporte.h"
#include "urdf/LireUrdf.h"
#include "urdf/RefusImport.h"

namespace {

using namespace tarvel;
using fuzz::Verifier;
namespace fs = std::filesystem;

const char* const kTarvelIni = "[TARVEL]\r\nNB_robot=1\r\nRobot_Act=1\r\n\r\n[Robot1]\r\nNom=Bras six axes\r\nFichier=Bras6.dat\r\n";

// Every mesh the test robots name, under the name they give it.
std::map<std::string, Triangles> MaillagesEssai() {
    std::map<std::string, Triangles> m;
    for (const std::string& urdf : {essai::kScara, essai::kBrasDeporte}) {
        const urdf::ModelInterfaceSharedPtr modele = LireFichierUrdf(urdf);
        const SourceMaillages fichiers = MaillagesFichiers(fs::path(urdf).parent_path().string(), {});
        for (const auto& [nom, lien] : modele->links_) {
            for (const auto& v : lien->visual_array) {
                if (!v->geometry || v->geometry->type != urdf::Geometry::MESH) continue;
                const std::string& fichier = static_cast<const urdf::Mesh&>(*v->geometry).filename;
                m[fichier] = fichiers(fichier).value();
            }
        }
    }
    m["package://essai/nan.stl"] = {{0, 0, 0}, {0.1, 0, 0}, {0, NAN, 0}};
    m["package://essai/loin.stl"] = {{0, 0, 0}, {0.1, 0, 0}, {0, 1e300, 0}};
    return m;
}

// A Tarvel folder of its own, in memory where /dev/shm is there.
class Dossier {
public:
    Dossier() {
        const char* base = fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        racine_ = fs::path(base) / ("tarvel-fuzz-urdf-" + std::to_string(getpid()));
        Remettre();
    }
    ~Dossier() {
        std::error_code e;
        fs::remove_all(racine_, e);
    }

    void Remettre() const {
        std::error_code e;
        fs::remove_all(racine_, e);
        fs::create_directories(racine_ / "Robot_def");
        std::ofstream(racine_ / "Tarvel.ini", std::ios::binary) << kTarvelIni;
    }

    // Every file with its bytes.
    std::map<std::string, std::string> Contenu() const {
        std::map<std::string, std::string> c;
        for (const auto& f : fs::recursive_directory_iterator(racine_)) {
            c[f.path().string()] = f.is_regular_file() ? LireFichier(f.path().string()).value_or("?") : "/";
        }
        return c;
    }

    std::string Racine() const { return racine_.string(); }

private:
    fs::path racine_;
};

void Ecrire(const RobotImporte& importe, const Dossier& dossier) {
    const auto avant = dossier.Contenu();
    BilanEcriture bilan;
    try {
        bilan = EcrireRobotImporte(importe, dossier.Racine(), true);
    } catch (const RefusImport&) {
        Verifier(dossier.Contenu() == avant);
        return;
    }
    const std::string dat = dossier.Racine() + "/Robot_def/" + importe.nomFichiers + ".dat";
    DefinitionRobot lu;
    try {
        lu = LireDefinitionRobot(dat, Robot{});
    } catch (const ErreurTarvel&) {
        Verifier(false);
    }
    Verifier(VerifierRobot(lu.robot).empty());
    Verifier(lu.robot.DernierElement() == importe.robot.DernierElement() && lu.robot.NB_axe == importe.robot.NB_axe);
    dossier.Remettre();
}

}  // namespace

// urdfdom keeps the links of a text it refuses halfway alive through their
// shared pointers to each other: a leak of the library, outside our reach.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:liburdfdom_model\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    static const std::map<std::string, Triangles> maillages = MaillagesEssai();
    static const Dossier dossier;
    std::string texte(reinterpret_cast<const char*>(donnees), taille);
    OptionsImport options;
    if (texte.starts_with('#')) {
        const std::size_t fin = texte.find('\n');
        options.pointe = texte.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
        texte.erase(0, fin == std::string::npos ? texte.size() : fin + 1);
    }
    const SourceMaillages source = [](const std::string& nom) -> std::optional<Triangles> {
        auto i = maillages.find(nom);
        if (i == maillages.end()) return std::nullopt;
        return i->second;
    };
    RobotImporte importe;
    try {
        const urdf::ModelInterfaceSharedPtr modele = LireModeleUrdf(texte);
        importe = ConvertirUrdf(*modele, source, options);
    } catch (const RefusImport&) {
        return 0;
    }
    Ecrire(importe, dossier);
    return 0;
}
