#pragma once
// TARVEL_FRM, the main window: the program editor, the 3D view and the bottom
// panel with its frames. It owns the state record and is the core's window
// interface; each frame is a panel class of its own, this class only wires.
#include <QMainWindow>
#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

#include "session/Etat.h"
#include "session/Ihm.h"
#include "ui/app/Menus.h"

namespace tarvel {

class MessageLog;
class PanneauAffichage;
class PanneauVue;
class PanneauSimulation;
class PanneauJog;
class PanneauAbsolu;
class PanneauTransformation;
class PanneauDestination;
class PanneauPince;
class PanneauCommandes;
class EditeurProgramme;
class PreVisu;
class VueGL;
class Accueil;
struct RobotChoisi;
class VerrousActivite;
class DialogueCellule;
class FenetreCourbes;

class FenetrePrincipale : public QMainWindow, public Ihm {
    Q_OBJECT
public:
    explicit FenetrePrincipale(const std::string& dossierProgramme);
    ~FenetrePrincipale() override;

    // The start-up: settings, current robot with the splash, first display.
    void Charger();
    // Makes a definition file the current robot; false when it was refused
    // (the previous robot stays).
    bool Init_robot(const std::string& fichier);
    // The whole set-up that start-up and the chooser share: Init_robot, one
    // frame, the tool frame and its display, the lights put out. False when
    // the robot was refused: the current one stays, its lights as the log lit them.
    bool InstallerRobot(const std::string& fichier);
    // Draws the view now.
    void Pic_Paint();

    Etat& etat() { return etat_; }
    const ActionsMenus& menus() const { return menus_; }

    void EcrireLog(const std::string& texte, int16_t voyant) override;
    void EffacerLog() override;
    void MessageErreur(const std::string& titre, const std::string& texte) override;
    void Voyant(int16_t voyant, bool visible) override;
    void Redessiner() override;
    void AfficherRepereOutil(const RepereOutil& repere) override;
    void EcrireAxe(int axe, const std::string& texte) override;
    ConfigurationBras Configuration() override;
    void SurbrillanceReprise(bool visible) override;
    void PointeurSurReprise() override;
    void TraiterEvenements() override;
    void LaisserPasserEvenements() override;
    void ActiviteChangee(Activite activite) override;
    double Horloge() override { return HorlogeMachine(); }
    void Patienter(double secondes) override;

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    // Keys reach the window before its controls (and still reach them); a
    // close waits for the question about an unsaved program.
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void CreerSupport();
    void ConnecterMenus();
    void DemanderMarge();
    void ConnecterAffichage();
    void Disposer();
    void MontrerVoyants();
    bool ChargerRobotCourant(const std::string& fichier);
    void InstallerRobotChoisi(const RobotChoisi& choix);
    void EtapeAccueil();

    Etat etat_;
    ActionsMenus menus_;
    QTextEdit* programme_ = nullptr;
    EditeurProgramme* editeur_ = nullptr;
    VueGL* pic_ = nullptr;
    Accueil* accueil_ = nullptr;
    QWidget* support_ = nullptr;
    MessageLog* log_ = nullptr;
    PanneauAffichage* affichage_ = nullptr;
    PanneauVue* vue_ = nullptr;
    PanneauSimulation* simulation_ = nullptr;
    PanneauJog* jog_ = nullptr;
    PanneauAbsolu* absolu_ = nullptr;
    PanneauTransformation* transformation_ = nullptr;
    PanneauDestination* destination_ = nullptr;
    PanneauPince* pince_ = nullptr;
    PanneauCommandes* commandes_ = nullptr;
    PreVisu* previsu_ = nullptr;
    DialogueCellule* cellule_ = nullptr;
    FenetreCourbes* courbes_ = nullptr;
    std::vector<QObject*> controleurs_;  // the behaviour of the controls, which watch them
    std::unique_ptr<VerrousActivite> verrous_;
};

}  // namespace tarvel
