#!/usr/bin/env python3
"""Generates Tarvel's sample data: the robots' meshes (ASCII STL), their
definition files, the settings file, the workpieces and the sample programs.

Usage: python3 tools/meshgen/generer_robots.py [data folder]
(default: the data/ folder of the repository).

Every shape is modelled in world coordinates with every axis at 0, then
moved into its element's own frame (the element's joint as the chain places
it), so that the meshes and the Origine keys come from one description.
Standard library only.
"""

import math
import os
import sys

# ---------------------------------------------------------------- vectors

def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
            a[0] * b[1] - a[1] * b[0])


def norme(a):
    return math.sqrt(dot(a, a))


def unitaire(a):
    n = norme(a)
    return (a[0] / n, a[1] / n, a[2] / n)


def base_orthonormee(w):
    """Two unit vectors u, v with (u, v, w) right-handed."""
    w = unitaire(w)
    aide = (1.0, 0.0, 0.0) if abs(w[0]) < 0.9 else (0.0, 1.0, 0.0)
    u = unitaire(cross(aide, w))
    v = cross(w, u)
    return u, v, w


# For each coordinate axis w: the two axes (u, v) that give the 2D
# coordinates of profiles and circle centres across it, then w itself.
AXES = {'x': ((0, 1, 0), (0, 0, 1), (1, 0, 0)),   # (y, z)
        'y': ((1, 0, 0), (0, 0, 1), (0, 1, 0)),   # (x, z)
        'z': ((1, 0, 0), (0, 1, 0), (0, 0, 1))}   # (x, y)

# ---------------------------------------------------------------- meshes


class Maillage:
    """A list of triangles (three points each), outward wound."""

    def __init__(self, triangles=None):
        self.triangles = list(triangles or [])

    def __iadd__(self, autre):
        self.triangles.extend(autre.triangles)
        return self

    def deplace(self, d):
        return Maillage([tuple(add(p, d) for p in t) for t in self.triangles])


def convexe(triangles):
    """Winds the triangles of one convex solid outward (seen from its
    centre) and drops degenerate ones."""
    points = [p for t in triangles for p in t]
    c = mul(points[0], 0.0)
    for p in points:
        c = add(c, p)
    c = mul(c, 1.0 / len(points))
    sortie = []
    for a, b, d in triangles:
        n = cross(sub(b, a), sub(d, a))
        if norme(n) < 1e-9:
            continue
        milieu = mul(add(add(a, b), d), 1.0 / 3.0)
        if dot(n, sub(milieu, c)) < 0:
            b, d = d, b
        sortie.append((a, b, d))
    return Maillage(sortie)


