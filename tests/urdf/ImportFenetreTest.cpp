// The menu item "Importer un robot URDF…": the file dialog, the choice of the
// tip, the question before replacing, and the new robot set up in the window.
#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <QtTest>

#include "RobotsEssai.h"
#include "program/FenetreProgramme.h"
#include "ui/app/DialogueImportUrdf.h"

namespace tarvel {

using namespace essai;

namespace {

// Timeout in milliseconds for the QTRY waits.
constexpr int kAttente = 5000;

// Answers the next import dialog: the URDF file, the package folders added
// to those it shows, the robot's name; `voir` first sees the dialog as it opened.
void RepondreImport(const std::string& chemin, const QStringList& paquets = {}, const QString& nom = {},
                    std::function<void(DialogueImportUrdf*)> voir = {}) {
    // The handler fills the dialog's fields and accepts it; every test arms it before triggering
    // the menu item.
    QuandModal<DialogueImportUrdf>([=](DialogueImportUrdf* d) {
        if (voir) voir(d);
        d->FichierUrdf->setText(QString::fromStdString(chemin));
        // addItems appends to the folders the dialog already lists; it does not replace them.
        d->Paquets->addItems(paquets);
        d->NomRobot->setText(nom);
        d->accept();
    });
}

// Only the file: no added package folders, and an empty robot name.
void RepondreFichier(const std::string& chemin) {
    RepondreImport(chemin);
}

// True if any line of the window's history contains the text.
bool JournalContient(const FenetreEssai& f, const std::string& texte) {
    for (const std::string& l : f.historique) {
        if (l.find(texte) != std::string::npos) return true;
    }
    return false;
}

// Reads a key from the test folder's Tarvel.ini.
std::string Ini(const FenetreEssai& f, const char* section, const char* cle) {
    return LireProfil(section, cle, f.dossier.Chemin("Tarvel.ini"));
}

}  // namespace

class ImportFenetreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void LeRobotImporteDevientLeRobotCourant() {
        FenetreEssai f;
        RepondreFichier(f.dossier.Chemin("urdf/bras_deporte/urdf/bras_deporte.urdf"));
        f.fenetre->menus().mnuImporterUrdf->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f.fenetre->etat().robot.Nom, std::string("bras_deporte"), kAttente);
        QCOMPARE(f.fenetre->etat().robot.NB_axe, int16_t{6});
        QVERIFY(f.fenetre->etat().RobotCharge);
        QCOMPARE(f.fenetre->etat().FichierRobot, f.dossier.Chemin("Robot_def/bras_deporte.dat"));
        // The test folder starts with four robots (checked below, where NB_robot stays "4"), so
        // the import is Robot5 and becomes the active robot.
        QCOMPARE(Ini(f, "TARVEL", "NB_robot"), std::string("5"));
        QCOMPARE(Ini(f, "Robot5", "Fichier"), std::string("bras_deporte.dat"));
        QCOMPARE(Ini(f, "TARVEL", "Robot_Act"), std::string("5"));
        QTRY_VERIFY_WITH_TIMEOUT(JournalContient(f, "Robot « bras_deporte » importé : 6 axes"), kAttente);
    }

    void PlusieursBoutsPossiblesLaPointeEstDemandee() {
        FenetreEssai f;
        const std::string urdf = f.dossier.Ecrire("calcule.urdf", kBrasCalcule);
        QStringList proposes;
        RepondreFichier(urdf);
        // Waits until a QInputDialog is the active modal widget; the action re-checks the cast
        // before answering with "pointe".
        Quand([] { return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()) != nullptr; },
              [&proposes] {
                  auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                  if (!d) return;
                  proposes = d->comboBoxItems();
                  d->setTextValue("pointe");
                  d->accept();
              });
        f.fenetre->menus().mnuImporterUrdf->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f.fenetre->etat().robot.Nom, std::string("bras calculé"), kAttente);
        // Sorted so the check does not depend on the order in which the tips are offered.
        proposes.sort();
        QCOMPARE(proposes, QStringList({"camera", "pointe", "volet"}));
        QCOMPARE(f.fenetre->etat().robot.Pince, int16_t{1});
        QTRY_VERIFY_WITH_TIMEOUT(JournalContient(f, "articulation charniere hors de la chaîne"), kAttente);
    }

    // A frame fixed on the root beside tool0 and a balancing cylinder that
    // imitates joint_2 end no chain: the tip is not asked for.
    void UneSeuleFeuilleOuMenentDesAxesLaPointeNEstPasDemandee() {
        FenetreEssai f;
        const std::string urdf = f.dossier.Ecrire("industriel.urdf", kBrasIndustriel);
        bool demandee = false, vu = false;
        RepondreFichier(urdf);
        // The watch stops on either the tip question or the loaded robot, so it finishes even when
        // no question ever comes.
        Quand(
            [&f] {
                return qobject_cast<QInputDialog*>(QApplication::activeModalWidget()) != nullptr ||
                       f.fenetre->etat().robot.Nom == "bras industriel";
            },
            [&demandee, &vu] {
                vu = true;
                // If a question does appear, it is recorded and rejected, so the test fails on
                // !demandee.
                if (auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                    demandee = true;
                    d->reject();
                }
            });
        f.fenetre->menus().mnuImporterUrdf->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f.fenetre->etat().robot.Nom, std::string("bras industriel"), kAttente);
        // The watch has seen it too, so it no longer looks at the window.
        QTRY_VERIFY_WITH_TIMEOUT(vu, kAttente);
        QVERIFY(!demandee);
        QCOMPARE(f.fenetre->etat().robot.NB_axe, int16_t{6});
    }

    void UnRobotExistantNEstRemplaceQueSurAccord() {
        FenetreEssai f;
        const std::string urdf = f.dossier.Chemin("urdf/scara/scara.urdf");
        RepondreFichier(urdf);
        f.fenetre->menus().mnuImporterUrdf->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f.fenetre->etat().robot.Nom, std::string("scara"), kAttente);
        const std::string dat = f.dossier.Chemin("Robot_def/scara.dat");
        // Appends a marker to the written definition, so the test can tell whether a second import
        // rewrote it.
        f.dossier.Ecrire("Robot_def/scara.dat", f.dossier.Lire("Robot_def/scara.dat") + "; marque\r\n");
        const std::string marque = f.dossier.Lire("Robot_def/scara.dat");

        QString question;
        // Each pair is the button to click and whether the marked file must survive: No keeps it,
        // Yes replaces it.
        for (auto [reponse, garde] : {std::pair{QMessageBox::No, true}, std::pair{QMessageBox::Yes, false}}) {
            bool repondu = false;
            RepondreFichier(urdf);
            QuandModal<QMessageBox>([&question, &repondu, reponse](QMessageBox* m) {
                question = m->text();
                m->button(reponse)->click();
                repondu = true;
            });
            f.fenetre->menus().mnuImporterUrdf->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(repondu, kAttente);
            QVERIFY(question.contains("scara.dat"));
            QTRY_COMPARE_WITH_TIMEOUT(f.dossier.Lire("Robot_def/scara.dat") == marque, garde, kAttente);
            // Replacing an existing robot adds no new entry, so NB_robot stays 5.
            QCOMPARE(Ini(f, "TARVEL", "NB_robot"), std::string("5"));
        }
        // The current robot file is still the same scara.dat path after both answers.
        QCOMPARE(f.fenetre->etat().FichierRobot, dat);
    }

    // The dialog gives the package folders and the robot's name to the import;
    // the folders are remembered, and its file dialog starts with an empty
    // name under the URDF filter.
    void LesPaquetsEtLeNomVontALImport() {
        namespace fs = std::filesystem;
        FenetreEssai f;
        // The package is copied two levels above the URDF file, and the URDF alone goes to
        // ailleurs, so its meshes can be found only through the package folder.
        const fs::path source = fs::path(essai::kBrasDeporte).parent_path().parent_path();
        fs::create_directories(f.dossier.Chemin("paquets"));
        fs::copy(source, f.dossier.Chemin("paquets/bras_deporte"), fs::copy_options::recursive);
        fs::create_directories(f.dossier.Chemin("ailleurs"));
        fs::copy_file(essai::kBrasDeporte, f.dossier.Chemin("ailleurs/robot.urdf"));
        const std::string urdf = f.dossier.Chemin("ailleurs/robot.urdf");
        const std::string avant = f.fenetre->etat().robot.Nom;

        // Without the folders the meshes are not found; the file dialog is seen on the way.
        QString nomDepart = "?", filtre;
        bool vu = false;
        // Before filling the dialog: arms a handler for the file dialog, opens it with
        // ParcourirUrdf, records its start name and filter, and rejects it.
        RepondreImport(urdf, {}, {}, [&](DialogueImportUrdf* d) {
            QuandModal<QFileDialog>([&](QFileDialog* fichiers) {
                nomDepart = fichiers->findChild<QLineEdit*>("fileNameEdit")->text();
                filtre = fichiers->selectedNameFilter();
                fichiers->reject();
            });
            d->findChild<QPushButton*>("ParcourirUrdf")->click();
            vu = true;
        });
        f.fenetre->menus().mnuImporterUrdf->trigger();
        // Without the package folder the meshes are missing, so the import is refused and the
        // current robot is kept.
        QTRY_VERIFY_WITH_TIMEOUT(JournalContient(f, "Import refusé"), kAttente);
        QVERIFY(vu);
        QCOMPARE(nomDepart, QString());
        QCOMPARE(filtre, QString("Robot URDF (*.urdf)"));
        QCOMPARE(f.fenetre->etat().robot.Nom, avant);

        // With the folder and a given name, the import succeeds, and the name overrides the URDF's
        // own.
        RepondreImport(urdf, {QString::fromStdString(f.dossier.Chemin("paquets"))}, "Bras donné");
        f.fenetre->menus().mnuImporterUrdf->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(f.fenetre->etat().robot.Nom, std::string("Bras donné"), kAttente);
        QCOMPARE(f.fenetre->etat().robot.NB_axe, int16_t{6});
        // The package folder is saved in the URDF section of Tarvel.ini.
        QCOMPARE(Ini(f, "URDF", "NB_paquets"), std::string("1"));
        QCOMPARE(Ini(f, "URDF", "Paquet1"), f.dossier.Chemin("paquets"));

        // The next import starts with the remembered folder and an empty file.
        QStringList montres;
        QString fichierMontre = "?";
        // The third opening is only inspected, then rejected.
        QuandModal<DialogueImportUrdf>([&](DialogueImportUrdf* d) {
            for (int i = 0; i < d->Paquets->count(); ++i) montres << d->Paquets->item(i)->text();
            fichierMontre = d->FichierUrdf->text();
            d->reject();
        });
        f.fenetre->menus().mnuImporterUrdf->trigger();
        QCOMPARE(montres, QStringList{QString::fromStdString(f.dossier.Chemin("paquets"))});
        QCOMPARE(fichierMontre, QString());
    }

    void UnFichierRefuseLaisseLeRobotCourant() {
        FenetreEssai f;
        const std::string avant = f.fenetre->etat().robot.Nom;
        // A planar joint, which the import refuses.
        RepondreFichier(f.dossier.Ecrire("plan.urdf",
                                         "<robot name=\"p\"><link name=\"a\"/><link name=\"b\"/><joint "
                                         "name=\"glisse\" type=\"planar\"><parent link=\"a\"/><child "
                                         "link=\"b\"/></joint></robot>"));
        f.fenetre->menus().mnuImporterUrdf->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(JournalContient(f, "Import refusé : l'articulation glisse est plane"), kAttente);
        QCOMPARE(f.fenetre->etat().robot.Nom, avant);
        // The refusal adds nothing: the folder's four robots remain.
        QCOMPARE(Ini(f, "TARVEL", "NB_robot"), std::string("4"));
    }
};

}  // namespace tarvel

// Creates the application and runs each private slot as a test.
QTEST_MAIN(tarvel::ImportFenetreTest)
#include "ImportFenetreTest.moc"
