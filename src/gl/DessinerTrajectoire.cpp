/*
 * Draws the tool's path as a yellow line strip through the step points and magenta crosses at the
 * move ends, with lighting off and line width 2. The pushed attributes are restored at the end.
 */
#include "gl/DessinerTrajectoire.h"

#include <GL/gl.h>

namespace tarvel {

namespace {

constexpr double kDemiCroix = 25;  // in the robot file's length unit

void Sommet(const Vecteur& p) {
    glVertex3d(p.x, p.y, p.z);
}

void Croix(const Vecteur& p) {
    // Three axis-aligned segments, each 2 × kDemiCroix = 50 units long, centred on p.
    for (const Vecteur& d : {Vecteur{kDemiCroix, 0, 0}, Vecteur{0, kDemiCroix, 0}, Vecteur{0, 0, kDemiCroix}}) {
        Sommet({p.x - d.x, p.y - d.y, p.z - d.z});
        Sommet({p.x + d.x, p.y + d.y, p.z + d.z});
    }
}

}  // namespace

void DessinerTrajectoire(const Trajectoire& t) {
    if (t.pas.Vide()) return;
    glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(2);
    glColor3d(1, 0.85, 0);
    glBegin(GL_LINE_STRIP);
    for (const Vecteur& p : t.pas.Points()) Sommet(p);
    Sommet(t.pas.Dernier());
    glEnd();
    glColor3d(1, 0, 1);
    glBegin(GL_LINES);
    for (const Vecteur& p : t.fins.Points()) Croix(p);
    if (!t.fins.Vide()) Croix(t.fins.Dernier());
    glEnd();
    glPopAttrib();
}

}  // namespace tarvel
