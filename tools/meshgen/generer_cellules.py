#!/usr/bin/env python3
"""Generates the cells around Tarvel's sample robots: data/Cellules/, one
<robot>.cel per robot with the meshes of its objects (ASCII STL, Wavefront
OBJ and STEP), and the program of each robot that runs into its cell.

Usage: python3 tools/meshgen/generer_cellules.py [data folder]
(default: the data/ folder of the repository).

Every object is modelled in its own frame (its origin on the floor, on a
table top or on a pallet's top, as it is placed) and placed by the cell
file's X, Y, Z and C in the robot's base frame, whose z = 0 is the bottom
of the robot's base: a pedestal lifts the robot, so the floor of each cell
lies below z = 0. A workpiece stands with its bottom at z = 0 (its file's
origin is 50 mm above its bottom, and Position_Piece_Z is 50), so what it
is put down on has its top at z = 0 there. Standard library only.
"""

import os
import sys

import generer_robots as g

# ---------------------------------------------------------------- shapes
# A solid is a list of convex prisms: (profile, z0, z1), the profile a
# counter-clockwise convex polygon in the object's (x, y), extruded along z.
# The same description gives the triangles of STL and OBJ and the planar
# faces of STEP.


def pave(x0, x1, y0, y1, z0, z1):
    return ([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], z0, z1)


def cylindre_z(cx, cy, r, z0, z1, n=24):
    return (g.cercle((cx, cy), r, n), z0, z1)


def faces_prisme(prisme):
    """The prism's planar faces, each counter-clockwise seen from outside."""
    profil, z0, z1 = prisme
    bas = [(x, y, z0) for x, y in profil]
    haut = [(x, y, z1) for x, y in profil]
    faces = [list(reversed(bas)), haut]
    n = len(profil)
    for i in range(n):
        j = (i + 1) % n
        faces.append([bas[i], bas[j], haut[j], haut[i]])
    return faces


def triangles(solide):
    tris = []
    for prisme in solide:
        for face in faces_prisme(prisme):
            tris += [(face[0], face[k], face[k + 1])
                     for k in range(1, len(face) - 1)]
    return g.Maillage(tris)

# ---------------------------------------------------------------- OBJ text


def texte_obj(nom, solide):
    lignes = ['# ' + nom + ' - Tarvel, cellule d\'exemple', 'o ' + nom]
    indices = {}
    faces = []
    for t in triangles(solide).triangles:
        f = []
        for p in t:
            if p not in indices:
                indices[p] = len(indices) + 1
                lignes.append('v ' + ' '.join(g.nombre(c, 3) for c in p))
            f.append(indices[p])
        faces.append('f %d %d %d' % tuple(f))
    return '\r\n'.join(lignes + faces) + '\r\n'

# ---------------------------------------------------------------- STEP text
# A solid of planar faces (ADVANCED_BREP_SHAPE_REPRESENTATION, AP214), in
# millimetres: one MANIFOLD_SOLID_BREP per prism, each edge shared by its
# two faces.


def reel(x):
    s = g.nombre(x, 6)
    return s if '.' in s else s + '.'


class Step:
    def __init__(self):
        self.lignes = []

    def ajoute(self, texte):
        self.lignes.append(texte)
        return '#%d' % len(self.lignes)

    def point(self, p):
        return self.ajoute("CARTESIAN_POINT('',(%s))" % ','.join(map(reel, p)))

    def direction(self, d):
        return self.ajoute("DIRECTION('',(%s))" % ','.join(map(reel, d)))

    def solide(self, prisme):
        sommets, aretes, faces = {}, {}, []
        for face in faces_prisme(prisme):
            aretes_face = []
            for k, a in enumerate(face):
                b = face[(k + 1) % len(face)]
                for p in (a, b):
                    if p not in sommets:
                        sommets[p] = self.ajoute("VERTEX_POINT('',%s)" %
                                                 self.point(p))
                cle = (min(a, b), max(a, b))
                if cle not in aretes:
                    d = g.sub(b, a)
                    ligne = self.ajoute("LINE('',%s,%s)" % (
                        self.point(a), self.ajoute("VECTOR('',%s,%s)" % (
                            self.direction(g.unitaire(d)), reel(g.norme(d))))))
                    aretes[cle] = (a, self.ajoute(
                        "EDGE_CURVE('',%s,%s,%s,.T.)" %
                        (sommets[a], sommets[b], ligne)))
                debut, arete = aretes[cle]
                aretes_face.append(self.ajoute(
                    "ORIENTED_EDGE('',*,*,%s,%s)" %
                    (arete, '.T.' if debut == a else '.F.')))
            boucle = self.ajoute("EDGE_LOOP('',(%s))" % ','.join(aretes_face))
            borne = self.ajoute("FACE_OUTER_BOUND('',%s,.T.)" % boucle)
            normale = g.unitaire(g.cross(g.sub(face[1], face[0]),
                                         g.sub(face[2], face[1])))
            plan = self.ajoute("PLANE('',%s)" % self.ajoute(
                "AXIS2_PLACEMENT_3D('',%s,%s,%s)" % (
                    self.point(face[0]), self.direction(normale),
                    self.direction(g.unitaire(g.sub(face[1], face[0]))))))
            faces.append(self.ajoute("ADVANCED_FACE('',(%s),%s,.T.)" %
                                     (borne, plan)))
        coque = self.ajoute("CLOSED_SHELL('',(%s))" % ','.join(faces))
        return self.ajoute("MANIFOLD_SOLID_BREP('',%s)" % coque)


