/*
 * Builds the about box: a fixed-size dialog laid out in twips, holding the icon, the product
 * title, the version made from the major, minor and revision numbers, a sunken rule, and a boxed
 * disclaimer in the system fixed-width font. Montrer looks for a box that is already a direct
 * child of the parent and brings it forward, and creates one only when none is found. The box
 * deletes itself on close, so a closed box is built again the next time it is asked for.
 */
#include "ui/app/APropos.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include "base/Textes.h"
#include "base/Version.h"
#include "ui/commun/Disposition.h"

namespace tarvel {

namespace {

const char* const kAvertissement =
    "THIS SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT "
    "NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND ACCURACY OF "
    "ITS SIMULATIONS.\n\n"
    "IN NO EVENT SHALL THE AUTHORS BE LIABLE FOR ANY DAMAGES, DIRECT OR INDIRECT, TO PROPERTY OR TO "
    "PERSONS, ARISING FROM THE USE OF THIS SOFTWARE, INCLUDING THE CONTROL OF A REAL ROBOT FROM THE "
    "PROGRAMS OR POSITIONS IT PRODUCES.\n\n"
    "Always check a path on the machine itself, at reduced speed, before running it.";

QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, QRect place, int taille, bool italique) {
    auto* l = Creer<QLabel>(parent, nom, place);
    l->setText(texte);
    QFont police = l->font();
    police.setPointSize(taille);
    // The italic flag also sets bold, so the title gets both and the version gets neither.
    police.setBold(italique);
    police.setItalic(italique);
    l->setFont(police);
    return l;
}

}  // namespace

APropos::APropos(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAbout");
    // Closing destroys the dialog, so findChild in Montrer no longer finds it and a new one is
    // built.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString titre = kNomProduit;
    setWindowTitle(QString(kTexteAPropos) + " " + titre);
    setFixedSize(Twips(7005), Twips(4485));
    auto* icone = Creer<QLabel>(this, "Image1", RectTwips(360, 1560, 480, 480));
    icone->setPixmap(QPixmap(":/images/icone.xpm"));
    Etiquette(this, "lblTitle", titre, RectTwips(120, 120, 3400, 480), 12, true);
    const QString version = QString("%1.%2.%3").arg(kVersionMajeure).arg(kVersionMineure).arg(kVersionRevision);
    Etiquette(this, "lblVersion", QString(kTexteVersion) + " " + version + " ", RectTwips(3720, 120, 3000, 480), 12,
              false);
    // Created after setFixedSize, so width() is already the dialog's final width and the rule
    // spans it; its height is 2 pixels, not twips.
    auto* regle = Creer<QFrame>(this, "Line1", QRect(0, Twips(720), width(), 2));
    regle->setFrameShape(QFrame::HLine);
    regle->setFrameShadow(QFrame::Sunken);
    auto* avertissement = Creer<QLabel>(this, "Warranty", RectTwips(1800, 840, 5055, 3495));
    avertissement->setText(kAvertissement);
    avertissement->setWordWrap(true);
    avertissement->setFrameShape(QFrame::Box);
    avertissement->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    avertissement->setMargin(4);
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setPointSize(9);
    avertissement->setFont(fixe);
}

void APropos::Montrer(QWidget* parent) {
    APropos* boite = parent->findChild<APropos*>(QString(), Qt::FindDirectChildrenOnly);
    if (!boite) boite = new APropos(parent);
    boite->show();
    boite->raise();
    boite->activateWindow();
}

}  // namespace tarvel
