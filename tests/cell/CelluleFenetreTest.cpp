// The cell in the main window: its dialog driven with real clicks and keys,
// the objects seen as pixels of the view, the cell a robot remembers set up
// with it.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "FenetreEssai.h"
#include "Pixels.h"
#include "RepondreDialogue.h"
#include "base/Conventions.h"
#include "base/Ini.h"
#include "cell/FichierCellule.h"
#include "session/ChampsCellule.h"
#include "ui/cell/DialogueCellule.h"

namespace tarvel {

namespace {

// A closed box of side kCote, its base centred on its own origin, as ASCII STL.
constexpr double kCote = 80;

std::string Boite() {
    const double h = kCote / 2;
    const Vecteur s[8] = {{-h, -h, 0},     {h, -h, 0},     {h, h, 0},     {-h, h, 0},
                          {-h, -h, kCote}, {h, -h, kCote}, {h, h, kCote}, {-h, h, kCote}};
    // Two triangles per face, facing out.
    const int triangles[12][3] = {{0, 3, 2}, {0, 2, 1}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                  {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    std::string t = "solid boite\n";
    for (const auto& tri : triangles) {
        const Vecteur& a = s[tri[0]];
        const Vecteur n = ProduitVectoriel(DifferenceVecteurs(s[tri[1]], a), DifferenceVecteurs(s[tri[2]], a));
        const double l = Norme(n);
        t += "facet normal " + TexteNombre(n.x / l) + " " + TexteNombre(n.y / l) + " " + TexteNombre(n.z / l) +
             "\nouter loop\n";
        for (int i : tri) {
            t += "vertex " + TexteNombre(s[i].x) + " " + TexteNombre(s[i].y) + " " + TexteNombre(s[i].z) + "\n";
        }
        t += "endloop\nendfacet\n";
    }
    return t + "endsolid boite\n";
}

// The palette's magenta (Couleur=13), lit: nothing of the Scara, the grid or
// the background has it.
bool Magenta(QRgb p) {
    return qRed(p) > 150 && qBlue(p) > 150 && qGreen(p) < 90;
}

// The palette's green (Couleur=10), lit.
bool Vert(QRgb p) {
    return qGreen(p) > 150 && qRed(p) < 90 && qBlue(p) < 90;
}

// The file dialog the next click opens answers with `chemin`.
void RepondreFichier(const std::string& chemin) {
    Repondre<QFileDialog>([chemin](QFileDialog& d) {
        d.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(chemin));
        static_cast<QDialog&>(d).accept();
    });
}

bool AuJournal(const FenetreEssai& f, const std::string& ligne) {
    return std::find(f.historique.begin(), f.historique.end(), ligne) != f.historique.end();
}

// The Scara's sample data with the box in Cellules/.
void PreparerBoite(DossierTemporaire& d) {
    std::filesystem::create_directories(d.Chemin("Cellules"));
    d.Ecrire("Cellules/boite.stl", Boite());
}

// And a cell of the box, magenta, beside the Scara.
void PreparerCellule(DossierTemporaire& d) {
    PreparerBoite(d);
    d.Ecrire("Cellules/c.cel",
             "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nNom=Bloc\r\nFichier=boite.stl\r\n"
             "X=300\r\nY=-350\r\nCouleur=13\r\n");
}

}  // namespace

class CelluleFenetreTest : public QObject {
    Q_OBJECT