def enveloppe_2d(points):
    """Convex hull (counter-clockwise) of 2D points, monotone chain."""
    pts = sorted(set((round(x, 9), round(y, 9)) for x, y in points))
    if len(pts) < 3:
        return pts

    def tour(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    bas, haut = [], []
    for p in pts:
        while len(bas) >= 2 and tour(bas[-2], bas[-1], p) <= 1e-12:
            bas.pop()
        bas.append(p)
    for p in reversed(pts):
        while len(haut) >= 2 and tour(haut[-2], haut[-1], p) <= 1e-12:
            haut.pop()
        haut.append(p)
    return bas[:-1] + haut[:-1]


def prisme(profil, origine, u, v, w, t0, t1):
    """Convex 2D profile (coordinates along u, v from origine) extruded
    along w from t0 to t1."""
    def point(p, t):
        return add(origine, add(add(mul(u, p[0]), mul(v, p[1])), mul(w, t)))
    bas = [point(p, t0) for p in profil]
    haut = [point(p, t1) for p in profil]
    n = len(profil)
    tris = []
    for i in range(n):
        j = (i + 1) % n
        tris.append((bas[i], bas[j], haut[j]))
        tris.append((bas[i], haut[j], haut[i]))
    for i in range(1, n - 1):
        tris.append((bas[0], bas[i], bas[i + 1]))
        tris.append((haut[0], haut[i], haut[i + 1]))
    return convexe(tris)


def cercle(c, r, n, depart=0.0):
    return [(c[0] + r * math.cos(depart + 2 * math.pi * k / n),
             c[1] + r * math.sin(depart + 2 * math.pi * k / n))
            for k in range(n)]


def boite(x0, x1, y0, y1, z0, z1):
    return prisme([(x0, y0), (x1, y0), (x1, y1), (x0, y1)],
                  (0, 0, 0), (1, 0, 0), (0, 1, 0), (0, 0, 1), z0, z1)


def rectangle_arrondi(a0, a1, b0, b1, r, n=4):
    """Rounded rectangle, n segments per corner."""
    coins = [((a1 - r, b1 - r), 0.0), ((a0 + r, b1 - r), 0.5 * math.pi),
             ((a0 + r, b0 + r), math.pi), ((a1 - r, b0 + r), 1.5 * math.pi)]
    pts = []
    for (ca, cb), depart in coins:
        for k in range(n + 1):
            t = depart + 0.5 * math.pi * k / n
            pts.append((ca + r * math.cos(t), cb + r * math.sin(t)))
    return enveloppe_2d(pts)


def boite_arrondie(axe, a0, a1, b0, b1, t0, t1, r, n=4):
    """Box whose edges along `axe` ('x', 'y' or 'z') are rounded; a, b are
    the two other coordinates in the order of AXES."""
    u, v, w = AXES[axe]
    return prisme(rectangle_arrondi(a0, a1, b0, b1, r, n), (0, 0, 0), u, v,
                  w, t0, t1)


def cylindre(p0, p1, r0, r1=None, n=24):
    """Frustum of revolution from p0 (radius r0) to p1 (radius r1)."""
    if r1 is None:
        r1 = r0
    u, v, w = base_orthonormee(sub(p1, p0))

    def anneau(c, r):
        return [add(c, add(mul(u, r * math.cos(2 * math.pi * k / n)),
                           mul(v, r * math.sin(2 * math.pi * k / n))))
                for k in range(n)]
    a, b = anneau(p0, r0), anneau(p1, r1)
    tris = []
    for i in range(n):
        j = (i + 1) % n
        if r0 > 0:
            tris.append((a[i], a[j], b[j] if r1 > 0 else p1))
        if r1 > 0:
            tris.append((a[i] if r0 > 0 else p0, b[j], b[i]))
    if r0 > 0:
        tris += [(a[0], a[i], a[i + 1]) for i in range(1, n - 1)]
    if r1 > 0:
        tris += [(b[0], b[i], b[i + 1]) for i in range(1, n - 1)]
    return convexe(tris)


def cyl(axe, c, r, t0, t1, n=24, r1=None):
    """Cylinder along a coordinate axis; c gives the two other coordinates
    in the order of AXES (x: (y, z); y: (x, z); z: (x, y))."""
    u, v, w = AXES[axe]
    base = add(mul(u, c[0]), mul(v, c[1]))
    return cylindre(add(base, mul(w, t0)), add(base, mul(w, t1)), r, r1, n)


def maillon(axe, c0, r0, c1, r1, t0, t1, n=24):
    """Rounded link: hull of two circles in the plane across `axe`,
    extruded from t0 to t1 along `axe`."""
    u, v, w = AXES[axe]
    profil = enveloppe_2d(cercle(c0, r0, n) + cercle(c1, r1, n))
    return prisme(profil, (0, 0, 0), u, v, w, t0, t1)


def sphere(c, r, nlat=8, nlon=16):
    def pt(i, j):
        th = math.pi * i / nlat
        ph = 2 * math.pi * j / nlon
        return add(c, (r * math.sin(th) * math.cos(ph),
                       r * math.sin(th) * math.sin(ph), r * math.cos(th)))
    tris = []
    for i in range(nlat):
        for j in range(nlon):
            a, b = pt(i, j), pt(i, j + 1)
            d, e = pt(i + 1, j), pt(i + 1, j + 1)
            if i > 0:
                tris.append((a, d, b))
            if i < nlat - 1:
                tris.append((b, d, e))
    return convexe(tris)


def union(*parts):
    m = Maillage()
    for p in parts:
        m += p
    return m

# ---------------------------------------------------------------- STL text


def nombre(x, decimales):
    s = ('%.' + str(decimales) + 'f') % x
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    if s in ('-0', ''):
        s = '0'
    return s


def texte_stl(nom, maillage):
    lignes = ['solid ' + nom]
    for a, b, c in maillage.triangles:
        n = unitaire(cross(sub(b, a), sub(c, a)))
        lignes.append(' facet normal ' + ' '.join(nombre(x, 6) for x in n))
        lignes.append('  outer loop')
        for p in (a, b, c):
            lignes.append('   vertex ' + ' '.join(nombre(x, 3) for x in p))
        lignes.append('  endloop')
        lignes.append(' endfacet')
    lignes.append('endsolid ' + nom)
    # CR LF: the one line end every reader of this system accepts.
    return '\r\n'.join(lignes) + '\r\n'

# ---------------------------------------------------------------- robots
#
# An element: name, mesh file, colour (R, G, B), the function that builds
# its shapes in world coordinates with every axis at 0, Type_axe, Origine,
# Vecteur, limits, base value, slider step, CalculAxe, Element_Associe,
# Equivalence_Axe and Connexion_Verin.


def element(nom, fichier, couleur, forme, type_axe=0, origine=(0, 0, 0),
            vecteur=(0, 0, 0), mini=0, maxi=0, base=0, pas=0, calcul=None,
            associe=0, equivalence=0, verin=0):
    return dict(nom=nom, fichier=fichier, couleur=couleur, forme=forme,
                type=type_axe, O=origine, V=vecteur, mini=mini, maxi=maxi,
                base=base, pas=pas, calcul=calcul or [], associe=associe,
                equivalence=equivalence, verin=verin)


def rgb(r, g, b):
    return r + 256 * g + 65536 * b


# Bras six axes (kind 2).  Shoulder at (75, 0, 450), upper arm 400, elbow
# offset (100, 0, 50), forearm 300 to the wrist centre, flange 90 further.
# The pointer's tip lies 100 beyond the flange: the user frame's
# Pt = (-100, 0, 0) makes every Cartesian destination name that tip.

BLEU = (26, 112, 156)
ANTHRACITE = (58, 62, 70)
GRIS_CLAIR = (196, 202, 208)

# Spring balancer: cylinder pivot A on the turret, rod eye B on the upper
# arm 80 from the shoulder axis.  The pivots come as close as 227 and go as
# far as 386 apart: with 215 each, the rod stays 44 deep in the cylinder at
# full stretch and neither part reaches the other's pivot when closed.
B6_A = (-230, 150, 420)
B6_B = (25, 150, 512)
B6_VERIN, B6_TIGE = 215, 215   # lengths of the cylinder and of the rod


def b6_socle():
    return union(
        boite_arrondie('z', -170, 170, -170, 170, 0, 22, 36),
        cyl('z', (0, 0), 125, 22, 200, 32),
        cyl('z', (0, 0), 140, 22, 40, 32),
        boite_arrondie('z', -200, -150, -45, 45, 22, 95, 8))


def b6_embase():
    return union(
        cyl('z', (0, 0), 130, 200, 245, 32),
        maillon('y', (75, 450), 92, (-20, 290), 120, -80, 40, 20),
        cyl('y', (75, 450), 72, -130, -80, 24),
        cyl('y', (75, 450), 50, -150, -130, 24),
        boite_arrondie('y', -250, -100, 385, 455, 20, 124, 12),
        cyl('y', (-230, 420), 12, 120, 180, 16))


def b6_bras():
    return union(
        maillon('y', (75, 450), 82, (75, 850), 66, 45, 115, 20),
        cyl('y', (75, 450), 86, 40, 120, 24),
        cyl('y', (75, 850), 70, 40, 120, 24),
        cyl('y', (25, 512), 10, 115, 170, 16))


def b6_avant_bras():
    return union(
        cyl('y', (75, 850), 68, -62, 45, 24),
        maillon('y', (75, 850), 66, (175, 900), 56, -55, 40, 20),
        cyl('x', (0, 900), 40, -45, 60, 24))


def b6_poignet1():
    return union(
        cyl('x', (0, 900), 50, 178, 195, 24),
        cyl('x', (0, 900), 46, 195, 400, 24, r1=40),
        boite_arrondie('y', 400, 500, 865, 935, -52, -30, 18),
        boite_arrondie('y', 400, 500, 865, 935, 30, 52, 18),
        boite_arrondie('x', -52, 52, 865, 935, 395, 410, 18))


def b6_poignet2():
    return union(
        cyl('y', (475, 900), 34, -30, 30, 24),
        cyl('x', (0, 900), 30, 475, 545, 24),
        cyl('x', (0, 900), 36, 540, 555, 24))


def b6_outil():
    # flange face at x = 565 (the tool frame), pointer tip at x = 665
    return union(
        cyl('x', (0, 900), 40, 555, 565, 24),
        cyl('x', (0, 900), 20, 565, 615, 20),
        cyl('x', (0, 900), 20, 615, 663, 20, r1=2),
        sphere((663, 0, 900), 2, 6, 10))


def b6_verin():
    d = unitaire(sub(B6_B, B6_A))
    return union(cylindre(B6_A, add(B6_A, mul(d, B6_VERIN)), 24, n=24),
                 cyl('y', (B6_A[0], B6_A[2]), 20, 130, 170, 16))


def b6_tige():
    d = unitaire(sub(B6_A, B6_B))
    return union(cylindre(B6_B, add(B6_B, mul(d, B6_TIGE)), 11, n=16),
                 cyl('y', (B6_B[0], B6_B[2]), 17, 135, 165, 16))


BRAS6 = dict(
    fichier='Bras6.dat', nom='Bras six axes', type=2, nb_axe=6,
    principaux=6, lineaire=0, synchro=0, pince=0, matrice=1,
    repere=dict(Pt=(-100, 0, 0), Vx=(1, 0, 0), Vy=(0, 1, 0), VZ=(0, 0, 1)),
    piece=(500, -250, 50), couleur_piece=rgb(230, 120, 30),
    grille=(50, 50, 20),
    vue=(20, 0, -35), vue_aux=(10, 0, 90),
    elements=[
        element('Socle', 'Bras6_socle.stl', ANTHRACITE, b6_socle),
        element('Embase', 'Bras6_embase.stl', BLEU, b6_embase, 1,
                (0, 0, 200), (0, 0, 1), -170, 170, 0, 30, verin=7),
        element('Bras', 'Bras6_bras.stl', BLEU, b6_bras, 1,
                (75, 0, 250), (0, 1, 0), -90, 135, 0, 30, associe=8),
        element('Avant-bras', 'Bras6_avant_bras.stl', BLEU, b6_avant_bras, 1,
                (0, 0, 400), (0, 1, 0), -140, 110, 0, 30),
        element('Poignet 1', 'Bras6_poignet1.stl', GRIS_CLAIR, b6_poignet1,
                1, (100, 0, 50), (1, 0, 0), -180, 180, 0, 45),
        element('Poignet 2', 'Bras6_poignet2.stl', BLEU, b6_poignet2, 1,
                (300, 0, 0), (0, 1, 0), -120, 120, 0, 30),
        element('Bride et pointeur', 'Bras6_outil.stl', (232, 186, 40),
                b6_outil, 1, (90, 0, 0), (1, 0, 0), -360, 360, 0, 90),
        element('Verin equilibreur', 'Bras6_verin.stl', (60, 60, 64),
                b6_verin, 4, (B6_A[0], B6_A[1], B6_A[2] - 200), (0, 1, 0),
                -180, 180, equivalence=2),
        element('Tige du verin', 'Bras6_tige.stl', (214, 216, 222), b6_tige,
                4, (B6_B[0] - 75, B6_B[1], B6_B[2] - 450), (0, 1, 0),
                -180, 180),
    ])


# Scara preneur (kind 1).  Arms 300 and 250, quill along z (third axis),
# tool roll, parallel gripper whose jaws are elements 7 and 8.  The tool
# point is at the fingertips, 300 below the second arm's joint level with
# the quill at 0; a held workpiece sits 50 above it, between the fingers,
# whose inner faces close on a width of 30.

BLANC = (236, 236, 230)
BLEU_SCARA = (40, 92, 196)
ALU = (178, 184, 192)


def sc_socle():
    return union(
        boite_arrondie('z', -150, 190, -150, 150, 0, 20, 20),
        boite_arrondie('z', -130, 130, -115, 115, 20, 330, 30),
        cyl('z', (0, 0), 100, 330, 398, 32),
        boite_arrondie('x', -60, 60, 40, 300, -150, -130, 10))


def sc_bras1():
    return union(
        maillon('z', (0, 0), 112, (300, 0), 84, 400, 455, 24),
        cyl('z', (300, 0), 64, 455, 465, 24),
        cyl('z', (0, 0), 84, 455, 490, 24))


def sc_bras2():
    return union(
        maillon('z', (300, 0), 84, (550, 0), 68, 465, 515, 24),
        boite_arrondie('z', 470, 620, -60, 60, 515, 600, 24),
        cyl('z', (300, 0), 70, 515, 540, 24))


def sc_fourreau():
    return union(cyl('z', (550, 0), 14, 315, 640, 20),
                 cyl('z', (550, 0), 22, 640, 660, 20),
                 cyl('z', (550, 0), 18, 600, 640, 20))


def sc_rotation():
    return union(cyl('z', (550, 0), 32, 305, 315, 24),
                 cyl('z', (550, 0), 20, 295, 305, 24))


def sc_corps_pince():
    return union(
        boite_arrondie('z', 515, 585, -46, 46, 235, 295, 8),
        boite_arrondie('y', 522, 578, 250, 262, -58, 58, 4))


def sc_camera():
    return union(boite_arrondie('z', 586, 612, -18, 18, 250, 286, 4),
                 cyl('z', (599, 0), 9, 238, 250, 16))


def sc_mors(signe):
    def y(a, b):
        return (min(signe * a, signe * b), max(signe * a, signe * b))
    return union(
        boite_arrondie('z', 536, 564, *y(17, 28), 165, 240, 3),
        boite_arrondie('x', *y(16, 42), 236, 252, 530, 570, 3),
        boite_arrondie('x', *y(15, 17), 175, 215, 540, 560, 1, 2))


SCARA = dict(
    fichier='Scara4.dat', nom='Scara preneur', type=1, nb_axe=4,
    principaux=8, lineaire=3, synchro=0, pince=1, matrice=0,
    piece=(380, -180, 50), couleur_piece=rgb(255, 128, 0),
    grille=(80, 80, 10),
    vue=(25, 0, 30), vue_aux=(60, 0, 90),
    elements=[
        element('Socle', 'Scara_socle.stl', (70, 74, 82), sc_socle),
        element('Bras 1', 'Scara_bras1.stl', BLANC, sc_bras1, 1,
                (0, 0, 400), (0, 0, 1), -130, 130, -30, 30),
        element('Bras 2', 'Scara_bras2.stl', BLEU_SCARA, sc_bras2, 1,
                (300, 0, 65), (0, 0, 1), -145, 145, 90, 30),
        element('Fourreau', 'Scara_fourreau.stl', (200, 202, 208),
                sc_fourreau, 2, (250, 0, 0), (0, 0, 1), -180, 0, -40, 20),
        element('Rotation outil', 'Scara_rotation.stl', (200, 202, 208),
                sc_rotation, 1, (0, 0, -300), (0, 0, 1), -360, 360, 0, 90),
        element('Corps de pince', 'Scara_corps_pince.stl', (48, 50, 56),
                sc_corps_pince),
        element('Camera', 'Scara_camera.stl', (196, 40, 44), sc_camera),
        element('Mors gauche', 'Scara_mors1.stl', ALU, lambda: sc_mors(1), 3,
                (0, 0, 0), (0, 1, 0), 0, 20, 10, 5),
        element('Mors droit', 'Scara_mors2.stl', ALU, lambda: sc_mors(-1), 3,
                (0, 0, 0), (0, -1, 0), 0, 20, 10, 5),
    ])


# Palettiseur (kind 3).  Shoulder at (150, 0, 750), upper arm 900, forearm
# 1000, end link 200, suction plate 250 below it.  Axis 4 is computed as
# -(2) - (3) and keeps the end link level; three associated parts draw the
# parallelogram that does it mechanically: the rear rod follows the
# shoulder, the elbow plate and the front rod follow axis 4.

JAUNE = (238, 176, 28)
GRIS_FONCE = (52, 54, 60)
GRIS_BIELLE = (96, 98, 104)


def pa_socle():
    return union(
        boite_arrondie('z', -400, 400, -400, 400, 0, 30, 40),
        cyl('z', (0, 0), 260, 30, 300, 40),
        cyl('z', (0, 0), 290, 30, 70, 40))


def pa_tourelle():
    return union(
        cyl('z', (0, 0), 300, 300, 360, 40),
        maillon('y', (150, 750), 120, (20, 420), 200, 150, 220, 24),
        maillon('y', (150, 750), 120, (20, 420), 200, -220, -150, 24),
        cyl('y', (150, 750), 90, 220, 300, 24),
        boite_arrondie('y', -480, -220, 360, 620, -150, 150, 20),
        boite_arrondie('y', -95, -5, 360, 790, 142, 162, 20),
        cyl('y', (-50, 750), 16, 100, 162, 16))


def pa_bras():
    return union(
        maillon('y', (150, 750), 105, (150, 1650), 80, -95, 95, 24),
        cyl('y', (150, 750), 110, -150, 150, 24))


def pa_avant_bras():
    return union(
        cyl('y', (150, 1650), 82, -100, 100, 24),
        maillon('y', (150, 1650), 80, (1150, 1650), 58, -70, 70, 24))


def pa_compensation():
    return union(
        cyl('y', (1150, 1650), 62, -80, 80, 24),
        boite_arrondie('y', 1110, 1190, 1600, 1880, 70, 106, 20),
        cyl('y', (1150, 1850), 14, 100, 146, 16),
        boite_arrondie('x', -60, 60, 1615, 1685, 1150, 1350, 20),
        cyl('z', (1350, 0), 75, 1610, 1700, 32))


def pa_bout():
    return union(
        cyl('z', (1350, 0), 65, 1565, 1610, 32),
        cyl('z', (1350, 0), 40, 1540, 1565, 24),
        boite_arrondie('z', 1395, 1445, -30, 30, 1570, 1640, 8))


def pa_outil():
    pieces = [cyl('z', (1350, 0), 50, 1460, 1540, 24),
              boite_arrondie('z', 1190, 1510, -130, 130, 1440, 1462, 16),
              boite_arrondie('z', 1270, 1430, -100, 100, 1462, 1490, 12)]
    for dx in (-100, 100):
        for dy in (-70, 70):
            pieces.append(cyl('z', (1350 + dx, dy), 24, 1440, 1400, 16,
                              r1=16))
    return union(*pieces)


def pa_bielle_arriere():
    return union(
        maillon('y', (-50, 750), 34, (-50, 1650), 30, 108, 138, 16),
        cyl('y', (-50, 750), 22, 100, 146, 16))


def pa_plaque():
    profil = enveloppe_2d(cercle((150, 1650), 40, 12) +
                          cercle((-50, 1650), 36, 12) +
                          cercle((150, 1850), 36, 12))
    return union(prisme(profil, (0, 0, 0), (1, 0, 0), (0, 0, 1), (0, 1, 0),
                        104, 142),
                 cyl('y', (150, 1650), 30, 100, 148, 16))


def pa_bielle_avant():
    return union(
        maillon('y', (150, 1850), 30, (1150, 1850), 30, 108, 138, 16),
        cyl('y', (1150, 1850), 20, 100, 146, 16))


PALETTISEUR = dict(
    fichier='Palettiseur.dat', nom='Palettiseur', type=3, nb_axe=6,
    principaux=6, lineaire=0, synchro=0, pince=0, matrice=0,
    piece=(1400, 0, 50), couleur_piece=rgb(180, 120, 60),
    grille=(60, 60, 50),
    vue=(20, 0, -40), vue_aux=(5, 0, 90),
    elements=[
        element('Socle', 'Palet_socle.stl', GRIS_FONCE, pa_socle),
        element('Tourelle', 'Palet_tourelle.stl', JAUNE, pa_tourelle, 1,
                (0, 0, 300), (0, 0, 1), -180, 180, 0, 45, associe=7),
        element('Bras', 'Palet_bras.stl', JAUNE, pa_bras, 1,
                (150, 0, 450), (0, 1, 0), -40, 85, 0, 15),
        element('Avant-bras', 'Palet_avant_bras.stl', JAUNE, pa_avant_bras,
                1, (0, 0, 900), (0, 1, 0), -80, 60, 0, 15, associe=8),
        element('Compensation', 'Palet_compensation.stl', GRIS_FONCE,
                pa_compensation, 5, (1000, 0, 0), (0, 1, 0), -180, 180, 0,
                30, calcul=[-2, -3], associe=9),
        element('Orientation tete', 'Palet_tete.stl', GRIS_FONCE, pa_bout, 1,
                (200, 0, 0), (0, 0, 1), -180, 180, 0, 45),
        element('Plateau ventouses', 'Palet_outil.stl', (40, 96, 170),
                pa_outil, 1, (0, 0, -250), (0, 0, 1), -360, 360, 0, 90),
        element('Bielle arriere', 'Palet_bielle_arriere.stl', GRIS_BIELLE,
                pa_bielle_arriere, 4, (-50, 0, 450), (0, 1, 0), -180, 180,
                equivalence=2),
        element('Plaque de coude', 'Palet_plaque.stl', GRIS_BIELLE,
                pa_plaque, 4, (0, 0, 0), (0, 1, 0), -180, 180,
                equivalence=4),
        element('Bielle avant', 'Palet_bielle_avant.stl', GRIS_BIELLE,
                pa_bielle_avant, 4, (0, 0, 200), (0, -1, 0), -180, 180,
                equivalence=4),
    ])


# Bras sur rail (kind 2, seven axes).  Axis 1 is a carriage along y; the
# arm (axes 2 to 7) solves Cartesian destinations relative to it
# (SynchroAxe 1).  The tool point is the tip of the spindle's cutter.

BLANC_RAIL = (232, 232, 226)
ROUGE = (186, 34, 44)


def ra_rail():
    pieces = [boite_arrondie('y', -110, 110, 0, 100, -350, 2350, 10),
              boite(-90, -60, -350, 2350, 100, 114),
              boite(60, 90, -350, 2350, 100, 114)]
    for y in (-300, 2300):
        pieces.append(boite_arrondie('y', -140, 140, 0, 130, y - 50, y + 50,
                                     10))
    return union(*pieces)


def ra_chariot():
    return union(
        boite_arrondie('z', -190, 190, -170, 170, 130, 160, 20),
        boite_arrondie('z', -105, -45, -150, 150, 108, 130, 6),
        boite_arrondie('z', 45, 105, -150, 150, 108, 130, 6),
        cyl('z', (150, 120), 32, 50, 130, 24))


def ra_embase():
    return union(
        cyl('z', (0, 0), 150, 160, 200, 32),
        maillon('y', (120, 460), 105, (-10, 250), 140, -95, 50, 24),
        cyl('y', (120, 460), 80, -140, -95, 24))


def ra_bras():
    return union(
        maillon('y', (120, 460), 95, (120, 1060), 75, 55, 135, 24),
        cyl('y', (120, 460), 98, 50, 140, 24),
        cyl('y', (120, 1060), 78, 50, 140, 24))


def ra_avant_bras():
    return union(
        cyl('y', (120, 1060), 76, -70, 55, 24),
        maillon('y', (120, 1060), 72, (280, 1190), 62, -62, 50, 24),
        cyl('x', (0, 1190), 46, 10, 120, 24))


def ra_poignet1():
    return union(
        cyl('x', (0, 1190), 54, 283, 300, 24),
        cyl('x', (0, 1190), 50, 300, 700, 24, r1=42),
        boite_arrondie('y', 700, 840, 1150, 1230, -56, -34, 20),
        boite_arrondie('y', 700, 840, 1150, 1230, 34, 56, 20),
        boite_arrondie('x', -56, 56, 1150, 1230, 695, 710, 20))


def ra_poignet2():
    return union(cyl('y', (800, 1190), 38, -34, 34, 24),
                 cyl('x', (0, 1190), 34, 800, 880, 24))


def ra_broche():
    # flange at x = 880..900, spindle body, cutter tip at x = 1060
    return union(
        cyl('x', (0, 1190), 42, 880, 900, 24),
        boite_arrondie('x', -50, 50, 1140, 1240, 900, 915, 10),
        cyl('x', (0, 1190), 40, 915, 1010, 24),
        cyl('x', (0, 1190), 30, 1010, 1025, 24, r1=18),
        cyl('x', (0, 1190), 7, 1025, 1055, 16),
        cyl('x', (0, 1190), 7, 1055, 1060, 16, r1=1))


RAIL = dict(
    fichier='BrasRail7.dat', nom='Bras sur rail', type=2, nb_axe=7,
    principaux=7, lineaire=1, synchro=1, pince=0, matrice=0,
    piece=(900, 1000, 50), couleur_piece=rgb(120, 170, 220),
    grille=(60, 100, 25),
    vue=(25, 0, 50), vue_aux=(15, 0, 20),
    elements=[
        element('Rail', 'Rail_rail.stl', (118, 124, 132), ra_rail),
        element('Chariot', 'Rail_chariot.stl', (40, 42, 46), ra_chariot, 2,
                (0, 0, 0), (0, 1, 0), 0, 2000, 600, 250),
        element('Embase', 'Rail_embase.stl', BLANC_RAIL, ra_embase, 1,
                (0, 0, 160), (0, 0, 1), -180, 180, 0, 45),
        element('Bras', 'Rail_bras.stl', BLANC_RAIL, ra_bras, 1,
                (120, 0, 300), (0, 1, 0), -80, 140, 0, 30),
        element('Avant-bras', 'Rail_avant_bras.stl', ROUGE, ra_avant_bras, 1,
                (0, 0, 600), (0, 1, 0), -150, 100, 0, 30),
        element('Poignet 1', 'Rail_poignet1.stl', BLANC_RAIL, ra_poignet1, 1,
                (160, 0, 130), (1, 0, 0), -180, 180, 0, 45),
        element('Poignet 2', 'Rail_poignet2.stl', ROUGE, ra_poignet2, 1,
                (520, 0, 0), (0, 1, 0), -125, 125, 0, 30),
        element('Broche', 'Rail_broche.stl', (70, 72, 78), ra_broche, 1,
                (260, 0, 0), (1, 0, 0), -360, 360, 0, 90),
    ])

ROBOTS = [BRAS6, SCARA, PALETTISEUR, RAIL]


def piece_bloc():
    # origin 50 above the bottom: the gripper holds it 50 above its tool point
    return boite_arrondie('z', -20, 20, -15, 15, -50, 10, 3, 8)


def piece_cylindre():
    return cyl('z', (0, 0), 15, -50, 10, 32)


PIECES = [('Bloc_40x30x60.stl', 'Bloc_40x30x60', piece_bloc),
          ('Cylindre_D30x60.stl', 'Cylindre_D30x60', piece_cylindre)]

# ---------------------------------------------------------------- the chain
# 4 x 4 matrices as lists of rows.


def identite():
    return [[1.0 if i == j else 0.0 for j in range(4)] for i in range(4)]


def produit(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)]
            for i in range(4)]


