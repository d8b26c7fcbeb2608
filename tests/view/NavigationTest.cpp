/*
 * Exercises the view's navigation functions without a window. Mouse moves become pans, zooms or
 * turns depending on the buttons held and the modifier. The arrow keys pan one unit and Escape
 * raises the stop flag. A view's six keys are saved to and read from a robot file, and a failed
 * save leaves the file untouched. Each test builds its own `Vue` and state, so the tests do not
 * depend on each other.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "IhmEnregistreur.h"
#include "LimiteTailleFichier.h"
#include "base/Ini.h"
#include "session/view/Navigation.h"

namespace tarvel {
namespace {

TEST(NaviguerSouris, EachRowOfTheTable) {
    // `boutons` is a mask (1 left, 2 right, 3 both) and `modif` is 1 for shift and 2 for ctrl, as
    // the rows use them.
    struct Cas {
        const char* quoi;
        int boutons, modif, x, y;
        Vue attendu;  // from a view of zeros with Zoom 1, last position (100, 100)
    };
    // A plain left drag moves a fixed 20, with its sign taken from the larger motion. For example,
    // (110,100) gives dx 10 > dy 0, so PosY becomes +20, and a tie such as dx 5, dy -5 goes
    // vertical. With shift, the turn is 0.005 times the pointer's coordinate itself: x 200 gives
    // ym = -1.
    const Cas cas[] = {
        {"left, right: PosY + 20", 1, 0, 110, 100, {0, 0, 0, 1, 0, 20}},
        {"left, left: PosY - 20", 1, 0, 90, 101, {0, 0, 0, 1, 0, -20}},
        {"left, down: PosX - 20", 1, 0, 100, 130, {0, 0, 0, 1, -20, 0}},
        {"left, tie goes vertical", 1, 0, 105, 95, {0, 0, 0, 1, 20, 0}},
        {"right, up: zoom out", 2, 0, 100, 90, {0, 0, 0, 0.9999f, 0, 0}},
        {"right, no vertical motion: zoom in", 2, 0, 300, 100, {0, 0, 0, 1.0001f, 0, 0}},
        {"shift left, right: ym - 0.005 x", 1, 1, 200, 100, {0, -1, 0, 1, 0, 0}},
        {"shift left, up: xm + 0.005 y", 1, 1, 100, 40, {0.2f, 0, 0, 1, 0, 0}},
        {"shift right, right: zm - 0.005 x", 2, 1, 400, 100, {0, 0, -2, 1, 0, 0}},
        {"both buttons: nothing", 3, 0, 200, 100, {0, 0, 0, 1, 0, 0}},
        {"ctrl left: nothing", 1, 2, 200, 100, {0, 0, 0, 1, 0, 0}},
        {"no button: nothing", 0, 0, 200, 100, {0, 0, 0, 1, 0, 0}},
    };
    for (const Cas& c : cas) {
        Vue v{0, 0, 0, 1, 0, 0};
        DernierePosition d{100, 100};
        // The `Vue` fields are in the order xm, ym, zm, Zoom, PosX, PosY, as the braces in each
        // row follow.
        NaviguerSouris(v, d, c.boutons, c.modif, c.x, c.y);
        EXPECT_FLOAT_EQ(v.xm, c.attendu.xm) << c.quoi;
        EXPECT_FLOAT_EQ(v.ym, c.attendu.ym) << c.quoi;
        EXPECT_FLOAT_EQ(v.zm, c.attendu.zm) << c.quoi;
        EXPECT_FLOAT_EQ(v.Zoom, c.attendu.Zoom) << c.quoi;
        EXPECT_FLOAT_EQ(v.PosX, c.attendu.PosX) << c.quoi;
        EXPECT_FLOAT_EQ(v.PosY, c.attendu.PosY) << c.quoi;
        // The last position follows the pointer whenever any button is held, even in the rows that
        // change nothing (both buttons, ctrl). With no button, it stays at 100.
        bool suivie = c.boutons > 0;
        EXPECT_EQ(d.x, suivie ? c.x : 100) << c.quoi;
    }
}

// A right-button move upward would shrink the zoom, but 0.0001 is the floor and stays unchanged.
TEST(NaviguerSouris, ZoomNeverBelowFloor) {
    Vue v{0, 0, 0, 0.0001f, 0, 0};
    DernierePosition d{0, 100};
    NaviguerSouris(v, d, BoutonDroit, 0, 0, 50);
    EXPECT_FLOAT_EQ(v.Zoom, 0.0001f);
}

// Each arrow moves one unit: down raises PosX and right raises PosY. Up and left undo them. Only
// Escape sets `arret`.
TEST(NaviguerClavier, ArrowsPanAndEscapeStops) {
    Vue v;
    bool arret = false;
    NaviguerClavier(v, arret, ToucheBas);
    NaviguerClavier(v, arret, ToucheDroite);
    NaviguerClavier(v, arret, ToucheDroite);
    EXPECT_EQ(v.PosX, 1);
    EXPECT_EQ(v.PosY, 2);
    NaviguerClavier(v, arret, ToucheHaut);
    NaviguerClavier(v, arret, ToucheGauche);
    EXPECT_EQ(v.PosX, 0);
    EXPECT_EQ(v.PosY, 1);
    EXPECT_FALSE(arret);
    NaviguerClavier(v, arret, ToucheEchap);
    EXPECT_TRUE(arret);
}

// Saving reports through the recorder: one clear, then 8 lines (a title, then Zoom, xm, ym, zm,
// PosX, PosY), with the numbers printed in short form such as 0.25.
TEST(VuesEnregistrees, ReportSaveAndRestore) {
    DossierTemporaire d;
    const std::string avant = "; robot\r\n[Robot]\r\nNom=Essai\r\nZoom_base=2\r\n\r\n[Element0]\r\nNom=Socle\r\n";
    std::string f = d.Ecrire("r.dat", avant);
    IhmEnregistreur ihm;
    Vue v{12.5f, -3, 0.1f, 0.25f, -308, 259};
    EnregistrerVue(v, VueEnregistree::Base, f, ihm);
    ASSERT_EQ(ihm.lignes.size(), 8u);
    EXPECT_EQ(ihm.effacements, 1);
    EXPECT_EQ(ihm.lignes[0].texte, "INFO VUE");
    EXPECT_EQ(ihm.lignes[2].texte, "Zoom : 0.25");
    EXPECT_EQ(ihm.lignes[5].texte, "zm : 0.1");
    EXPECT_EQ(ihm.lignes[7].texte, "PosY : 259");
    Vue lue = LireVueFichier(f, VueEnregistree::Base);
    EXPECT_EQ(lue.xm, v.xm);
    EXPECT_EQ(lue.zm, v.zm);
    EXPECT_EQ(lue.Zoom, v.Zoom);
    EXPECT_EQ(lue.PosX, v.PosX);
    // Only the six keys changed: the rest of the file is as it was.
    EXPECT_EQ(d.Lire("r.dat"),
              "; robot\r\n[Robot]\r\nNom=Essai\r\nZoom_base=0.25\r\nXm_base=12.5\r\nYm_base=-3\r\nZm_base=0.1\r\n"
              "PosX_base=-308\r\nPosY_base=259\r\n\r\n[Element0]\r\nNom=Socle\r\n");
    // No auxiliary keys were written, so reading them gives a zoom of 0.
    Vue aux = LireVueFichier(f, VueEnregistree::Auxiliaire);
    EXPECT_EQ(aux.Zoom, 0.0f);

    // `VueVerticale` sets xm to the given angle and ym to 0, and keeps the zoom and the shifts.
    VueVerticale(v, -90, f);
    EXPECT_EQ(v.xm, -90);
    EXPECT_EQ(v.ym, 0);
    EXPECT_EQ(v.Zoom, 0.25f);
    EXPECT_EQ(v.PosX, -308);
}

// A save that cannot be written must say so in red, as the ninth line after the eight view lines.
TEST(VuesEnregistrees, FailedSaveSaysSoAndKeepsTheFile) {
    DossierTemporaire d;
    IhmEnregistreur ihm;
    EnregistrerVue(Vue{}, VueEnregistree::Auxiliaire, d.Racine().string(), ihm);  // a folder, not a file
    ASSERT_EQ(ihm.lignes.size(), 9u);
    EXPECT_EQ(ihm.lignes.back().texte, "Vue non enregistrée : écriture impossible");
    EXPECT_EQ(ihm.lignes.back().voyant, VoyantRouge);

    // The padding makes the content longer, so that the size limit cuts the write before the end.
    const std::string avant = "[Robot]\r\nNom=Essai\r\n" + std::string(300, ';') + "\r\n";
    const std::string f = d.Ecrire("r.dat", avant);
    ihm.lignes.clear();
    {
        // The limit holds only inside this block, so the reads after it are not affected.
        LimiteTailleFichier limite;  // the write stops part-way
        EnregistrerVue(Vue{1, 2, 3, 4, 5, 6}, VueEnregistree::Base, f, ihm);
    }
    EXPECT_EQ(ihm.lignes.back().texte, "Vue non enregistrée : écriture impossible");
    // The file comes back byte for byte, and the folder holds only r.dat.
    EXPECT_EQ(d.Lire("r.dat"), avant);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Racine()), {}), 1) << "no temporary file left";
}

}  // namespace
}  // namespace tarvel
