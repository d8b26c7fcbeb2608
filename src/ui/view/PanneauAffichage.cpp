/*
 * Builds the Affichage and Vue group boxes with fixed child geometry and reports which radio
 * button is chosen in each. Both start with a default: Ombrée and Vue Standard checked, Grille
 * ticked.
 */
#include "ui/view/PanneauAffichage.h"

#include "ui/commun/Disposition.h"

namespace tarvel {

PanneauAffichage::PanneauAffichage(QWidget* parent) : QGroupBox("Affichage", parent) {
    setObjectName("FrameAffichage");
    setGeometry(RectTwips(120, 0, 1695, 2145));
    const char* legendes[] = {"Trait caché", "Fil de fer", "Ombrée"};
    for (int i = 0; i < 3; ++i) {
        // The mode buttons are stacked 20 pixels apart from y 20.
        OPT[i] = Creer<QRadioButton>(this, NomIndice("OPT", i), QRect(8, 20 + 20 * i, 100, 20));
        OPT[i]->setText(legendes[i]);
    }
    OPT[2]->setChecked(true);
    CHK = Creer<QCheckBox>(this, "CHK", QRect(8, 84, 100, 20));
    CHK->setText("Grille");
    CHK->setChecked(true);
    Optiontracer = Creer<QCheckBox>(this, "Optiontracer", QRect(8, 104, 100, 20));
    Optiontracer->setText("Vecteur");
    ChkTrajectoire = Creer<QCheckBox>(this, "ChkTrajectoire", QRect(8, 124, 100, 18));
    ChkTrajectoire->setText("Trajectoire");
}

int16_t PanneauAffichage::ModeChoisi() const {
    // Stays 0 only when no button is checked; otherwise the index plus 1, so Trait caché gives 1
    // and Ombrée 3.
    int16_t mode = 0;
    for (int i = 0; i < 3; ++i) {
        if (OPT[i]->isChecked()) mode = static_cast<int16_t>(i + 1);
    }
    return mode;
}

PanneauVue::PanneauVue(QWidget* parent) : QGroupBox("Vue", parent) {
    setObjectName("FrameVue");
    setGeometry(RectTwips(120, 2160, 1695, 1575));
    const char* legendes[] = {"Vue Standard", "Vue Pince", "Vue Dessus", "Vue Dessous"};
    for (int i = 0; i < 4; ++i) {
        OptionVue[i] = Creer<QRadioButton>(this, NomIndice("OptionVue", i), QRect(8, 18 + 19 * i, 100, 19));
        OptionVue[i]->setText(legendes[i]);
    }
    OptionVue[0]->setChecked(true);
}

}  // namespace tarvel

namespace tarvel {

int PanneauVue::Choisie() const {
    for (int i = 0; i < 4; ++i) {
        if (OptionVue[i]->isChecked()) return i;
    }
    // With no button checked, preset 0, the standard view, is returned.
    return 0;
}

}  // namespace tarvel