def translation(t):
    m = identite()
    m[0][3], m[1][3], m[2][3] = t
    return m


def rotation(axe, degres):
    """Right-handed rotation about the normalised axe (the drawing's)."""
    if norme(axe) == 0:
        return identite()
    x, y, z = unitaire(axe)
    t = math.radians(degres)
    c, s, k = math.cos(t), math.sin(t), 1 - math.cos(t)
    return [[c + x * x * k, x * y * k - z * s, x * z * k + y * s, 0],
            [y * x * k + z * s, c + y * y * k, y * z * k - x * s, 0],
            [z * x * k - y * s, z * y * k + x * s, c + z * z * k, 0],
            [0, 0, 0, 1]]


def applique(m, p):
    return tuple(m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3]
                 for i in range(3))


def signe(x):
    return (x > 0) - (x < 0)


def angle_segments_signe(p, q, r, s):
    u, v = sub(p, q), sub(q, r)
    if norme(sub(r, q)) == 0 or norme(sub(p, q)) == 0:
        return 0.0
    if norme(sub(p, r)) == 0:
        return 180.0
    sigma = -signe(dot(cross(u, v), s))
    c = dot(u, v) / (norme(sub(r, q)) * norme(sub(p, q)))
    return sigma * math.degrees(math.acos(max(-1.0, min(1.0, c))))


