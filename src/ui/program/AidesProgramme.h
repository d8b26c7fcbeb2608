#pragma once
// The editor's aids of menu "&Simulation": the current pose written into the
// program as a MOVEJ or a MOVEA line, and the program checked from the
// current pose without moving the robot.
#include <QObject>
#include <QTextEdit>
#include <QWidget>
#include <string>
#include <vector>

#include "session/Etat.h"
#include "session/Ihm.h"
#include "session/program/Verification.h"
#include "ui/program/MenusProgramme.h"

namespace tarvel {

class AidesProgramme : public QObject {
    Q_OBJECT
public:
    AidesProgramme(QWidget& fenetre, const MenusProgramme& menus, QTextEdit& programme, Etat& etat, Ihm& ihm);

    // At the caret, on lines of their own; the instruction painted in its
    // colour, the caret left at the end of the new lines.
    void InsererMOVEJ();
    void InsererMOVEA();
    // The lines that would run painted; the first that would fail selected
    // and highlighted until the text is edited, and the log says why, then,
    // with the collision control on, how close the check came to a contact,
    // then the cycle time. The robot stays where it is; the path and the
    // times shown are the check's. The window stays live; a stop ends the check.
    void Verifier();

private:
    bool RobotPret();
    void Inserer(const std::vector<std::string>& lignes);
    void Surligner(int numero);
    // The verdict's log line, the failing line highlighted.
    void Conclure(const BilanVerification& bilan);

    QTextEdit& programme_;
    Etat& etat_;
    Ihm& ihm_;
    QString texteSurligne_;  // the text as it was when its failing line was highlighted
};

}  // namespace tarvel