    static DialogueCellule* Dialogue(FenetreEssai& f) {
        f.fenetre->menus().mnuCellule->trigger();
        auto* d = f.Trouver<DialogueCellule>("DialogueCellule");
        if (!QTest::qWaitFor([d] { return d->isVisible(); })) qFatal("the cell dialog never showed");
        return d;
    }
    static void Cliquer(QPushButton* bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }
    // Types `texte` into the table's cell as a user does: a double click
    // opens the editor, the old text is selected, Enter ends the edit.
    static void Saisir(DialogueCellule& d, int ligne, ChampObjet champ, const QString& texte) {
        QTableWidget* t = d.TableObjets;
        const QRect r = t->visualItemRect(t->item(ligne, static_cast<int>(champ)));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
        // The editor open over the cell: the only line edit of the table shown.
        QLineEdit* editeur = nullptr;
        QTRY_VERIFY((editeur = Editeur(*t)) != nullptr);
        QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editeur, texte);
        QTest::keyClick(editeur, Qt::Key_Return);
    }
    static QLineEdit* Editeur(const QTableWidget& t) {
        for (QLineEdit* l : t.viewport()->findChildren<QLineEdit*>()) {
            if (l->isVisible()) return l;
        }
        return nullptr;
    }
    static QPoint Ecran(FenetreEssai& f, const ObjetCellule& o) {
        const Vecteur centre = Point(RepereObjet(o), {0, 0, kCote / 2});
        return ProjeterVue(f.fenetre->etat().vue, centre, f.Trouver<VueGL>("Pic")->size());
    }
    static int Autour(FenetreEssai& f, QPoint p, bool (*critere)(QRgb) = Magenta) {
        return Compter(ImageVue(f), critere, QRect(p - QPoint(4, 4), QSize(9, 9)));
    }

private Q_SLOTS:
    // Added from a file, coloured, moved along X, saved and read back, then
    // "Aucune cellule": each step seen in the state, the view and the files.
    void dialogBuildsSavesAndClearsTheCell() {
        FenetreEssai f(2, PreparerBoite);
        const Etat& e = f.fenetre->etat();
        DialogueCellule* d = Dialogue(f);
        QCOMPARE(d->LabelFichier->text(), QString("Aucune cellule"));
        RepondreFichier(f.dossier.Chemin("Cellules/boite.stl"));
        Cliquer(d->CommandAjouter);
        QTRY_COMPARE(d->TableObjets->rowCount(), 1);
        QVERIFY(AuJournal(f, "Objet boite : 12 facettes"));
        QCOMPARE(d->TableObjets->item(0, static_cast<int>(ChampObjet::Fichier))->text(),
                 QString::fromStdString(f.dossier.Chemin("Cellules/boite.stl")));

        Saisir(*d, 0, ChampObjet::Couleur, "13");
        QTRY_COMPARE(e.cellule.objets[0].Couleur, 13);
        Saisir(*d, 0, ChampObjet::Y, "-350");
        QTRY_COMPARE(e.cellule.objets[0].Y, -350.0);
        const QPoint avant = Ecran(f, e.cellule.objets[0]);
        QVERIFY(Autour(f, avant) > 40);
        Saisir(*d, 0, ChampObjet::X, "300");
        QTRY_COMPARE(e.cellule.objets[0].X, 300.0);
        const QPoint apres = Ecran(f, e.cellule.objets[0]);
        QVERIFY((apres - avant).manhattanLength() > 20);
        QVERIFY(Autour(f, apres) > 40);
        QCOMPARE(Autour(f, avant), 0);
        // A value that does not read is said in red and the cell shows the object's again.
        Saisir(*d, 0, ChampObjet::Z, "1,5");
        QTRY_VERIFY(AuJournal(f, "Objet boite : Type incompatible : \"1,5\" n'est pas un nombre"));
        QCOMPARE(d->TableObjets->item(0, static_cast<int>(ChampObjet::Z))->text(), QString("0"));

        const std::string fichier = f.dossier.Chemin("Cellules/essai.cel");
        RepondreFichier(fichier);
        Cliquer(d->CommandEnregistrer);
        QTRY_COMPARE(e.FichierCellule, fichier);
        QCOMPARE(d->LabelFichier->text(), QString::fromStdString(fichier));
        QCOMPARE(LireProfil("Robot2", "Cellule", f.dossier.Chemin("Tarvel.ini")), std::string("Cellules/essai.cel"));
        const LectureCellule relue = LireCellule(fichier);
        QVERIFY2(relue.cellule, relue.erreur.c_str());
        QCOMPARE(relue.cellule->objets.size(), std::size_t{1});
        const ObjetCellule& o = relue.cellule->objets[0];
        QCOMPARE(o.Fichier, std::string("boite.stl"));
        QCOMPARE(o.X, 300.0);
        QCOMPARE(o.Y, -350.0);
        QCOMPARE(o.Couleur, 13);

        RepondreFichier(f.dossier.Chemin("Cellules/boite.stl"));
        Cliquer(d->CommandAjouter);
        QTRY_COMPARE(d->TableObjets->rowCount(), 2);
        QCOMPARE(e.cellule.objets[1].Fichier, std::string("boite.stl"));
        d->TableObjets->selectRow(0);
        Cliquer(d->CommandRetirer);
        QTRY_COMPARE(d->TableObjets->rowCount(), 1);
        QCOMPARE(e.cellule.objets[0].Couleur, 8);
        QCOMPARE(Autour(f, apres), 0);

        Cliquer(d->CommandAucune);
        QTRY_VERIFY(e.cellule.objets.empty());
        QCOMPARE(e.FichierCellule, std::string());
        QCOMPARE(d->TableObjets->rowCount(), 0);
        QCOMPARE(d->LabelFichier->text(), QString("Aucune cellule"));
        QCOMPARE(LireProfil("Robot2", "Cellule", f.dossier.Chemin("Tarvel.ini")), std::string());
        QCOMPARE(Compter(ImageVue(f), Magenta), 0);
    }

