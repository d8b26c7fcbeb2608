// The 3D view under the software renderer, at 1920 x 1080, in an offscreen
// framebuffer: a frame of each sample robot against a frame that only clears
// (the floor any frame pays); one interpolation step (the values that follow
// the axes, tool frame and frame) against the frame alone; one step checked
// for collisions on the largest robot with its workpiece against one frame
// of it; and the start of the main window on the largest robot against its
// start without a robot.
// Needs a display (xvfb-run -a).
#include <GL/gl.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "CelluleGeneree.h"
#include "CompteurAllocations.h"
#include "IhmEnregistreur.h"
#include "Ratio.h"
#include "base/Conventions.h"
#include "base/Fichiers.h"
#include "base/Ini.h"
#include "cell/FichierCellule.h"
#include "gl/DessinerScene.h"
#include "gl/InitOpenGL.h"
#include "gl/ListesAffichage.h"
#include "kinematics/Chaine.h"
#include "kinematics/ValeursDependantes.h"
#include "mesh/LireSTL.h"
#include "robot/LireMaillage.h"
#include "session/Collisions.h"
#include "session/LectureRobot.h"
#include "session/workpiece/Piece.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/view/FormatSurface.h"
#include "ui/view/VueGL.h"

namespace {

using namespace tarvel;

// A current GL context with a 1920 x 1080 framebuffer bound.
class ContexteHorsEcran {
public:
    ContexteHorsEcran() {
        surface_.setFormat(QSurfaceFormat::defaultFormat());
        surface_.create();
        contexte_.setFormat(QSurfaceFormat::defaultFormat());
        contexte_.create();
        contexte_.makeCurrent(&surface_);
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        image_ = std::make_unique<QOpenGLFramebufferObject>(1920, 1080, format);
        image_->bind();
    }

private:
    QOffscreenSurface surface_;
    QOpenGLContext contexte_;
    std::unique_ptr<QOpenGLFramebufferObject> image_;
};

// The robot of settings section n with its meshes, set up in the current context.
Etat EtatRobot(int n) {
    const std::string donnees = TARVEL_DONNEES;
    Etat etat;
    etat.DossierProgramme = donnees;
    IhmEnregistreur ihm;
    std::string fichier =
        JoindreChemin(etat.DossierRobots(), LireProfil("Robot" + std::to_string(n), "Fichier", etat.FichierSettings()));
    LireFichierRobot(fichier, etat.robot, etat, ihm);
    for (std::size_t i = 0; i < etat.robot.Elements.size(); ++i) {
        Element& e = etat.robot.Elements[i];
        e.NumeroListe = static_cast<int16_t>(i + 1);
        LireMaillage(e, JoindreChemin(etat.DossierRobots(), e.Fichier), 0, ihm);
    }
    etat.RobotCharge = true;
    Init_OpenGL(1920, 1080, etat);
    ActualiserValeursDependantes(etat.robot);
    etat.repereOutil = CalculRepereOutil(etat.robot);
    return etat;
}

const OptionsScene kOptions{Camera::Standard, true, true, 1920, 1080};

// `placements` is reused from frame to frame, as the view keeps its own.
void Image(Etat& etat, PlacementsRobot& placements) {
    Dessiner_Scene(etat, kOptions, placements);
    glFinish();
}

void ImageRobot(benchmark::State& state) {
    ContexteHorsEcran contexte;
    Etat etat = EtatRobot(static_cast<int>(state.range(0)));
    PlacementsRobot placements;
    state.SetLabel(etat.robot.Nom);
    MesurerContreReference(
        state, "vs_effacement", [&] { Image(etat, placements); },
        [] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glFinish();
        });
}
BENCHMARK(ImageRobot)->DenseRange(1, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

void PasInterpolation(benchmark::State& state) {
    ContexteHorsEcran contexte;
    Etat etat = EtatRobot(static_cast<int>(state.range(0)));
    PlacementsRobot placements;
    state.SetLabel(etat.robot.Nom);
    // Mesa allocates inside a frame: the step's own share is the difference.
    std::uint64_t allocations = 0, allocationsImage = 0;
    int pas = 0;
    MesurerContreReference(
        state, "vs_image",
        [&] {
            const std::uint64_t avant = NombreAllocations();
            for (std::size_t k = 1; k <= static_cast<std::size_t>(etat.robot.NB_axe); ++k) {
                etat.robot.Elements[k].Valeur += 0.1;
            }
            ActualiserValeursDependantes(etat.robot);
            etat.repereOutil = CalculRepereOutil(etat.robot);
            Image(etat, placements);
            allocations += NombreAllocations() - avant;
            ++pas;
        },
        [&] {
            const std::uint64_t avant = NombreAllocations();
            Image(etat, placements);
            allocationsImage += NombreAllocations() - avant;
        });
    state.counters["allocations_par_pas"] = pas ? static_cast<double>(allocations) / pas : 0;
    state.counters["allocations_par_image"] = pas ? static_cast<double>(allocationsImage) / pas : 0;
}
BENCHMARK(PasInterpolation)->DenseRange(1, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

// A log that keeps nothing, so that a contact found costs no allocation.
class LogMuet : public SortieLog {
public:
    void EcrireLog(const std::string&, int16_t) override {}
    void EffacerLog() override {}
    void MessageErreur(const std::string&, const std::string&) override {}
    void Voyant(int16_t, bool) override {}
};

// The largest sample robot by facets (the palletiser, section Robot3) with
// its workpiece at its place, compiled for drawing; needs a GL context.
Etat PalettiseurAvecPiece(benchmark::State& state) {
    Etat etat = EtatRobot(3);
    state.SetLabel(etat.robot.Nom);
    IhmEnregistreur ihm;
    ChargerPiece(etat, std::string(TARVEL_DONNEES) + "/Pieces/Cylindre_D30x60.stl", 0, etat.robot.Position_Piece, ihm);
    etat.Piece.NumeroListe = kListePiece;
    Creer_Liste_Element(etat.Piece, etat.ModeAffichage);
    return etat;
}

// The step a move checks before it draws: the axes set, then every pair left
// to check tested until the first in contact. The largest sample robot by
// facets (the palletiser, section Robot3) with its workpiece at its place;
// the axes sweep 20 degrees about 0, where nothing touches, so each step
// tests every pair to the end. A fixed count of iterations: each one also
// draws a frame, a thousand times longer than the step.
void PasControleCollisions(benchmark::State& state) {
    ContexteHorsEcran contexte;
    Etat etat = PalettiseurAvecPiece(state);
    PlacementsRobot placements;
    LogMuet muet;
    ActiverCollisions(etat, muet, true);
    DebutMouvement(etat);
    std::uint64_t allocations = 0;
    int pas = 0, contacts = 0;
    MesurerContreReference(
        state, "vs_image",
        [&] {
            const std::uint64_t avant = NombreAllocations();
            ++pas;
            for (int k = 1; k <= etat.robot.NB_axe; ++k) etat.robot.Elt(k).Valeur = 20 * std::sin(0.01 * pas + k);
            contacts += CollisionAuPas(etat, pas, muet) ? 1 : 0;
            allocations += NombreAllocations() - avant;
        },
        [&] { Image(etat, placements); });
    state.counters["allocations_par_pas"] = pas ? static_cast<double>(allocations) / pas : 0;
    state.counters["pas_en_contact"] = contacts;
    state.counters["paires"] = static_cast<double>(etat.collisions.pairesMouvement.size());
}
BENCHMARK(PasControleCollisions)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same step inside a cell of 50 objects and two million facets, every
// element and the workpiece checked along the step against every object,
// against a frame of that scene, robot and cell drawn; the frame's own time
// reported beside.
void PasControleCollisionsEnCellule(benchmark::State& state) {
    ContexteHorsEcran contexte;
    Etat etat = PalettiseurAvecPiece(state);
    PlacementsRobot placements;
    const LectureCellule lecture = LireCellule(CelluleGeneree::Instance().Fichier());
    if (!lecture.cellule) {
        state.SkipWithError(lecture.erreur.c_str());
        return;
    }
    etat.cellule = *lecture.cellule;
    Creer_Listes_Cellule(etat.cellule, etat.ModeAffichage);
    LogMuet muet;
    ActiverCollisions(etat, muet, true);
    DebutMouvement(etat);
    int pas = 0, contacts = 0;
    double image = 0;
    MesurerContreReference(
        state, "vs_image",
        [&] {
            ++pas;
            for (int k = 1; k <= etat.robot.NB_axe; ++k) etat.robot.Elt(k).Valeur = 20 * std::sin(0.01 * pas + k);
            contacts += CollisionAuPas(etat, pas, muet) ? 1 : 0;
        },
        [&] {
            const auto debut = std::chrono::steady_clock::now();
            Image(etat, placements);
            image += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        });
    state.counters["ms_image"] = 1000 * image / static_cast<double>(state.iterations());
    state.counters["pas_en_contact"] = contacts;
    state.counters["paires"] = static_cast<double>(etat.collisions.pairesMouvement.size());
}
BENCHMARK(PasControleCollisionsEnCellule)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Time from the window's construction to its first frame of the view.
double Demarrer(const std::string& dossier) {
    auto debut = std::chrono::steady_clock::now();
    FenetrePrincipale f(dossier);
    f.Charger();
    auto* vue = f.findChild<VueGL*>("Pic");
    while (vue->NombreImages() == 0) QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void DemarrageFenetre(benchmark::State& state) {
    QTemporaryDir avecRobot, sansRobot;
    std::filesystem::copy(TARVEL_DONNEES, avecRobot.path().toStdString(), std::filesystem::copy_options::recursive);
    // The empty view: the same start-up on a robot of one element without a mesh.
    QDir(sansRobot.path()).mkdir("Robot_def");
    EcrireProfil("TARVEL", "Robot_Act", "1", sansRobot.filePath("Tarvel.ini").toStdString());
    EcrireProfil("Robot1", "Fichier", "Vide.dat", sansRobot.filePath("Tarvel.ini").toStdString());
    EcrireProfil("Robot", "Zoom_base", "1", sansRobot.filePath("Robot_def/Vide.dat").toStdString());
    // The largest sample robot by facets is the palletiser, section Robot3.
    EcrireProfil("TARVEL", "Robot_Act", "3", avecRobot.filePath("Tarvel.ini").toStdString());
    double avec = 0, sans = 0;
    for (auto _ : state) {
        const double t = Demarrer(avecRobot.path().toStdString());
        avec += t;
        sans += Demarrer(sansRobot.path().toStdString());
        state.SetIterationTime(t);
    }
    state.counters["ratio_vs_sans_robot"] = sans / avec;
    state.counters["ms_avec_robot"] = 1000 * avec / static_cast<double>(state.iterations());
    state.counters["ms_sans_robot"] = 1000 * sans / static_cast<double>(state.iterations());
}
BENCHMARK(DemarrageFenetre)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    tarvel::DefinirFormatSurface();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