def calcul_verin(elements, j, d):
    """The jack's two values: cylinder j and rod j + 1, for a driving
    value d of the axis named by the cylinder's Equivalence_Axe."""
    ej = elements[j]
    ee = elements[ej['equivalence']]
    vj, ve = ej['V'], ee['V']

    def projete(x, v):
        return sub(x, mul(v, dot(v, x)))
    c = projete(ee['O'], ve)
    a = sub(projete(ej['O'], vj), c)
    b = sub(projete(add(ee['O'], elements[j + 1]['O']), vj), c)
    m = angle_segments_signe(b, a, (0, 0, 0), ve)
    b2 = applique(rotation(ve, d), b)
    t = angle_segments_signe(b2, a, (0, 0, 0), ve)
    return t - m, t - m - d


def parcours_dessin(robot, valeurs):
    """Walks the robot as the scene rendering draws it; valeurs holds the
    value of every element.  Returns {index: matrix of the element as
    drawn} and fills in the computed, associated and jack values."""
    el = robot['elements']
    v = list(valeurs)
    places = {}
    m = identite()

    def dessine(i, m):
        e = el[i]
        t = e['type']
        if t in (0, 1, 2, 3, 4, 5):
            m2 = produit(m, translation(e['O']))
            if t in (1, 4, 5):
                m2 = produit(m2, rotation(e['V'], v[i]))
            elif t in (2, 3):
                m2 = produit(m2, translation(mul(e['V'], v[i])))
            places[i] = m2
            if t == 3:
                return produit(m, translation(e['O']))
            if t == 4:
                return m
            return m2
        return m

    for i in range(robot['principaux'] + 1):
        e = el[i]
        if e['type'] == 5:
            v[i] = sum(signe(c) * v[abs(c)] for c in e['calcul'])
        m = dessine(i, m)
        if e['associe']:
            a = e['associe']
            if el[a]['equivalence']:
                v[a] = v[el[a]['equivalence']]
            dessine(a, m)
        if e['verin']:
            j = e['verin']
            if el[j]['equivalence']:
                v[j], v[j + 1] = calcul_verin(el, j, v[el[j]['equivalence']])
            dessine(j, m)
    return places, v


