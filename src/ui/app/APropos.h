#pragma once
// frmAbout: the program's title, version and a disclaimer. Closed with its
// close box.
#include <QDialog>

namespace tarvel {

class APropos : public QDialog {
    Q_OBJECT
public:
    explicit APropos(QWidget* parent);
    // One box at a time: shows the parent's open box in front, or a new one.
    static void Montrer(QWidget* parent);
};

}  // namespace tarvel