def texte_step(nom, fichier, solide):
    s = Step()
    ctx = s.ajoute("APPLICATION_CONTEXT('automotive design')")
    s.ajoute("APPLICATION_PROTOCOL_DEFINITION('international standard',"
             "'automotive_design',2000,%s)" % ctx)
    produit = s.ajoute("PRODUCT('%s','%s','',(%s))" % (
        nom, nom, s.ajoute("PRODUCT_CONTEXT('',%s,'mechanical')" % ctx)))
    definition = s.ajoute("PRODUCT_DEFINITION('design','',%s,%s)" % (
        s.ajoute("PRODUCT_DEFINITION_FORMATION('','',%s)" % produit),
        s.ajoute("PRODUCT_DEFINITION_CONTEXT('part definition',%s,'design')"
                 % ctx)))
    forme = s.ajoute("PRODUCT_DEFINITION_SHAPE('','',%s)" % definition)
    longueur = s.ajoute("( LENGTH_UNIT() NAMED_UNIT(*) "
                        "SI_UNIT(.MILLI.,.METRE.) )")
    angle = s.ajoute("( NAMED_UNIT(*) PLANE_ANGLE_UNIT() "
                     "SI_UNIT($,.RADIAN.) )")
    steradian = s.ajoute("( NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) "
                         "SOLID_ANGLE_UNIT() )")
    incertitude = s.ajoute(
        "UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),%s,"
        "'distance_accuracy_value','confusion accuracy')" % longueur)
    contexte = s.ajoute(
        "( GEOMETRIC_REPRESENTATION_CONTEXT(3) "
        "GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((%s)) "
        "GLOBAL_UNIT_ASSIGNED_CONTEXT((%s,%s,%s)) "
        "REPRESENTATION_CONTEXT('','') )" %
        (incertitude, longueur, angle, steradian))
    repere = s.ajoute("AXIS2_PLACEMENT_3D('',%s,%s,%s)" % (
        s.point((0, 0, 0)), s.direction((0, 0, 1)), s.direction((1, 0, 0))))
    solides = [s.solide(p) for p in solide]
    representation = s.ajoute(
        "ADVANCED_BREP_SHAPE_REPRESENTATION('%s',(%s),%s)" %
        (nom, ','.join([repere] + solides), contexte))
    s.ajoute("SHAPE_DEFINITION_REPRESENTATION(%s,%s)" %
             (forme, representation))
    entete = ["ISO-10303-21;", "HEADER;",
              "FILE_DESCRIPTION(('Tarvel - cellule d''exemple'),'2;1');",
              "FILE_NAME('%s','2026-01-01T00:00:00',(''),(''),"
              "'tarvel meshgen','','');" % fichier,
              "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));",
              "ENDSEC;", "DATA;"]
    donnees = ['#%d=%s;' % (k + 1, l) for k, l in enumerate(s.lignes)]
    return '\r\n'.join(entete + donnees +
                       ["ENDSEC;", "END-ISO-10303-21;"]) + '\r\n'

# ---------------------------------------------------------------- objects
# Each maker returns the solid in the object's own frame.


