/*
 * Draws one frame of the full scene: camera and view transforms, then the optional grid,
 * tool-frame vectors and path, then the cell's objects, the robot's elements and the workpiece,
 * each under its own pushed matrix. Robot placements are filled by PlacerElements into the
 * caller's PlacementsRobot. An object flagged in the collision state's enContact is traced from
 * its facets in red instead of calling its list. Contact indices run over the elements first, then
 * the workpiece at DernierElement() + 1, then the cell objects from DernierElement() + 2.
 */
#include "gl/DessinerScene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "gl/DessinerTrajectoire.h"
#include "gl/InitOpenGL.h"
#include "gl/ListesAffichage.h"
#include "kinematics/PlacementDessin.h"

namespace tarvel {

namespace {

// Builds the OpenGL column-major matrix of frame r, with columns Vx, Vy, Vz and origin Pt, so a
// local point p lands at Pt + p.x Vx + p.y Vy + p.z Vz.
void Multiplier(const Repere& r) {
    const double m[16] = {r.Vx.x, r.Vx.y, r.Vx.z, 0, r.Vy.x, r.Vy.y, r.Vy.z, 0,
                          r.Vz.x, r.Vz.y, r.Vz.z, 0, r.Pt.x, r.Pt.y, r.Pt.z, 1};
    glMultMatrixd(m);
}

void PlacerCamera(const Etat& etat, const OptionsScene& o) {
    const double z = etat.vue.Zoom;
    const Vecteur& p = etat.repereOutil.Pt;
    switch (o.camera) {
        case Camera::Standard:
            gluLookAt(20, 0, 0, 0, 0, 0, 0, 0, 20);
            break;
        case Camera::Pince:
            // The target is the tool point times the zoom because the scale applied later in
            // VueEtDecalage also scales that point; zoom 0.01 and a tool at (500, 0, 300) put the
            // target at (5, 0, 3).
            gluLookAt(z * p.x + 20, z * p.y, z * p.z, z * p.x, z * p.y, z * p.z, 0, 0, 1);
            break;
        case Camera::Dessus:
            gluLookAt(0, 0, 22, 0, 0, 0, -20, 0, 0);
            break;
        case Camera::Dessous:
            gluLookAt(0, 0, -22, 0, 0, 0, 20, 0, 0);
            break;
    }
}

void VueEtDecalage(const Vue& v, const OptionsScene& o) {
    glScaled(v.Zoom, v.Zoom, v.Zoom);
    // Only the standard camera takes the view's rotations; the other presets keep their fixed
    // orientation.
    if (o.camera == Camera::Standard) {
        glRotated(v.xm, 0, 1, 0);
        glRotated(v.ym, 1, 0, 0);
        glRotated(v.zm, 0, 0, 1);
    }
    if (o.camera == Camera::Dessus || o.camera == Camera::Dessous) {
        glTranslated(v.PosX, v.PosY, 0);
    } else {
        glTranslated(0, 0, v.PosX);
        glTranslated(v.PosY, v.PosY, 0);
    }
}

void Segment(const Vecteur& a, const Vecteur& b) {
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
}

void Vecteurs(const RepereOutil& r) {
    glBegin(GL_LINES);
    glColor3d(1, 0, 0);
    Segment({0, 0, 0}, r.Pt);
    glColor3d(1, 1, 1);
    Segment(r.Pt, AjouterMultiple(r.Pt, r.Vz, 200));
    glColor3d(0, 1, 0);
    Segment(r.Pt, AjouterMultiple(r.Pt, r.Vx, 200));
    glColor3d(0, 0, 1);
    Segment(r.Pt, AjouterMultiple(r.Pt, r.Vy, 200));
    glEnd();
}

// Objects the collision control found in contact are drawn in red, from
// their facets, until the next move.
constexpr CouleurRGB kRougeContact{200, 16, 16};

bool EnContact(const Etat& etat, int i) {
    const auto& rouges = etat.collisions.enContact;
    // A negative index or one past the flags counts as not in contact.
    return i >= 0 && static_cast<std::size_t>(i) < rouges.size() && rouges[static_cast<std::size_t>(i)] != 0;
}

void Dessiner_Piece(const Etat& etat, const Repere& fin) {
    const Element& p = etat.Piece;
    if (p.maillage->NbVertex == 0) return;
    glPushMatrix();
    Multiplier(PlacementPiece(p, etat.PieceSaisie, fin));
    if (EnContact(etat, etat.robot.DernierElement() + 1)) {
        Tracer_Facettes(p, etat.ModeAffichage, kRougeContact);
    } else {
        glCallList(kListePiece);
    }
    glPopMatrix();
}

// Every element where the collision control's walk puts it, so that what is
// seen is what is checked.
void DessinerRobot(const Etat& etat, const PlacementsRobot& p) {
    for (std::size_t k = 0; k < p.dessine.size(); ++k) {
        // Elements the walk did not place are skipped.
        if (p.dessine[k] == 0) continue;
        const Element& e = etat.robot.Elements[k];
        glPushMatrix();
        Multiplier(p.maillage[k]);
        if (EnContact(etat, static_cast<int>(k))) {
            Tracer_Facettes(e, etat.ModeAffichage, kRougeContact);
        } else {
            glCallList(static_cast<GLuint>(e.NumeroListe));
        }
        glPopMatrix();
    }
}

// Each object of the cell in its place in the robot's base frame, which is
// the world's; the control numbers them after the workpiece.
void DessinerCellule(const Etat& etat) {
    const std::vector<ObjetCellule>& objets = etat.cellule.objets;
    for (std::size_t k = 0; k < objets.size(); ++k) {
        glPushMatrix();
        Multiplier(RepereObjet(objets[k]));
        if (EnContact(etat, etat.robot.DernierElement() + 2 + static_cast<int>(k))) {
            Tracer_Maillage(*objets[k].maillage, etat.ModeAffichage, kRougeContact);
        } else {
            glCallList(static_cast<GLuint>(kListeCellule + k));
        }
        glPopMatrix();
    }
}

}  // namespace

void Dessiner_Element(const Element& element) {
    if (element.maillage->NbVertex <= 0) return;
    const PlacementDessin p = PlacerElementDessin(element);
    glPushMatrix();
    Multiplier(p.pendant);
    glCallList(static_cast<GLuint>(element.NumeroListe));
    glPopMatrix();
    Multiplier(p.apres);
}

void Dessiner_Scene(const Etat& etat, const OptionsScene& options, PlacementsRobot& placements) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    PlacerCamera(etat, options);
    glViewport(0, 0, options.largeur, options.hauteur);
    VueEtDecalage(etat.vue, options);
    if (options.grille) glCallList(kListeGrille);
    // The offset pushes filled facets slightly back in depth, so edges and lines drawn at the same
    // depth show over them.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    if (options.vecteurs) Vecteurs(etat.repereOutil);
    if (options.trajectoire) DessinerTrajectoire(etat.trajectoire);
    DessinerCellule(etat);
    // Must run before Dessiner_Piece and DessinerRobot, which read the placements it fills,
    // including placements.fin.
    PlacerElements(etat.robot, placements);
    if (!etat.PieceSaisie) Dessiner_Piece(etat, placements.fin);
    DessinerRobot(etat, placements);
    if (etat.PieceSaisie) Dessiner_Piece(etat, placements.fin);
    glLoadIdentity();
}

}  // namespace tarvel