def valeurs_base(robot):
    return [e['base'] for e in robot['elements']]

# ---------------------------------------------------------------- views
# The main view: eye at (20, 0, 0) looking at the origin, z up, 10 degree
# vertical field, 5490 x 3555 twips (366 x 237 pixels).  The base view is
# fitted so that the robot in its base pose spans two thirds of it.

LARGEUR, HAUTEUR = 366, 237


def projection(points, vue, zoom, pos_x, pos_y):
    xm, ym, zm = vue
    m = produit(rotation((0, 1, 0), xm), rotation((1, 0, 0), ym))
    m = produit(m, rotation((0, 0, 1), zm))
    m = produit(m, translation((pos_y, pos_y, pos_x)))
    f = 1 / math.tan(math.radians(5))
    aspect = LARGEUR / HAUTEUR
    sortie = []
    for p in points:
        x, y, z = mul(applique(m, p), zoom)
        # gluLookAt: eye x = world y, eye y = world z, depth = x - 20
        profondeur = 20 - x
        sortie.append((f / aspect * y / profondeur, f * z / profondeur))
    return sortie


def points_dessines(robot, valeurs, maillages):
    places, _ = parcours_dessin(robot, valeurs)
    pts = []
    for i, m in places.items():
        for t in maillages[i].triangles:
            pts.extend(applique(m, p) for p in t)
    return pts