def poteau():
    """Fence post, its foot's bottom at the origin, 2 m high."""
    return [pave(-100, 100, -100, 100, 0, 12),
            pave(-40, 40, -40, 40, 12, 2000)]


def socle_colonne(demi, hauteur, demi_pied):
    """Pedestal whose top is the origin: a column on an anchor plate."""
    return [pave(-demi_pied, demi_pied, -demi_pied, demi_pied,
                 -hauteur, -hauteur + 30),
            pave(-demi, demi, -demi, demi, -hauteur + 30, 0)]


def table(x0, x1, y0, y1, hauteur, plateau=40, pied=60):
    """Table whose top is at z = 0, its feet on the floor below."""
    solide = [pave(x0, x1, y0, y1, -plateau, 0)]
    for x in (x0 + 20, x1 - 20 - pied):
        for y in (y0 + 20, y1 - 20 - pied):
            solide.append(pave(x, x + pied, y, y + pied, -hauteur, -plateau))
    return solide


def panneau():
    """Board standing on the table (origin on the table top): its face to
    the robot at x = -10."""
    return [pave(-10, 10, -230, 230, 280, 620),
            pave(10, 40, -200, -170, 20, 600),
            pave(10, 40, 170, 200, 20, 600),
            pave(-20, 80, -240, 240, 0, 20)]


def etau():
    """Vice around a workpiece of 40 x 30 standing at the origin: jaws 5 mm
    off its long faces, on two rails clear of its ends."""
    return [pave(-40, 40, -45, -20, 0, 45),
            pave(-40, 40, 20, 45, 0, 45),
            pave(-60, -45, -45, 45, 0, 15),
            pave(45, 60, -45, 45, 0, 15)]


def nid():
    """Locating nest under a workpiece of 40 x 30 (origin: where its bottom
    rests): narrower than the workpiece, so that open jaws pass beside it."""
    return [pave(-40, 40, -30, 30, -30, -22),
            pave(-15, 15, -10, 10, -22, 0)]


def rehausse():
    """Riser plate under the Scara's base, on the table."""
    return [pave(-190, 230, -190, 190, -30, 0)]


def convoyeur(hauteur):
    """Belt conveyor along x, its belt's top at z = 0 through the origin;
    side guides 30 above it, end drums, legs to the floor."""
    solide = [pave(-300, 1300, -250, 250, -80, 0),
              pave(-300, 1300, -275, -250, -80, 30),
              pave(-300, 1300, 250, 275, -80, 30),
              pave(-340, -300, -250, 250, -80, -5),
              pave(1300, 1340, -250, 250, -80, -5)]
    for x in (-240, 480, 1200):
        for y in (-240, 180):
            solide.append(pave(x, x + 60, y, y + 60, -hauteur, -80))
    return solide


def butee():
    """Stop bar across the conveyor's guides, its upstream face 10 mm off a
    40 mm workpiece at the origin, its top 55 mm under the suction plate
    that takes the workpiece."""
    return [pave(-60, -30, -285, 285, 5, 45),
            pave(-70, -20, -290, -250, 0, 55),
            pave(-70, -20, 250, 290, 0, 55)]


def palette(hauteur):
    """A pallet on a stand: its top deck's top is the origin; the stand
    reaches the floor `hauteur` below."""
    solide = [pave(-600, 600, -400, 400, -22, 0)]
    for x in (-580, -50, 480):
        for y in (-380, -50, 280):
            solide.append(pave(x, x + 100, y, y + 100, -122, -22))
    solide.append(pave(-600, 600, -400, 400, -144, -122))
    solide.append(pave(-550, 550, -350, 350, -hauteur, -144))
    return solide


def support_rail():
    """Beam under the rail (its top at the origin) on two pillars."""
    return [pave(-160, 160, -380, 2380, -150, 0),
            pave(-150, 150, -150, 150, -700, -150),
            pave(-150, 150, 1850, 2150, -700, -150)]


def montage_cadre():
    """Frame to deburr, held upright on the bench: its face to the robot
    at x = 0; the origin on the bench top."""
    return [pave(0, 20, 380, 820, 620, 980),
            pave(20, 60, 380, 420, 0, 980),
            pave(20, 60, 780, 820, 0, 980),
            pave(0, 120, 360, 840, 0, 20)]


