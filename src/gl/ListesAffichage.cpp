/*
 * Traces meshes as immediate-mode triangles: one flat normal per vertex triple and a single
 * colour. Creer_Listes compiles every robot element, then the workpiece, then each cell object
 * into consecutive lists from kListeCellule. Tracer_Maillage fills the lists and also draws
 * objects found in contact directly, so both look alike apart from their colour.
 */
#include "gl/ListesAffichage.h"

#include <GL/gl.h>

#include <algorithm>

namespace tarvel {

namespace {

void Sommet(const Vecteur& v) {
    glVertex3f(static_cast<GLfloat>(v.x), static_cast<GLfloat>(v.y), static_cast<GLfloat>(v.z));
}

}  // namespace

void Creer_Liste_Element(const Element& element, int16_t mode) {
    if (element.maillage->NbVertex <= 0) return;
    glNewList(static_cast<GLuint>(element.NumeroListe), GL_COMPILE);
    Tracer_Facettes(element, mode, element.Couleur);
    glEndList();
}

void Tracer_Facettes(const Element& element, int16_t mode, const CouleurRGB& couleur) {
    Tracer_Maillage(*element.maillage, mode, couleur);
}

void Tracer_Maillage(const Maillage& m, int16_t mode, const CouleurRGB& c) {
    if (m.NbVertex <= 0) return;
    glPushMatrix();
    glEnable(GL_NORMALIZE);
    // Mode 2 outlines each facet; every other mode fills it.
    const GLenum primitive = mode == 2 ? GL_LINE_LOOP : GL_TRIANGLES;
    // Triples beyond the last normal take the last one: never read past the array.
    const std::size_t derniereNormale = m.Normales.size() - 1;
    // Only whole triples are drawn: with NbVertex = 8, i takes 0 and 3, and the two leftover
    // vertices are not drawn.
    for (int32_t i = 0; i + 2 < m.NbVertex; i += 3) {
        const Vecteur& n = m.Normales[std::min(static_cast<std::size_t>(i / 3), derniereNormale)];
        glBegin(primitive);
        // Colour components run from 0 to 255 and are scaled here to 0 to 1.
        glColor3f(static_cast<GLfloat>(c.R) / 255, static_cast<GLfloat>(c.G) / 255, static_cast<GLfloat>(c.B) / 255);
        glNormal3f(static_cast<GLfloat>(n.x), static_cast<GLfloat>(n.y), static_cast<GLfloat>(n.z));
        Sommet(m.Vertex[static_cast<std::size_t>(i)]);
        Sommet(m.Vertex[static_cast<std::size_t>(i) + 1]);
        Sommet(m.Vertex[static_cast<std::size_t>(i) + 2]);
        glEnd();
    }
    // Mode 1 adds a black line over each filled facet; the polygon offset on fills keeps that line
    // visible.
    if (mode == 1) {
        for (int32_t i = 0; i + 2 < m.NbVertex; i += 3) {
            glColor3f(0, 0, 0);
            // Three vertices in GL_LINES draw one segment: the facet's first edge.
            glBegin(GL_LINES);
            Sommet(m.Vertex[static_cast<std::size_t>(i)]);
            Sommet(m.Vertex[static_cast<std::size_t>(i) + 1]);
            Sommet(m.Vertex[static_cast<std::size_t>(i) + 2]);
            glEnd();
        }
    }
    glPopMatrix();
}

void Creer_Listes_Cellule(const Cellule& cellule, int16_t mode) {
    for (std::size_t k = 0; k < cellule.objets.size(); ++k) {
        const ObjetCellule& o = cellule.objets[k];
        glNewList(static_cast<GLuint>(kListeCellule + k), GL_COMPILE);
        Tracer_Maillage(*o.maillage, mode, CouleurObjet(o));
        glEndList();
    }
}

void Creer_Listes(const Etat& etat) {
    for (const Element& e : etat.robot.Elements) Creer_Liste_Element(e, etat.ModeAffichage);
    Creer_Liste_Element(etat.Piece, etat.ModeAffichage);
    Creer_Listes_Cellule(etat.cellule, etat.ModeAffichage);
}

}  // namespace tarvel
