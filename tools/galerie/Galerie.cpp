// Pictures of every sample robot in each display mode and camera preset, with
// the grid and the tool-frame vectors on, where its sample collision program
// stops with the collision control on, the path of its sample program, the
// curves of the axes after the six-axis arm's sample program is run, and
// pictures of the whole window: as it opens, a taught program, a checked one,
// and the URDF robots of <data folder>/urdf imported, in the window and in
// the chooser.
// Usage: tarvel-galerie <data folder> <output folder>   (under a display)
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "base/Conventions.h"
#include "base/Ini.h"
#include "kinematics/Chaine.h"
#include "kinematics/ValeursDependantes.h"
#include "session/motion/DeplacerAxes.h"
#include "session/program/Execution.h"
#include "session/program/FichierProgramme.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/app/MessageLog.h"
#include "ui/chooser/PreVisu.h"
#include "ui/chooser/VuePrevisu.h"
#include "ui/program/FenetreCourbes.h"
#include "ui/program/TexteEditeur.h"
#include "ui/view/FormatSurface.h"
#include "ui/view/VueGL.h"
#include "urdf/ConversionUrdf.h"
#include "urdf/EcrireRobotImporte.h"

namespace {

void Cliquer(QWidget& fenetre, const QString& nom) {
    fenetre.findChild<QAbstractButton*>(nom)->click();
}

void Enregistrer(tarvel::FenetrePrincipale& f, const QString& chemin) {
    auto* vue = f.findChild<tarvel::VueGL*>("Pic");
    vue->Pic_Paint();
    vue->grabFramebuffer().scaledToWidth(640, Qt::SmoothTransformation).save(chemin);
}

// The window's widgets with the view's own frame painted over them: a grab
// of the whole window renders the view again into a buffer of its own, where
// the grid's lines come out broken.
void EnregistrerFenetre(tarvel::FenetrePrincipale& f, const QString& chemin) {
    auto* vue = f.findChild<tarvel::VueGL*>("Pic");
    QPixmap image = f.grab();
    vue->Pic_Paint();
    QPainter peintre(&image);
    peintre.drawImage(vue->mapTo(&f, QPoint(0, 0)), vue->grabFramebuffer());
    peintre.end();
    image.save(chemin);
}

// Each jack at the ends and the middle of its driving axis, seen from the
// side it sits on and closer than the whole robot: its rod must stay in its
// cylinder at every pose.
void PhotographierVerins(tarvel::FenetrePrincipale& f, const QString& nom, const QString& sortie) {
    tarvel::Etat& etat = f.etat();
    for (const tarvel::Element& e : etat.robot.Elements) {
        if (e.Connexion_Verin == 0) continue;
        const auto cylindre = static_cast<std::size_t>(e.Connexion_Verin);
        tarvel::Element& axe = etat.robot.Elt(etat.robot.Elements[cylindre].Equivalence_Axe);
        const double valeurs[] = {static_cast<double>(axe.Mini_axe), (axe.Mini_axe + axe.Maxi_axe) / 2.0,
                                  static_cast<double>(axe.Maxi_axe)};
        const tarvel::Vue vue = etat.vue;
        etat.vue.zm = -90;
        etat.vue.Zoom *= 1.6f;
        for (double v : valeurs) {
            axe.Valeur = v;
            tarvel::ActualiserValeursDependantes(etat.robot);
            Enregistrer(f, QString("%1/%2-verin-%3.png").arg(sortie, nom).arg(v));
        }
        axe.Valeur = 0;
        tarvel::ActualiserValeursDependantes(etat.robot);
        etat.vue = vue;
    }
}

class LignesFichier : public tarvel::SourceProgramme {
public:
    explicit LignesFichier(std::vector<std::string> lignes) : lignes_(std::move(lignes)) {}
    std::optional<std::string> Ligne(int numero) override {
        if (numero < 0 || static_cast<std::size_t>(numero) >= lignes_.size()) return std::nullopt;
        return lignes_[static_cast<std::size_t>(numero)];
    }
    void Peindre(int, int32_t) override {}

private:
    std::vector<std::string> lignes_;
};

// The robot's sample collision program run with the control on, to the step
// where it stops, the pair in red; then back where it was with the control off.
void PhotographierCollision(tarvel::FenetrePrincipale& f, const QString& nom, const QString& sortie) {
    std::string erreur;
    const std::optional<std::string> texte =
        tarvel::LireProgramme(f.etat().DossierProgramme + "/Programmes/" + nom.toStdString() + "_collision.v+", erreur);
    if (!texte) {
        std::cerr << erreur << "\n";
        return;
    }
    std::vector<double> valeurs;
    for (const tarvel::Element& e : f.etat().robot.Elements) valeurs.push_back(e.Valeur);
    QAction* controle = f.menus().mnuCollisions;
    controle->trigger();
    LignesFichier programme(tarvel::DecouperLignes(*texte));
    if (tarvel::ExecuterProgramme(f.etat(), f, programme) != tarvel::FinExecution::Collision) {
        std::cerr << nom.toStdString() << " : le programme de collision ne s'arrête pas sur une collision\n";
    }
    Enregistrer(f, QString("%1/%2-collision.png").arg(sortie, nom));
    controle->trigger();
    for (std::size_t i = 0; i < valeurs.size(); ++i) f.etat().robot.Elements[i].Valeur = valeurs[i];
    tarvel::ActualiserValeursDependantes(f.etat().robot);
    f.etat().repereOutil = tarvel::CalculRepereOutil(f.etat().robot);
}

QTextEdit& Editeur(tarvel::FenetrePrincipale& f) {
    return *f.findChild<QTextEdit*>("Programme");
}

// The robot's sample demo program, or nothing with the reason on stderr.
std::optional<std::string> ProgrammeDemo(const QString& dossier, const QString& nom) {
    std::string erreur;
    std::optional<std::string> texte =
        tarvel::LireProgramme(QString("%1/Programmes/%2_demo.v+").arg(dossier, nom).toStdString(), erreur);
    if (!texte) std::cerr << erreur << "\n";
    return texte;
}

// The sample program's path as its check draws it, the robot where it stands.
void PhotographierTrajectoire(tarvel::FenetrePrincipale& f, const QString& dossier, const QString& nom,
                              const QString& sortie) {
    const std::optional<std::string> texte = ProgrammeDemo(dossier, nom);
    if (!texte) return;
    tarvel::EcrireTexteEditeur(Editeur(f), *texte);
    f.menus().programme.mnuVerifier->trigger();
    Enregistrer(f, QString("%1/%2-trajectoire.png").arg(sortie, nom));
}

// The same check with the MOVES lines straight: the square's edges straight.
void PhotographierLigneDroite(tarvel::FenetrePrincipale& f, const QString& nom, const QString& sortie) {
    QAction* option = f.menus().programme.mnuLigneDroite;
    option->trigger();
    f.menus().programme.mnuVerifier->trigger();
    Enregistrer(f, QString("%1/%2-ligne-droite.png").arg(sortie, nom));
    option->trigger();
}

// The curves of the axes after a run of the sample program; its PAUSE, which
// adds no time, is left out so that the run needs no answer.
void PhotographierCourbes(tarvel::FenetrePrincipale& f, const QString& dossier, const QString& nom,
                          const QString& sortie) {
    const std::optional<std::string> texte = ProgrammeDemo(dossier, nom);
    if (!texte) return;
    std::vector<std::string> lignes = tarvel::DecouperLignes(*texte);
    std::erase(lignes, std::string("PAUSE"));
    LignesFichier programme(lignes);
    tarvel::ExecuterProgramme(f.etat(), f, programme);
    f.menus().programme.mnuCourbes->trigger();
    auto* courbes = f.findChild<tarvel::FenetreCourbes*>("FenetreCourbes");
    if (!QTest::qWaitForWindowExposed(courbes)) std::cerr << "courbes jamais montrées\n";
    QTest::qWait(300);
    courbes->grab().save(sortie + "/courbes-axes.png");
    courbes->close();
}

// As a jog does: the robot moves there and the jog boxes show its values.
void Poser(tarvel::FenetrePrincipale& f, const std::vector<double>& pose) {
    tarvel::Etat& etat = f.etat();
    for (int k = 1; k <= etat.robot.NB_axe; ++k) {
        etat.PositionDepart[k] = etat.robot.Elt(k).Valeur;
        etat.PositionCible[k] = pose[static_cast<std::size_t>(k - 1)];
    }
    tarvel::DeplacerAxes(etat, f);
}

// A program taught pose by pose, then checked with a last line out of reach.
void PhotographierProgramme(tarvel::FenetrePrincipale& f, const QString& sortie) {
    QTextEdit& editeur = Editeur(f);
    f.etat().trajectoire = tarvel::Trajectoire{};
    tarvel::EcrireTexteEditeur(editeur, "' Programme appris\r\n");
    editeur.moveCursor(QTextCursor::End);
    const tarvel::ActionsMenus& m = f.menus();
    const std::vector<std::vector<double>> poses = {
        {0, 0, 0, 0, 0, 0}, {25, 20, 15, 0, -35, 0}, {-20, 35, 5, 10, -40, 0}, {10, 10, 30, 0, -40, 20}};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        Poser(f, poses[i]);
        (i % 2 ? m.programme.mnuInsererMOVEA : m.programme.mnuInsererMOVEJ)->trigger();
    }
    QTest::qWait(100);
    EnregistrerFenetre(f, sortie + "/programme-appris.png");
    editeur.moveCursor(QTextCursor::End);
    editeur.insertPlainText("\nMOVEA(5000,0,0,0,0,0)\nMOVEJ(0,0,0,0,0,0)");
    Poser(f, poses[0]);
    // Checked with the collision control on and a safety margin: the log ends
    // on the closest approach.
    f.etat().collisions.marge = 20;
    f.menus().mnuCollisions->trigger();
    m.programme.mnuVerifier->trigger();
    QTest::qWait(100);
    EnregistrerFenetre(f, sortie + "/programme-verifie.png");
    f.menus().mnuCollisions->trigger();
    f.etat().collisions.marge = 0;
}