def piedestal_rond(rayon, hauteur):
    """Round pedestal whose top is the origin, on a square anchor plate."""
    return [pave(-rayon - 60, rayon + 60, -rayon - 60, rayon + 60,
                 -hauteur, -hauteur + 30),
            cylindre_z(0, 0, rayon, -hauteur + 30, 0, 32)]

# ---------------------------------------------------------------- cells
# Mesh files by name, each with its maker; the extension says the format.
# A file may serve several objects.

GRIS = g.rgb(150, 154, 160)
BOIS = g.rgb(176, 132, 84)
VERT = g.rgb(70, 130, 80)
JAUNE_NOIR = g.rgb(240, 200, 30)
ACIER = g.rgb(120, 126, 136)

MAILLAGES = {
    'poteau.obj': poteau,
    'bras6_piedestal.step': lambda: socle_colonne(200, 500, 280),
    'bras6_table.stl': lambda: table(-250, 250, -400, 400, 500),
    'bras6_panneau.stl': panneau,
    'etau.obj': etau,
    'nid.step': nid,
    'scara_rehausse.stl': rehausse,
    'scara_table.stl': lambda: table(-300, 700, -500, 500, 750),
    'palet_piedestal.stl': lambda: piedestal_rond(420, 600),
    'palet_convoyeur.stl': lambda: convoyeur(600),
    'butee.step': butee,
    'palet_palette.stl': lambda: palette(940),
    'rail_support.stl': support_rail,
    'rail_etabli.stl': lambda: table(-200, 600, -700, 1000, 700),
    'rail_cadre.stl': montage_cadre,
}


def objet(nom, fichier, x, y, z, couleur, c=0, support=False):
    return dict(nom=nom, fichier=fichier, X=x, Y=y, Z=z, C=c,
                couleur=couleur, support=support)


def poteaux(coins, sol):
    return [objet('Poteau %d' % (k + 1), 'poteau.obj', x, y, sol, JAUNE_NOIR)
            for k, (x, y) in enumerate(coins)]


# The floor of each cell is the pedestal's height below the robot's base.
CELLULES = {
    # The board stands 150 mm behind the square the pointer draws: the
    # joint moves that bring the pointer there swing it 120 mm further. The
    # workpiece (Position_Piece 500, -250) stands in the vice on the table.
    'Bras6': [objet('Piédestal', 'bras6_piedestal.step', 0, 0, 0, GRIS),
              objet('Table', 'bras6_table.stl', 630, -80, 0, BOIS,
                    support=True),
              objet('Panneau', 'bras6_panneau.stl', 780, 0, 0, VERT),
              objet('Étau', 'etau.obj', 500, -250, 0, ACIER)] +
    poteaux([(-900, -1000), (-900, 1000), (1300, -1000), (1300, 1000)],
            -500),
    # Picked from one nest, put down on the other turned as the tool turns.
    'Scara4': [objet('Rehausse', 'scara_rehausse.stl', 0, 0, 0, GRIS),
               objet('Table', 'scara_table.stl', 0, 0, -30, BOIS),
               objet('Nid de prise', 'nid.step', 380, -180, 0, ACIER,
                     support=True),
               objet('Nid de dépose', 'nid.step', 320, 240, 0, ACIER, c=45,
                     support=True)] +
    poteaux([(-600, -800), (-600, 800), (1000, -800), (1000, 800)], -780),
    # Taken off the conveyor against its stop, put down on the pallet.
    'Palettiseur': [
        objet('Piédestal', 'palet_piedestal.stl', 0, 0, 0, GRIS),
        objet('Convoyeur', 'palet_convoyeur.stl', 1400, 0, 0, VERT,
              support=True),
        objet('Butée', 'butee.step', 1400, 0, 0, JAUNE_NOIR),
        objet('Palette', 'palet_palette.stl', 300, 1500, 340, BOIS, c=90,
              support=True)] +
    poteaux([(-1300, -1900), (-1300, 2500), (3000, -1900), (3000, 2500)],
            -600),
    # The spindle follows the frame's edges 30 mm off its face: its
    # straight lines, interpolated joint by joint, bow 15 mm towards it.
    'BrasRail7': [
        objet('Support de rail', 'rail_support.stl', 0, 0, 0, GRIS),
        objet('Établi', 'rail_etabli.stl', 900, 1000, 0, BOIS, support=True),
        objet('Cadre', 'rail_cadre.stl', 1180, 0, 0, ACIER)] +
    poteaux([(-700, -800), (-700, 2800), (2000, -800), (2000, 2800)], -700),
}


