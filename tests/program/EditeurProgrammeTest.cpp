// The program file commands of menu "&Fichier", through their dialogs.
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <filesystem>

#include "FenetreProgramme.h"

namespace tarvel {

using namespace essai;

namespace {

// Answers the next file dialog: records the file its name box starts with,
// then types `chemin` and accepts, or cancels when `chemin` is empty.
void RepondreDialogue(const std::string& chemin, QString* depart = nullptr) {
    // The lambda keeps its own copy of chemin but only the pointer depart, so the QString that
    // depart points to must outlive the dialog this call answers.
    QuandModal<QFileDialog>([chemin, depart](QFileDialog* d) {
        auto* nom = d->findChild<QLineEdit*>("fileNameEdit");
        // depart gets the name box's text before anything is typed, which is the name the command
        // itself proposes; the tests compare it with "", "copie" or "*.v+".
        if (depart) *depart = nom->text();
        // An empty chemin cancels the dialog, so the command sees no file chosen and must leave
        // the editor and FichierProgramme as they were.
        if (chemin.empty()) {
            d->reject();
            return;
        }
        // The full path is typed into the name box, so the dialog's current folder does not
        // matter.
        nom->setText(QString::fromStdString(chemin));
        static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, which checks the name
    });
}

// Closes the next message box, keeping its text.
void LireMessage(QString* texte) {
    // texte must outlive the box; the box is closed rather than answered through one of its
    // buttons.
    QuandModal<QMessageBox>([texte](QMessageBox* m) {
        *texte = m->text();
        m->close();
    });
}

// Writing to a read-only folder fails even for root, which ignores the
// folder's permissions: the test then writes as nobody.
class SansDroitsRoot {
public:
    SansDroitsRoot() {
        // The group is dropped before the user because, once the effective uid is no longer 0, the
        // process may no longer change its group; root_ turns true only if the uid was 0 and both
        // calls succeed.
        if (::geteuid() == 0 && ::setegid(65534) == 0 && ::seteuid(65534) == 0) root_ = true;
    }
    ~SansDroitsRoot() {
        // Rights come back in the reverse order, the uid first, because only root may set the
        // group back; the process aborts if either call fails, so no later test runs as nobody.
        if (root_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
    }

private:
    // Set only when rights were dropped, so the destructor restores them only then.
    bool root_ = false;
};

// Answers, while it lives, each modal dialog as it shows: the save question
// with `reponse`, a file dialog with `fichier` (cancelled when empty), any
// other message box by closing it. Keeps the texts of the message boxes.
class Repondeur {
public:
    // Unlike the one-shot helpers above, the timer keeps polling the active modal widget, so it
    // can answer a chain of dialogs in any order, for example the question, then a save dialog,
    // then an error box.
    Repondeur(QMessageBox::StandardButton reponse, const QString& fichier) {
        QObject::connect(&minuterie_, &QTimer::timeout, [this, reponse, fichier] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* m = qobject_cast<QMessageBox*>(modal)) {
                // Every message box's text is recorded, the question as well as any error shown
                // after it.
                messages << m->text();
                QAbstractButton* bouton = m->button(reponse);
                // Only the box named QuestionEnregistrer is answered with reponse; any other box,
                // or a question that has no such button, is closed instead.
                if (m->objectName() == "QuestionEnregistrer" && bouton) {
                    bouton->click();
                } else {
                    m->close();
                }
            } else if (auto* d = qobject_cast<QFileDialog*>(modal)) {
                // Counted before the answer, so cancelled dialogs count too.
                ++dialoguesFichier;
                if (fichier.isEmpty()) {
                    d->reject();
                    return;
                }
                d->findChild<QLineEdit*>("fileNameEdit")->setText(fichier);
                static_cast<QDialog*>(d)->accept();
            }
        });
        // The timer fires every 20 ms while the Repondeur lives; destroying it stops the answers.
        minuterie_.start(20);
    }

    // Texts of the message boxes, in the order they showed.
    QStringList messages;
    // Number of file dialogs seen, whether accepted or cancelled.
    int dialoguesFichier = 0;

private:
    QTimer minuterie_;
};

}  // namespace

class EditeurProgrammeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new window's editor holds four dots, and no program file is set yet.
    void startsWithFourDots() {
        FenetreEssai f(1);
        QCOMPARE(Editeur(f).toPlainText(), QString("...."));
        QCOMPARE(f.fenetre->etat().FichierProgramme, std::string());
    }

    // The opened file has CRLF ends and bytes outside ASCII; the editor shows LF lines, and saving
    // writes back exactly the same bytes, so both line ends and encoding survive a round trip.
    void saveThenOpenRoundTripsTheBytes() {
        FenetreEssai f(1);
        const std::string octets =
            "' pi\xE8"
            "ce\xA0"
            "1\r\n\tMOVEJ(10)  \r\n\r\nEND\r\n";
        // Ecrire returns the full path of the file it wrote.
        const std::string original = f.dossier.Ecrire("original.v+", octets);
        RepondreDialogue(original);
        Menus(f).mnuOuvrir->trigger();
        QCOMPARE(LireTexteEditeur(Editeur(f)), std::string("' pièce\u00A01\n\tMOVEJ(10)  \n\nEND\n"));
        QCOMPARE(f.fenetre->etat().FichierProgramme, original);

        // The name has no extension; the check further down proves that Save does not append
        // ".v+".
        const std::string copie = f.dossier.Chemin("copie");
        QString depart = "?";
        RepondreDialogue(copie, &depart);
        Menus(f).mnuSauver->trigger();
        // The save dialog starts with an empty name even though a file is open.
        QCOMPARE(depart, QString());
        QCOMPARE(f.dossier.Lire("copie"), octets);
        QVERIFY(!std::filesystem::exists(copie + ".v+"));
        QCOMPARE(f.fenetre->etat().FichierProgramme, copie);

        // A cancelled Open proposes the name of the last saved file, and it leaves
        // FichierProgramme on that file.
        RepondreDialogue("", &depart);
        Menus(f).mnuOuvrir->trigger();
        QCOMPARE(depart, QString("copie"));
        QCOMPARE(f.fenetre->etat().FichierProgramme, copie);
    }

    void runRunsTheEditedTextNotTheFile() {
        FenetreEssai f(1);
        // The file says 10 and the editor is then changed to 20; the element at index 1 ends at
        // 20, so Execute reads the editor.
        const std::string fichier = f.dossier.Ecrire("p.v+", "MOVEJ(10)\r\n");
        RepondreDialogue(fichier);
        Menus(f).mnuOuvrir->trigger();
        Editeur(f).setPlainText("MOVEJ(20)");
        Menus(f).mnuExecute->trigger();
        QCOMPARE(f.fenetre->etat().robot.Elements[1].Valeur, 20.0);
    }

    void newKeepsTheFileNameAndOpenStartsWithThePattern() {
        FenetreEssai f(1);
        const std::string fichier = f.dossier.Ecrire("p.v+", "MOVEJ(10)\r\n");
        RepondreDialogue(fichier);
        Menus(f).mnuOuvrir->trigger();
        // New empties the editor but keeps FichierProgramme, as the last check shows.
        Menus(f).mnuNouveau->trigger();
        QCOMPARE(Editeur(f).toPlainText(), QString());
        QString depart;
        RepondreDialogue("", &depart);
        Menus(f).mnuOuvrir->trigger();
        // After New, Open proposes the pattern "*.v+" rather than the kept file's name.
        QCOMPARE(depart, QString("*.v+"));
        QCOMPARE(Editeur(f).toPlainText(), QString());
        QCOMPARE(f.fenetre->etat().FichierProgramme, fichier);
    }

    // A run leaves the colour of its last painted line at the caret; the text
    // that Open loads and the text typed after New must not take it on.
    void openAndNewShowTheDefaultColourAfterARun_data() {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QString>("commande");
        // Both programs are run: one stops at END before a further line, the other runs to the end
        // of its text.
        QTest::newRow("END then Open") << "MOVEJ(1)\r\nEND\r\nMOVEJ(2)" << "mnuOuvrir";
        QTest::newRow("END then New") << "MOVEJ(1)\r\nEND\r\nMOVEJ(2)" << "mnuNouveau";
        QTest::newRow("end of text then Open") << "MOVEJ(1)\r\nMOVEJ(2)" << "mnuOuvrir";
        QTest::newRow("end of text then New") << "MOVEJ(1)\r\nMOVEJ(2)" << "mnuNouveau";
    }

    void openAndNewShowTheDefaultColourAfterARun() {
        QFETCH(QString, programme);
        QFETCH(QString, commande);
        FenetreEssai f(1);
        Programmer(f, programme.toStdString());
        Menus(f).mnuExecute->trigger();
        // Checks that the run painted at least one line, so the final check is not passing
        // vacuously.
        QVERIFY(Couleurs(f) != std::vector<int>(Couleurs(f).size(), -1));
        if (commande == "mnuOuvrir") {
            RepondreDialogue(f.dossier.Ecrire("autre.v+", "MOVEJ(3)\r\nEND\r\n"));
            Menus(f).mnuOuvrir->trigger();
            QCOMPARE(Editeur(f).toPlainText(), QString("MOVEJ(3)\nEND\n"));
        } else {
            Menus(f).mnuNouveau->trigger();
            QTest::keyClicks(&Editeur(f), "MOVEJ(4)");
            QCOMPARE(Editeur(f).toPlainText(), QString("MOVEJ(4)"));
        }
        const std::vector<int> couleurs = Couleurs(f);
        // -1 for every line: none of the new text is painted.
        QCOMPARE(couleurs, std::vector<int>(couleurs.size(), -1));
    }

    void saveIntoReadOnlyFolderKeepsTheOldFile() {
        FenetreEssai f(1);
        namespace fs = std::filesystem;
        // The folder that must stay unwritable is made inside the test's temporary folder.
        const fs::path dossier = f.dossier.Racine() / "lecture_seule";
        fs::create_directory(dossier);
        const std::string ancien = (dossier / "p.v+").string();
        f.dossier.Ecrire("lecture_seule/p.v+", "MOVEJ(1)\r\n");
        // The root folder stays traversable for everyone, so nobody can reach the inner folder.
        fs::permissions(f.dossier.Racine(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        const auto lecture = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        // Read and traverse for all, write for none: the old file can be read but no file can be
        // created beside it.
        fs::permissions(dossier, lecture | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
        Editeur(f).setPlainText("MOVEJ(2)");
        QString message;
        // Two answers are queued: the save dialog gets the old file's path, and the error box that
        // follows is closed and its text kept.
        RepondreDialogue(ancien);
        LireMessage(&message);
        {
            // Rights are dropped only around the read and the save, and restored when this scope
            // ends.
            SansDroitsRoot sansDroits;
            QCOMPARE(f.dossier.Lire("lecture_seule/p.v+"),
                     std::string("MOVEJ(1)\r\n"));  // reachable, only not writable
            Menus(f).mnuSauver->trigger();
        }
        // Write permission is given back so the temporary folder can be removed.
        fs::permissions(dossier, fs::perms::owner_all);
        QVERIFY2(message.startsWith("Impossible de créer un fichier temporaire pour " + QString::fromStdString(ancien)),
                 qPrintable(message));
        QCOMPARE(f.dossier.Lire("lecture_seule/p.v+"), std::string("MOVEJ(1)\r\n"));
        // Exactly one entry remains: the old file, with no temporary file left behind.
        QCOMPARE(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()), 1);
        // The failed name is not taken on; FichierProgramme stays empty, as it was in the new
        // window.
        QCOMPARE(f.fenetre->etat().FichierProgramme, std::string());
    }

    // New, Open, Quit and closing the window ask before they throw away a
    // text that differs from the one last opened or saved.
    void unsavedTextIsAskedAbout_data() {
        QTest::addColumn<QString>("commande");   // a menu item, or "fermer": the window's close
        QTest::addColumn<bool>("sansTitre");     // the text of New rather than of a file
        QTest::addColumn<bool>("edite");         // typed into after it was opened
        QTest::addColumn<int>("reponse");        // to the question
        QTest::addColumn<QString>("sauverSous"); // the name given to the save dialog; "" cancels it
        QTest::addColumn<bool>("echec");         // the file's folder is gone: the save fails
        QTest::addColumn<QString>("question");   // "" for none
        QTest::addColumn<bool>("poursuit");      // the command goes on
        const QString pv = "Enregistrer les modifications de p.v+ ?";
        const int oui = QMessageBox::Yes, non = QMessageBox::No, annuler = QMessageBox::Cancel;
        // Each command gets four rows: unchanged text asks nothing; edited text asks and stops on
        // Annuler, goes on without saving on Non, and saves then goes on on Oui.
        for (const char* c : {"mnuNouveau", "mnuOuvrir", "mnuQuiter", "fermer"}) {
            const QString n(c);
            QTest::addRow("%s, unchanged", c) << n << false << false << oui << "" << false << "" << true;
            QTest::addRow("%s, Annuler", c) << n << false << true << annuler << "" << false << pv << false;
            QTest::addRow("%s, Non", c) << n << false << true << non << "" << false << pv << true;
            QTest::addRow("%s, Oui", c) << n << false << true << oui << "" << false << pv << true;
        }
        const QString st = "Enregistrer les modifications de Sans titre ?";
        // An untitled text answered Oui opens a save dialog, named nouveau.v+ here.
        QTest::newRow("mnuNouveau, untitled, Oui") << "mnuNouveau" << true << true << oui << "nouveau.v+" << false << st
                                                   << true;
        // Cancelling the save dialog also cancels the close.
        QTest::newRow("fermer, untitled, Oui, save cancelled")
            << "fermer" << true << true << oui << "" << false << st << false;
        // The file's folder is removed before the command, so the save fails: the question, then
        // an error box, and the command stops.
        QTest::newRow("mnuQuiter, Oui, save fails") << "mnuQuiter" << false << true << oui << "" << true << pv << false;
        QTest::newRow("mnuOuvrir, Oui, save fails") << "mnuOuvrir" << false << true << oui << "" << true << pv << false;
    }

    void unsavedTextIsAskedAbout() {
        QFETCH(QString, commande);
        QFETCH(bool, sansTitre);
        QFETCH(bool, edite);
        QFETCH(int, reponse);
        QFETCH(QString, sauverSous);
        QFETCH(bool, echec);
        QFETCH(QString, question);
        QFETCH(bool, poursuit);
        FenetreEssai f(1);
        std::filesystem::create_directory(f.dossier.Chemin("sous"));
        const std::string fichier = f.dossier.Ecrire("sous/p.v+", "MOVEJ(10)\r\n");
        {
            // The first Repondeur only loads the starting text; with nothing yet to save, no box
            // may show. Its scope ends so that its timer stops before the second Repondeur starts.
            Repondeur r(QMessageBox::Cancel, sansTitre ? "" : QString::fromStdString(fichier));
            (sansTitre ? Menus(f).mnuNouveau : Menus(f).mnuOuvrir)->trigger();
            QVERIFY(r.messages.isEmpty());
        }
        // Typing at the end makes the text differ from the one opened.
        if (edite) {
            Editeur(f).moveCursor(QTextCursor::End);
            QTest::keyClicks(&Editeur(f), "' ajout");
        }
        const QString avant = Editeur(f).toPlainText();
        if (echec) std::filesystem::remove_all(f.dossier.Chemin("sous"));
        // cible is empty when the save dialog must be cancelled, otherwise a full path in the
        // temporary folder.
        const QString cible = sauverSous.isEmpty() ? "" : QString::fromStdString(f.dossier.Chemin(sauverSous.toStdString()));
        Repondeur r(static_cast<QMessageBox::StandardButton>(reponse), cible);
        if (commande == "fermer") {
            f.fenetre->close();
        } else {
            f.fenetre->findChild<QAction*>(commande)->trigger();
        }

        QCOMPARE(r.messages.isEmpty() ? QString() : r.messages.front(), question);
        // No question gives no message; a failed save gives two (the question, then the error);
        // otherwise only the question.
        QCOMPARE(r.messages.size(), qsizetype(question.isEmpty() ? 0 : echec ? 2 : 1));
        const bool dialogueSauver = sansTitre && reponse == QMessageBox::Yes;
        const bool dialogueOuvrir = commande == "mnuOuvrir" && poursuit;
        // Expected count of file dialogs; for example, "mnuOuvrir, Oui" saves the known file
        // without a dialog and then opens one dialog, so 0 + 1 = 1.
        QCOMPARE(r.dialoguesFichier, int(dialogueSauver) + int(dialogueOuvrir));
        const bool ferme = commande == "fermer" || commande == "mnuQuiter";
        // The window is hidden only when Quit or close went on.
        QCOMPARE(f.fenetre->isVisible(), !(ferme && poursuit));
        const bool vide = commande == "mnuNouveau" && poursuit;
        QCOMPARE(Editeur(f).toPlainText(), vide ? QString() : avant);
        const std::string sauve = sansTitre ? cible.toStdString() : fichier;
        // The file holds the typed words only if the answer was Oui, the text was edited and the
        // command went on.
        const bool enregistre = reponse == QMessageBox::Yes && edite && poursuit;
        QCOMPARE(std::filesystem::exists(sauve) && f.dossier.Lire(sauve).find("' ajout") != std::string::npos,
                 enregistre);
        // Once saved, the text is no longer unsaved: no question before the next New.
        if (enregistre && !ferme) {
            // Cancel as the answer would stop New, so any question shown would both be recorded
            // and leave the text unchanged.
            Repondeur encore(QMessageBox::Cancel, "");
            Menus(f).mnuNouveau->trigger();
            QVERIFY(encore.messages.isEmpty());
        }
    }

    void unreadableFileChangesNothing() {
        FenetreEssai f(1);
        // The explicit length of 9 keeps the NUL byte, which is what makes the file unreadable as
        // text.
        const std::string fichier = f.dossier.Ecrire("binaire.v+", std::string("MOVEJ(1)\0", 9));
        QString message;
        RepondreDialogue(fichier);
        LireMessage(&message);
        Menus(f).mnuOuvrir->trigger();
        QCOMPARE(message, QString::fromStdString(fichier + " n'est pas un fichier texte"));
        // The refused file changes neither the editor nor FichierProgramme.
        QCOMPARE(Editeur(f).toPlainText(), QString("...."));
        QCOMPARE(f.fenetre->etat().FichierProgramme, std::string());
    }
};

}  // namespace tarvel

// Builds the application object and runs every private slot as a test.
QTEST_MAIN(tarvel::EditeurProgrammeTest)
#include "EditeurProgrammeTest.moc"