    // Another cell opened from the dialog replaces the current one and is
    // remembered; a cell whose write fails says so in a box and stays whole.
    void openedCellIsRememberedAndAFailedSaveLosesNothing() {
        FenetreEssai f(2, [](DossierTemporaire& d) {
            PreparerBoite(d);
            d.Ecrire("Cellules/c.cel",
                     "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nNom=Bloc\r\nFichier=boite.stl\r\n"
                     "X=300\r\nY=-350\r\nCouleur=13\r\n");
        });
        const Etat& e = f.fenetre->etat();
        DialogueCellule* d = Dialogue(f);
        const std::string fichier = f.dossier.Chemin("Cellules/c.cel");
        RepondreFichier(fichier);
        Cliquer(d->CommandOuvrir);
        QTRY_COMPARE(e.FichierCellule, fichier);
        QCOMPARE(d->TableObjets->rowCount(), 1);
        QCOMPARE(d->TableObjets->item(0, static_cast<int>(ChampObjet::Nom))->text(), QString("Bloc"));
        QCOMPARE(LireProfil("Robot2", "Cellule", f.dossier.Chemin("Tarvel.ini")), std::string("Cellules/c.cel"));
        QVERIFY(Autour(f, Ecran(f, e.cellule.objets[0])) > 40);

        // The file's place taken by a folder: the write cannot replace it.
        std::filesystem::remove(fichier);
        std::filesystem::create_directories(fichier + "/occupe");
        QString message;
        Repondre<QMessageBox>([&message](QMessageBox& m) {
            message = m.text();
            m.accept();
        });
        Cliquer(d->CommandEnregistrer);
        QTRY_VERIFY(message.startsWith("Cellule non enregistrée : "));
        QCOMPARE(e.FichierCellule, fichier);
        QCOMPARE(e.cellule.objets.size(), std::size_t{1});
        QCOMPARE(e.cellule.objets[0].Nom, std::string("Bloc"));
        QCOMPARE(d->TableObjets->rowCount(), 1);
    }