void Photographier(const QString& donnees, int numero, const QString& sortie) {
    QTemporaryDir dossier;
    std::filesystem::copy(donnees.toStdString(), dossier.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    const std::string settings = dossier.filePath("Tarvel.ini").toStdString();
    tarvel::EcrireProfil("TARVEL", "Robot_Act", std::to_string(numero), settings);
    const QString nom = QString::fromStdString(
        tarvel::TexteAvant(tarvel::LireProfil("Robot" + std::to_string(numero), "Fichier", settings) + ".", '.'));
    tarvel::FenetrePrincipale f(dossier.path().toStdString());
    f.Charger();
    QTest::qWait(100);
    Cliquer(f, "Optiontracer");
    const char* modes[] = {"trait-cache", "fil-de-fer", "ombree"};
    for (int m = 0; m < 3; ++m) {
        Cliquer(f, QString("OPT_%1").arg(m));
        Enregistrer(f, QString("%1/%2-%3.png").arg(sortie, nom, modes[m]));
    }
    PhotographierVerins(f, nom, sortie);
    PhotographierCollision(f, nom, sortie);
    const char* cameras[] = {"standard", "pince", "dessus", "dessous"};
    for (int c = 1; c < 4; ++c) {
        Cliquer(f, QString("OptionVue_%1").arg(c));
        Enregistrer(f, QString("%1/%2-vue-%3.png").arg(sortie, nom, cameras[c]));
    }
    Cliquer(f, "OptionVue_0");
    if (numero == 1) {
        QTest::qWait(100);
        EnregistrerFenetre(f, sortie + "/fenetre-principale.png");
    }
    Cliquer(f, "ChkTrajectoire");
    PhotographierTrajectoire(f, dossier.path(), nom, sortie);
    PhotographierLigneDroite(f, nom, sortie);
    if (numero == 1) {
        PhotographierProgramme(f, sortie);
        PhotographierCourbes(f, dossier.path(), nom, sortie);
    }
}

// A widget holding a GL view grabbed with the view's own frame painted over
// it, as EnregistrerFenetre does for the main window.
void EnregistrerAvecVue(QWidget& w, QOpenGLWidget& vue, const QString& chemin) {
    QPixmap image = w.grab();
    QPainter peintre(&image);
    peintre.drawImage(vue.mapTo(&w, QPoint(0, 0)), vue.grabFramebuffer());
    peintre.end();
    image.save(chemin);
}

bool Atteinte(tarvel::FenetrePrincipale& f) {
    const auto& lignes = f.findChild<tarvel::MessageLog*>("MessageLOG")->journal().Lignes();
    return std::any_of(lignes.begin(), lignes.end(),
                       [](const std::string& l) { return l.starts_with("Position atteinte"); });
}

int Importer(const std::string& urdf, const std::string& dossier) {
    return tarvel::EcrireRobotImporte(tarvel::ConvertirFichierUrdf(urdf, {}), dossier, false).numero;
}

// The URDF robots imported into a copy of the data: the offset arm sent to a
// destination by the general solver, then the chooser previewing the SCARA.
void PhotographierImports(const QString& donnees, const QString& sortie) {
    QTemporaryDir dossier;
    std::filesystem::copy(donnees.toStdString(), dossier.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    const std::string racine = dossier.path().toStdString(), urdf = donnees.toStdString() + "/urdf";
    const int scara = Importer(urdf + "/scara/scara.urdf", racine);
    const int bras = Importer(urdf + "/bras_deporte/urdf/bras_deporte.urdf", racine);
    tarvel::EcrireProfil("TARVEL", "Robot_Act", std::to_string(bras), racine + "/Tarvel.ini");
    tarvel::FenetrePrincipale f(racine);
    f.Charger();
    const char* but[] = {"650", "350", "900", "0", "60", "30"};
    for (int c = 0; c < 6; ++c) f.findChild<QLineEdit*>(QString("AxeDestination_%1").arg(c))->setText(but[c]);
    Cliquer(f, "CommandGoto");
    if (!QTest::qWaitFor([&] { return Atteinte(f); }, 20000)) std::cerr << "destination non atteinte\n";
    QTest::qWait(100);
    EnregistrerFenetre(f, sortie + "/importe-fenetre.png");
    f.menus().mnuChargerRobot->trigger();
    auto* choix = f.findChild<tarvel::PreVisu*>("PreVisu");
    QListWidget* liste = choix->List1;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(liste->item(scara - 1)).center());
    QTest::qWait(300);
    EnregistrerAvecVue(*choix, *choix->PicPrevisu, sortie + "/importe-choix.png");
}

}  // namespace

int main(int argc, char* argv[]) {
    tarvel::DefinirFormatSurface();
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: tarvel-galerie <dossier de données> <dossier de sortie>\n";
        return 64;
    }
    const QString donnees = argv[1], sortie = argv[2];
    QDir().mkpath(sortie);
    const std::string settings = (donnees + "/Tarvel.ini").toStdString();
    const int nombre = tarvel::VersInt16(tarvel::LireNombre(tarvel::LireProfil("TARVEL", "NB_robot", settings)));
    for (int n = 1; n <= nombre; ++n) Photographier(donnees, n, sortie);
    PhotographierImports(donnees, sortie);
    return 0;
}
