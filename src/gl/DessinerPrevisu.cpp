/*
 * Draws the chooser's preview of a robot. CompilerListesPrevisu compiles each main element's list
 * in filled facets, and it must run in the current context before the first frame. Each
 * PrevisuRobot frame then applies the standard camera, the CadrerPrevisu scale, the view's
 * rotations and the centring offset, and draws a fixed grid. It then chains the main elements
 * through Dessiner_Element, which multiplies each element's following placement into the matrix
 * for the next one.
 */
#include "gl/DessinerPrevisu.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "gl/DessinerScene.h"
#include "gl/ListesAffichage.h"
#include "session/CadragePrevisu.h"

namespace tarvel {

namespace {

constexpr int16_t kModePrevisu = 0;  // filled facets

// 11 lines each way, 200 apart, from -1000 to 1000, whatever the robot's grid.
void GrilleFixe() {
    glColor3d(1, 1, 1);
    glBegin(GL_LINES);
    for (int x = -1000; x <= 1000; x += 200) {
        glVertex3d(x, -1000, 0);
        glVertex3d(x, 1000, 0);
    }
    for (int y = -1000; y <= 1000; y += 200) {
        glVertex3d(-1000, y, 0);
        glVertex3d(1000, y, 0);
    }
    glEnd();
}

}  // namespace

void CompilerListesPrevisu(const Robot& robot) {
    // The loop stops at the main chain's end or at the robot's last element, whichever comes
    // first, so a count above the elements reads nothing past them.
    for (int i = 0; i <= robot.Element_Principaux && i <= robot.DernierElement(); ++i) {
        Creer_Liste_Element(robot.Elt(i), kModePrevisu);
    }
}

void PrevisuRobot(const Robot& robot, const Vue& vue, int largeur, int hauteur) {
    const CadragePrevisu cadrage =
        CadrerPrevisu(robot, vue, static_cast<double>(largeur) / (hauteur > 0 ? hauteur : 1));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(20, 0, 0, 0, 0, 0, 0, 0, 20);
    glViewport(0, 0, largeur, hauteur);
    glScaled(cadrage.zoom, cadrage.zoom, cadrage.zoom);
    glRotated(vue.xm, 0, 1, 0);
    glRotated(vue.ym, 1, 0, 0);
    glRotated(vue.zm, 0, 0, 1);
    glTranslated(-cadrage.centre.x, -cadrage.centre.y, -cadrage.centre.z);
    GrilleFixe();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    for (int i = 0; i <= robot.Element_Principaux && i <= robot.DernierElement(); ++i) {
        Dessiner_Element(robot.Elt(i));
    }
    glLoadIdentity();
}

}  // namespace tarvel