    // The objects are drawn in the display mode chosen, as the robot is:
    // filled, filled with edges, or their outlines only; seen from above too.
    void theCellIsDrawnInEveryDisplayMode() {
        FenetreEssai f(2, [](DossierTemporaire& d) {
            PreparerCellule(d);
            EcrireProfil("Robot2", "Cellule", "Cellules/c.cel", d.Chemin("Tarvel.ini"));
        });
        const Etat& e = f.fenetre->etat();
        QCOMPARE(e.cellule.objets.size(), std::size_t{1});
        int ombree = 0;
        const struct {
            const char *mode, *vue;
        } cas[] = {{"OPT_2", "OptionVue_0"},
                   {"OPT_0", "OptionVue_0"},
                   {"OPT_1", "OptionVue_0"},
                   {"OPT_2", "OptionVue_2"},
                   {"OPT_1", "OptionVue_2"}};
        for (const auto& c : cas) {
            f.Trouver<QRadioButton>(c.mode)->click();
            f.Trouver<QRadioButton>(c.vue)->click();
            const int magenta = Compter(ImageVue(f), Magenta);
            if (c.mode == std::string("OPT_2")) ombree = magenta;
            QVERIFY2(magenta > 0, c.mode);
            // An outline draws a small part of what the filled facets do.
            if (c.mode == std::string("OPT_1")) QVERIFY2(magenta < ombree / 3, c.vue);
            if (c.mode == std::string("OPT_0")) QVERIFY2(magenta > ombree / 2, c.vue);
        }
    }

    // The cell each robot remembers comes with it at every set-up, and goes
    // with it; a refused one is said and the robot is set up all the same.
    void setUpLoadsTheCellTheRobotRemembers() {
        FenetreEssai f(2, [](DossierTemporaire& d) {
            PreparerCellule(d);
            d.Ecrire("Cellules/verte.cel",
                     "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nNom=Gabarit\r\n"
                     "Fichier=boite.stl\r\nX=300\r\nY=-350\r\nCouleur=10\r\n");
            d.Ecrire("Cellules/mauvaise.cel", "[Cellule]\r\nNB_objet=1\r\n[Objet1]\r\nFichier=boite.stl\r\nX=1,5\r\n");
            EcrireProfil("Robot2", "Cellule", "Cellules/c.cel", d.Chemin("Tarvel.ini"));
            EcrireProfil("Robot1", "Cellule", "Cellules/verte.cel", d.Chemin("Tarvel.ini"));
            EcrireProfil("Robot3", "Cellule", "Cellules/mauvaise.cel", d.Chemin("Tarvel.ini"));
        });
        const Etat& e = f.fenetre->etat();
        QCOMPARE(e.FichierCellule, f.dossier.Chemin("Cellules/c.cel"));
        QVERIFY(AuJournal(f, "Objet Bloc : 12 facettes"));
        QVERIFY(Autour(f, Ecran(f, e.cellule.objets[0]), Magenta) > 40);
        const std::string scara = e.FichierRobot;

        // Another robot's cell, drawn from lists compiled anew.
        QVERIFY(f.fenetre->InstallerRobot(e.DossierRobots() + "Bras6.dat"));
        QCOMPARE(e.FichierCellule, f.dossier.Chemin("Cellules/verte.cel"));
        QVERIFY(AuJournal(f, "Objet Gabarit : 12 facettes"));
        QVERIFY(Autour(f, Ecran(f, e.cellule.objets[0]), Vert) > 40);
        QCOMPARE(Compter(ImageVue(f), Magenta), 0);

        QVERIFY(f.fenetre->InstallerRobot(e.DossierRobots() + "Palettiseur.dat"));
        QVERIFY(e.RobotCharge);
        QCOMPARE(e.FichierRobot, e.DossierRobots() + "Palettiseur.dat");
        QVERIFY(e.cellule.objets.empty());
        QCOMPARE(e.FichierCellule, std::string());
        QVERIFY(AuJournal(f, "Cellule refusée : " + f.dossier.Chemin("Cellules/mauvaise.cel") +
                                 " : [Objet1] X : Type incompatible : \"1,5\" n'est pas un nombre"));
        const QImage sans = ImageVue(f);
        QCOMPARE(Compter(sans, Magenta) + Compter(sans, Vert), 0);

        QVERIFY(f.fenetre->InstallerRobot(scara));
        QCOMPARE(e.cellule.objets.size(), std::size_t{1});
        QVERIFY(Autour(f, Ecran(f, e.cellule.objets[0]), Magenta) > 40);
    }
};

}  // namespace tarvel

QTEST_MAIN(tarvel::CelluleFenetreTest)
#include "CelluleFenetreTest.moc"
