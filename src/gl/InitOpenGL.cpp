/*
 * Sets a new context up in the order Init_OpenGL calls things: fixed state, projection, light 0,
 * the grid list, then the lists of the elements, the workpiece and the cell. The grid list holds
 * the floor lines and an arrow tripod built from the grid's parameters at compile time, so a
 * change of those needs Init_Grille again.
 */
#include "gl/InitOpenGL.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "gl/ListesAffichage.h"

namespace tarvel {

namespace {

// Flat shading, grey background and depth test: set with the fixed state and
// again with the light.
void FondEtProfondeur() {
    glShadeModel(GL_FLAT);
    glClearColor(0.5f, 0.5f, 0.5f, 0);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void EtatFixe() {
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glClearDepth(1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_COLOR_MATERIAL);
    FondEtProfondeur();
    glEnable(GL_NORMALIZE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 1);
}

// Shaft from the origin, then a closed cone as the head: the tip at 2 * pas.
void Fleche(GLUquadric* q, double pas, const GLfloat couleurTete[4]) {
    glColor4f(0.5f, 0.5f, 0.5f, 1);
    gluCylinder(q, 1, 1, pas, 16, 1);
    glTranslated(0, 0, pas);
    glColor4fv(couleurTete);
    gluDisk(q, 0, 2, 16, 1);
    gluCylinder(q, 2, 0, pas, 16, 1);
    glTranslated(0, 0, -pas);
}

}  // namespace

void Init_Projection(int largeur, int hauteur) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A zero height (minimised window) would give no aspect ratio at all.
    gluPerspective(10, static_cast<double>(largeur) / (hauteur > 0 ? hauteur : 1), 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Init_Lumiere() {
    glDisable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // FondEtProfondeur, called next, sets GL_FLAT again, so the shade model that stays in force is
    // flat.
    glShadeModel(GL_SMOOTH);
    glEnable(GL_COLOR_MATERIAL);
    FondEtProfondeur();
    const GLfloat ambiante[] = {1, 1, 0.85f, 1}, diffuse[] = {1, 1, 1, 1}, speculaire[] = {0, 0, 0, 1},
                  position[] = {3000, 3000, 3000, 1};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambiante);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, speculaire);
    // The fourth component 1 makes this a positional light at (3000, 3000, 3000), transformed by
    // the model-view matrix current at this call.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHTING);
}

void Init_Grille(const Grille& g) {
    glNewList(kListeGrille, GL_COMPILE);
    glPushMatrix();
    const double pas = g.PasGrille, bordX = g.GrilleX * pas, bordY = g.GrilleY * pas;
    glColor3d(1, 1, 1);
    glBegin(GL_LINES);
    // There is one line every 10 grid steps: with GrilleX = 50 and PasGrille = 10, i runs −50,
    // −40, …, 50, giving 11 lines at x = −500 … 500.
    for (int i = -g.GrilleX; i <= g.GrilleX; i += 10) {
        glVertex3d(pas * i, -bordY, 0);
        glVertex3d(pas * i, bordY, 0);
    }
    for (int i = -g.GrilleY; i <= g.GrilleY; i += 10) {
        glVertex3d(-bordX, pas * i, 0);
        glVertex3d(bordX, pas * i, 0);
    }
    glEnd();
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    glColor4f(0.5f, 0.5f, 0.5f, 1);
    gluSphere(q, 1.5, 16, 16);
    const GLfloat rouge[] = {0.8f, 0, 0, 1}, vert[] = {0, 0.8f, 0, 1}, bleu[] = {0, 0, 0.8f, 1};
    // Red points along z, green along y after the −90° turn about x, and blue along x after the
    // +90° turn about y; each turn is undone before the next one.
    Fleche(q, pas, rouge);
    glRotated(-90, 1, 0, 0);
    Fleche(q, pas, vert);
    glRotated(90, 1, 0, 0);
    glRotated(90, 0, 1, 0);
    Fleche(q, pas, bleu);
    glRotated(-90, 0, 1, 0);
    gluDeleteQuadric(q);
    glPopMatrix();
    glEndList();
}

void Init_OpenGL(int largeur, int hauteur, const Etat& etat) {
    EtatFixe();
    Init_Projection(largeur, hauteur);
    Init_Lumiere();
    Init_Grille(etat.grille);
    Creer_Listes(etat);
}

}  // namespace tarvel