def texte_cellule(objets):
    lignes = ['[Cellule]', 'NB_objet=%d' % len(objets)]
    for k, o in enumerate(objets, 1):
        lignes += ['', '[Objet%d]' % k, 'Nom=' + o['nom'],
                   'Fichier=' + o['fichier']]
        for cle in ('X', 'Y', 'Z'):
            lignes.append('%s=%s' % (cle, g.texte_nombre(o[cle])))
        lignes += ['A=0', 'B=0', 'C=%s' % g.texte_nombre(o['C']),
                   'Couleur=%d' % o['couleur'],
                   'Support=%d' % (1 if o['support'] else 0)]
    return '\r\n'.join(lignes) + '\r\n'


# One program per robot that runs into its cell: with the collision control
# on, it stops at the step where the robot meets the object named.
PROGRAMMES = {
    'Bras6_cellule.v+': [
        "' Tarvel - le stylet du bras six axes traverse le panneau",
        "' Avec le controle des collisions dans Cellules/Bras6.cel,",
        "' le programme s'arrete au pas ou le stylet touche le panneau.",
        "MOVEJ(0,0,0,0,0,0)",
        "MOVEA(600,0,450,0,0,0)",
        "MOVESA(800,0,450,0,0,0)",
        "MOVEJ(0,0,0,0,0,0)",
        "END",
    ],
    'Scara4_cellule.v+': [
        "' Tarvel - le Scara descend 25 mm a cote de la piece",
        "' Avec le controle des collisions dans Cellules/Scara4.cel,",
        "' le programme s'arrete au pas ou un mors touche le nid de prise.",
        "MOVEJ(-30,90,-40,0)",
        "MOVEA(380,-155,100,0,0,0)",
        "MOVESA(380,-155,-10,0,0,0)",
        "MOVEJ(-30,90,-40,0)",
        "END",
    ],
    'Palettiseur_cellule.v+': [
        "' Tarvel - le palettiseur descend trop bas sur le convoyeur",
        "' Avec le controle des collisions dans Cellules/Palettiseur.cel,",
        "' le programme s'arrete au pas ou le plateau touche la butee.",
        "MOVEJ(0,0,0,0,0,0)",
        "MOVEA(1400,0,400,0,0,0)",
        "MOVESA(1400,0,-40,0,0,0)",
        "MOVEJ(0,0,0,0,0,0)",
        "END",
    ],
    'BrasRail7_cellule.v+': [
        "' Tarvel - le bras sur rail enfonce sa broche dans le cadre",
        "' Avec le controle des collisions dans Cellules/BrasRail7.cel,",
        "' le programme s'arrete au pas ou la broche touche le cadre.",
        "MOVEJ(600,0,0,0,0,0,0)",
        "MOVEA(1100,600,800,0,0,0)",
        "MOVESA(1200,600,800,0,0,0)",
        "MOVEJ(600,0,0,0,0,0,0)",
        "END",
    ],
}


def texte_maillage(fichier, solide):
    nom, extension = os.path.splitext(fichier)
    if extension == '.stl':
        return g.texte_stl(nom, triangles(solide))
    if extension == '.obj':
        return texte_obj(nom, solide)
    return texte_step(nom, fichier, solide)


def generer(dossier):
    cellules = os.path.join(dossier, 'Cellules')
    programmes = os.path.join(dossier, 'Programmes')
    for d in (cellules, programmes):
        os.makedirs(d, exist_ok=True)
    for fichier, forme in MAILLAGES.items():
        g.ecrire(os.path.join(cellules, fichier),
                 texte_maillage(fichier, forme()))
    for robot, objets in CELLULES.items():
        with open(os.path.join(cellules, robot + '.cel'), 'w',
                  encoding='cp1252', newline='') as f:
            f.write(texte_cellule(objets))
    for fichier, lignes in PROGRAMMES.items():
        g.ecrire(os.path.join(programmes, fichier),
                 '\r\n'.join(lignes) + '\r\n')


if __name__ == '__main__':
    ici = os.path.dirname(os.path.abspath(__file__))
    generer(sys.argv[1] if len(sys.argv) > 1 else
            os.path.join(ici, '..', '..', 'data'))