def ajuste_vue(points, vue, part=2.0 / 3.0):
    zoom, pos_x, pos_y = 0.001, 0.0, 0.0
    for _ in range(30):
        ndc = projection(points, vue, zoom, pos_x, pos_y)
        xs, ys = [p[0] for p in ndc], [p[1] for p in ndc]
        etendue = max(max(xs) - min(xs), max(ys) - min(ys))
        centre = ((max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2)
        # how the centre moves per unit of pan, measured
        jac = []
        for dx, dy in ((1.0, 0.0), (0.0, 1.0)):
            n2 = projection(points[::7], vue, zoom, pos_x + dx, pos_y + dy)
            n1 = projection(points[::7], vue, zoom, pos_x, pos_y)
            jac.append((sum(b[0] - a[0] for a, b in zip(n1, n2)) / len(n1),
                        sum(b[1] - a[1] for a, b in zip(n1, n2)) / len(n1)))
        (a, c), (b, d) = jac
        det = a * d - b * c
        if abs(det) > 1e-12:
            pos_x -= (d * centre[0] - b * centre[1]) / det
            pos_y -= (-c * centre[0] + a * centre[1]) / det
        zoom *= (2 * part) / etendue
    return zoom, pos_x, pos_y

# ---------------------------------------------------------------- writing


# Each axis's speed (degrees or mm per second) and acceleration (per second
# squared), as arms of their size move: a 10 kg six-axis arm, a larger one on
# its track, a 100 kg palletiser (its computed axis 4 has no motor of its
# own) and a light SCARA.
LIMITES_AXES = {
    'Bras6.dat': {1: (200, 800), 2: (200, 800), 3: (220, 900),
                  4: (410, 1700), 5: (410, 1700), 6: (610, 2500)},
    'BrasRail7.dat': {1: (1500, 3000), 2: (180, 700), 3: (180, 700),
                      4: (200, 800), 5: (380, 1500), 6: (380, 1500),
                      7: (560, 2200)},
    'Palettiseur.dat': {1: (120, 400), 2: (120, 400), 3: (120, 400),
                        5: (300, 1000), 6: (400, 1200)},
    'Scara4.dat': {1: (420, 2500), 2: (720, 4000), 3: (1100, 6000),
                   4: (2500, 12000)},
}

# The pairs of elements in contact by design, left out of the collision
# control ([Collision] Ignorer).
IGNORER = {
    'BrasRail7.dat': '0-2',
    'Palettiseur.dat': '2-7,7-8,8-9',
    'Scara4.dat': '5-7,5-8',
}


def texte_nombre(x):
    if isinstance(x, int) or float(x).is_integer():
        return str(int(x))
    return nombre(x, 6)


def texte_dat(robot, vue_base, vue_aux):
    el = robot['elements']
    lignes = ['[Robot]',
              'Nom=' + robot['nom'],
              'Type=%d' % robot['type'],
              'Element=%d' % (len(el) - 1),
              'NB_axe=%d' % robot['nb_axe'],
              'Element_Principaux=%d' % robot['principaux'],
              'PositionLineaire=%d' % robot['lineaire'],
              'SynchroAxe=%d' % robot['synchro'],
              'Pince=%d' % robot['pince'],
              'Matrice=%d' % robot['matrice']]
    for k, c in zip('XYZ', robot['piece']):
        lignes.append('Position_Piece_%s=%s' % (k, texte_nombre(c)))
    lignes.append('Couleur_Piece=%d' % robot['couleur_piece'])
    gx, gy, pas = robot['grille']
    lignes += ['GrilleX=%d' % gx, 'GrilleY=%d' % gy, 'PasGrille=%d' % pas]
    for suffixe, (angles, zoom, px, py) in (('base', vue_base),
                                           ('Auxiliaire', vue_aux)):
        for k, a in zip(('Xm', 'Ym', 'Zm'), angles):
            lignes.append('%s_%s=%s' % (k, suffixe, texte_nombre(a)))
        lignes.append('Zoom_%s=%s' % (suffixe, '%.3g' % zoom))
        lignes.append('PosX_%s=%d' % (suffixe, round(px)))
        lignes.append('PosY_%s=%d' % (suffixe, round(py)))
    limites = LIMITES_AXES.get(robot['fichier'], {})
    for i, e in enumerate(el):
        lignes += ['', '[Element%d]' % i,
                   'Nom=' + e['nom'],
                   'Fichier=' + e['fichier'],
                   'Couleur=%d' % rgb(*e['couleur']),
                   'Mini_axe=%d' % e['mini'],
                   'Maxi_axe=%d' % e['maxi'],
                   'Valeur_Base=%s' % texte_nombre(e['base']),
                   'StepAffichage=%d' % e['pas'],
                   'Type_axe=%d' % e['type']]
        if e['type'] == 5:
            lignes.append('CalculAxe=' + ','.join(str(c) for c in e['calcul']))
        if i in limites:
            lignes += ['Vitesse_axe=%d' % limites[i][0],
                       'Acceleration_axe=%d' % limites[i][1]]
        lignes += ['Element_Associe=%d' % e['associe'],
                   'Equivalence_Axe=%d' % e['equivalence'],
                   'Connexion_Verin=%d' % e['verin']]
        for k, c in zip('XYZ', e['O']):
            lignes.append('Origine_%s=%s' % (k, texte_nombre(c)))
        for k, c in zip('XYZ', e['V']):
            lignes.append('Vecteur_%s=%s' % (k, texte_nombre(c)))
    if robot['matrice']:
        lignes += ['', '[Matrice]']
        for cle in ('Pt', 'Vx', 'Vy', 'VZ'):
            lignes.append(cle + '=' + ','.join(texte_nombre(c)
                                               for c in robot['repere'][cle]))
    if robot['fichier'] in IGNORER:
        lignes += ['', '[Collision]', 'Ignorer=' + IGNORER[robot['fichier']]]
    return '\r\n'.join(lignes) + '\r\n'


def texte_ini():
    lignes = ['[TARVEL]', 'NB_robot=%d' % len(ROBOTS), 'Robot_Act=1']
    for i, r in enumerate(ROBOTS, 1):
        lignes += ['', '[Robot%d]' % i, 'Nom=' + r['nom'],
                   'Fichier=' + r['fichier']]
    return '\r\n'.join(lignes) + '\r\n'


def maillages_robot(robot):
    """Each element's mesh in its own frame."""
    places, _ = parcours_dessin(robot, [0.0] * len(robot['elements']))
    sortie = []
    for i, e in enumerate(robot['elements']):
        origine = applique(places[i], (0, 0, 0))
        sortie.append(e['forme']().deplace(mul(origine, -1)))
    return sortie


def ecrire(chemin, texte):
    with open(chemin, 'w', encoding='ascii', newline='') as f:
        f.write(texte)


def generer(dossier):
    robot_def = os.path.join(dossier, 'Robot_def')
    pieces = os.path.join(dossier, 'Pieces')
    programmes = os.path.join(dossier, 'Programmes')
    for d in (dossier, robot_def, pieces, programmes):
        os.makedirs(d, exist_ok=True)
    for robot in ROBOTS:
        maillages = maillages_robot(robot)
        for e, m in zip(robot['elements'], maillages):
            nom = os.path.splitext(e['fichier'])[0]
            ecrire(os.path.join(robot_def, e['fichier']), texte_stl(nom, m))
        points = points_dessines(robot, valeurs_base(robot), maillages)
        vues = []
        for angles in (robot['vue'], robot['vue_aux']):
            vues.append((angles,) + ajuste_vue(points, angles))
        ecrire(os.path.join(robot_def, robot['fichier']),
               texte_dat(robot, *vues))
    for fichier, nom, forme in PIECES:
        ecrire(os.path.join(pieces, fichier), texte_stl(nom, forme()))
    for fichier, lignes in PROGRAMMES.items():
        ecrire(os.path.join(programmes, fichier), '\r\n'.join(lignes) + '\r\n')
    ecrire(os.path.join(dossier, 'Tarvel.ini'), texte_ini())


# Sample programs, one per robot: together and each on its own they use
# every instruction.  Cartesian points are within reach and every axis
# value within its limits (verifier_geometrie.py plays them).

PROGRAMMES = {
    'Bras6_demo.v+': [
        "' Tarvel - demonstration du bras six axes",
        "' Les points cartesiens designent la pointe du stylet :",
        "' la matrice de l'outil (Pt = -100, 0, 0) la place 100 mm devant la bride.",
        "MOVEJ(0,0,0,0,0,0)",
        "MOVEJ(20,30,20,0,-50,0)",
        "' Trace d'un carre sur un panneau vertical, stylet horizontal",
        "MOVEA(620,-150,550,0,0,0)",
        "MOVESA(620,150,550,0,0,0)",
        "MOVESA(620,150,350,0,0,0)",
        "MOVESA(620,-150,350,0,0,0)",
        "MOVESA(620,-150,550,0,0,0)",
        "' Le stylet tourne sur lui-meme au centre du carre",
        "MOVESA(620,0,450,60,0,0)",
        "PAUSE",
        "' Approche donnee par un vecteur de direction",
        "MOVEV(550,-250,600,1,-0.5,-0.3)",
        "MOVESV(550,-250,500,1,-0.5,0)",
        "MOVESJ(-30,20,10,0,60,0)",
        "MOVEJ(0,0,0,0,0,0)",
        "END",
    ],
    'Scara4_demo.v+': [
        "' Tarvel - prise et depose d'une piece avec le Scara",
        "' Charger d'abord la piece Pieces/Bloc_40x30x60.stl (menu Fichier).",
        "MOVEJ(-30,90,-40,0)",
        "' Au-dessus de la piece, puis descente",
        "MOVEA(380,-180,100,0,0,0)",
        "MOVESA(380,-180,0,0,0,0)",
        "' Pause : fermer la pince et prendre la piece, puis continuer",
        "PAUSE",
        "MOVESA(380,-180,120,0,0,0)",
        "MOVEA(320,240,120,0,0,45)",
        "MOVESV(320,240,0,0,0,0)",
        "' Pause : ouvrir la pince et poser la piece, puis continuer",
        "PAUSE",
        "MOVEV(320,240,140,0,0,0)",
        "MOVESJ(0,45,-60,0)",
        "MOVEJ(-30,90,-40,0)",
        "END",
    ],
    'Palettiseur_demo.v+': [
        "' Tarvel - palettisation : prise de la piece, depose sur la palette",
        "' L'axe 4 suit -(axe 2 + axe 3) : le plateau reste horizontal.",
        "MOVEJ(0,0,0,0,0,0)",
        "MOVEA(1400,0,400,0,0,0)",
        "MOVESA(1400,0,60,0,0,0)",
        "PAUSE",
        "MOVESA(1400,0,1000,0,0,0)",
        "MOVEA(300,1500,1000,0,0,90)",
        "MOVESV(300,1500,400,0,0,0)",
        "PAUSE",
        "MOVEV(300,1500,1100,0,0,0)",
        "MOVESJ(-45,20,-10,-10,0,0)",
        "MOVEJ(0,0,0,0,0,0)",
        "END",
    ],
    'BrasRail7_demo.v+': [
        "' Tarvel - bras sur rail",
        "' L'axe 1 deplace le chariot ; les points cartesiens sont pris",
        "' dans l'atelier et le bras les atteint depuis la ou est le chariot.",
        "MOVEJ(600,0,0,0,0,0,0)",
        "' Ebavurage d'un cadre vertical, broche horizontale",
        "MOVEA(1150,450,700,0,0,0)",
        "MOVESA(1150,750,700,0,0,0)",
        "MOVESA(1150,750,900,0,0,0)",
        "MOVESV(1150,450,900,1,0,0)",
        "PAUSE",
        "' Le chariot avance d'un metre",
        "MOVEJ(1600,0,10,10,0,-20,0)",
        "MOVEA(1100,1500,600,0,20,0)",
        "MOVESA(1100,1800,600,0,20,0)",
        "MOVEV(1000,1900,800,1,1,0)",
        "MOVESJ(1600,-30,20,10,0,40,0)",
        "MOVEJ(600,0,0,0,0,0,0)",
        "END",
    ],
}

if __name__ == '__main__':
    ici = os.path.dirname(os.path.abspath(__file__))
    generer(sys.argv[1] if len(sys.argv) > 1 else
            os.path.join(ici, '..', '..', 'data'))
