#!/usr/bin/env python3
"""Writes the two URDF test robots under data/urdf/ and checks them.

- bras_deporte/: a package folder (urdf/bras_deporte.urdf, meshes/*.stl,
  package.xml): a six-axis arm with shoulder and wrist offsets, a parallel
  gripper on a mimic joint and a tool point; meshes referenced as
  package://bras_deporte/meshes/..., binary STL in metres and ASCII STL in
  millimetres (mesh scale 0.001).
- scara/: scara.urdf and meshes/ beside it, referenced by relative paths:
  a four-axis SCARA with Wavefront OBJ meshes and one COLLADA mesh.

Usage: python3 tools/meshgen/generer_urdf.py [data folder]
       python3 tools/meshgen/generer_urdf.py --verifier [data folder]
The first writes then checks; the second only checks. Exit status 0 when
every check holds.

As in generer_robots.py, every shape is modelled in world coordinates
(millimetres) with every joint at 0, then moved into its mesh's frame: the
link frame, then the visual <origin>, then the mesh scale or the COLLADA
unit. The check reads the files back as a URDF reader would and puts every
mesh back in the world through the written origins, so a wrong rpy, origin,
scale or unit shows as a displaced vertex. Standard library only.
"""

import math
import os
import struct
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generer_robots import (  # noqa: E402
    Maillage, boite_arrondie, cross, cyl, maillon, nombre, norme, sphere,
    sub, texte_stl, union, unitaire)

# ---------------------------------------------------------------- rotations
# Link frames turn by quarter turns only: their matrices are exact integers,
# so every joint axis at the zero pose lies along a world axis.


def quart(axe, n):
    c, s = ((1, 0), (0, 1), (-1, 0), (0, -1))[n % 4]
    if axe == 'x':
        return ((1, 0, 0), (0, c, -s), (0, s, c))
    if axe == 'y':
        return ((c, 0, s), (0, 1, 0), (-s, 0, c))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))


def produit(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3))
                       for j in range(3)) for i in range(3))


def transposee(a):
    return tuple(tuple(a[j][i] for j in range(3)) for i in range(3))


def tourne(m, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2]
                 for i in range(3))


def tours(*liste):
    """Product of quarter turns, e.g. tours(('y', 1), ('z', 1))."""
    m = quart('z', 0)
    for axe, n in liste:
        m = produit(m, quart(axe, n))
    return m


def rpy_exact(m):
    """Roll, pitch, yaw of an integer rotation: m = Rz(yaw) Ry(pitch)
    Rx(roll), each a multiple of pi/2."""
    if m[2][0] == 0:
        return (math.atan2(m[2][1], m[2][2]), 0.0,
                math.atan2(m[1][0], m[0][0]))
    return 0.0, -m[2][0] * math.pi / 2, math.atan2(-m[0][1], m[1][1])


def matrice_rpy(r, p, y):
    cr, sr = math.cos(r), math.sin(r)
    cp, sp = math.cos(p), math.sin(p)
    cy, sy = math.cos(y), math.sin(y)
    return ((cy * cp, cy * sp * sr - sy * cr, cy * sp * cr + sy * sr),
            (sy * cp, sy * sp * sr + cy * cr, sy * sp * cr - cy * sr),
            (-sp, cp * sr, cp * cr))

# ---------------------------------------------------------------- robots
# A link: its name, the material of its visual, its shapes in world
# millimetres at the zero pose, its mesh file and format, the quarter turns
# of its visual <origin>, and where the mesh goes: 'visuel' (visual and a
# collision copy), 'visuel seul' or 'collision' (collision only).
# A joint: name, type, parent, child, the child frame's point (world mm) and
# rotation (world) at the zero pose, the axis in the world, the limits
# (radians or metres) and the mimicked joint with its multiplier.


def lien(nom, materiau=None, forme=None, fichier=None, format=None,
         tours_visuel=(), role='visuel'):
    return dict(nom=nom, materiau=materiau, forme=forme, fichier=fichier,
                format=format, tours=tours(*tours_visuel), role=role)


def articulation(nom, type_, parent, enfant, point, rotation, axe=None,
                 limites=None, mimic=None):
    return dict(nom=nom, type=type_, parent=parent, enfant=enfant,
                point=point, R=rotation, axe=axe, limites=limites,
                mimic=mimic)


# Formats: 'stl' binary in metres, 'stl_mm' ASCII in millimetres (mesh
# scale 0.001), 'obj' in metres, 'obj_mm' in millimetres (mesh scale
# 0.001), 'dae' in millimetres declared by <unit meter="0.001"/>.
EN_MM = {'stl_mm', 'obj_mm', 'dae'}
ECHELLE_URDF = {'stl_mm': 0.001, 'obj_mm': 0.001}

# Bras deporte.  Base axis on world z; shoulder axis (y) 150 ahead of it
# and 550 up, the upper arm 100 to its side; elbow 600 above the shoulder;
# forearm roll axis (x) 120 above the elbow and 180 to the side; wrist
# pitch axis (y) 530 along the forearm and 45 below the roll axis (so the
# three wrist axes do not meet); flange 90 beyond the pitch axis; the
# gripper's fingers open along world y, the tool point 125 beyond the
# flange.

ANTHRACITE = (0.20, 0.21, 0.24, 1.0)
ORANGE = (0.93, 0.42, 0.10, 1.0)
GRIS_CLAIR = (0.84, 0.85, 0.87, 1.0)
ALUMINIUM = (0.70, 0.72, 0.75, 1.0)
NOIR = (0.09, 0.09, 0.10, 1.0)
CAOUTCHOUC = (0.16, 0.30, 0.42, 1.0)
BLANC = (0.94, 0.94, 0.91, 1.0)
BLEU = (0.12, 0.36, 0.72, 1.0)
CHROME = (0.80, 0.82, 0.86, 1.0)

Y_BRAS = 100      # mid-plane of the upper arm
Y_AVANT = 180     # forearm roll axis, wrist and gripper


def bd_socle():
    return union(
        boite_arrondie('z', -190, 190, -190, 190, 0, 25, 40),
        cyl('z', (0, 0), 130, 25, 330, 32),
        cyl('z', (0, 0), 145, 330, 350, 32),
        boite_arrondie('z', -215, -185, -50, 50, 25, 110, 8))


def bd_epaule():
    return union(
        cyl('z', (0, 0), 135, 350, 430, 32),
        maillon('y', (0, 420), 115, (150, 550), 92, -60, 40, 24),
        cyl('y', (150, 550), 95, 40, 60, 28))


def bd_bras():
    return union(
        maillon('y', (150, 550), 80, (150, 1150), 62, 65, 135, 24),
        cyl('y', (150, 550), 85, 60, 140, 28),
        cyl('y', (150, 1150), 70, 60, 140, 24))


def bd_avant_bras():
    return union(
        cyl('y', (150, 1150), 68, 140, 220, 24),
        maillon('y', (150, 1150), 64, (260, 1270), 58, 145, 215, 24),
        cyl('x', (Y_AVANT, 1270), 55, 230, 320, 24))


def bd_poignet1():
    return union(
        cyl('x', (Y_AVANT, 1270), 50, 320, 780, 24, r1=44),
        boite_arrondie('y', 760, 900, 1170, 1320, 222, 240, 30),
        cyl('y', (850, 1225), 30, 240, 252, 24))


def bd_poignet2():
    return union(
        cyl('y', (850, 1225), 44, 130, 222, 24),
        cyl('x', (Y_AVANT, 1225), 36, 850, 940, 24))


def bd_bride():
    return cyl('x', (Y_AVANT, 1225), 42, 940, 955, 28)


def bd_main():
    return union(
        boite_arrondie('x', Y_AVANT - 60, Y_AVANT + 60, 1195, 1255, 955,
                       1015, 8),
        boite_arrondie('z', 965, 1015, Y_AVANT - 62, Y_AVANT + 62, 1205,
                       1245, 4))


def bd_doigt(signe):
    def y(a, b):
        return (min(Y_AVANT + signe * a, Y_AVANT + signe * b),
                max(Y_AVANT + signe * a, Y_AVANT + signe * b))
    return union(
        boite_arrondie('x', *y(2, 14), 1211, 1239, 1000, 1095, 3),
        boite_arrondie('x', *y(2, 5), 1215, 1235, 1060, 1092, 1, 2))


# Link frames (world rotations at the zero pose); the axes follow from them.
R_BRAS = tours(('x', 1))
R_AVANT = tours(('x', 1), ('z', 1))
R_POIGNET1 = tours(('y', 1))
R_POIGNET2 = tours(('y', 1), ('z', 3))
R_BRIDE = tours(('y', 1))
R_MAIN = tours(('y', 1), ('z', 1))
R_DROIT = tours(('y', 1), ('z', 1), ('z', 2))

BRAS_DEPORTE = dict(
    nom='bras_deporte', paquet='bras_deporte',
    urdf=os.path.join('bras_deporte', 'urdf', 'bras_deporte.urdf'),
    meshes=os.path.join('bras_deporte', 'meshes'),
    reference='package://bras_deporte/meshes/',
    materiaux=[('anthracite', ANTHRACITE), ('orange', ORANGE),
               ('gris_clair', GRIS_CLAIR), ('aluminium', ALUMINIUM),
               ('noir', NOIR)],
    liens=[
        lien('socle', 'anthracite', bd_socle, 'socle.stl', 'stl'),
        lien('epaule', 'orange', bd_epaule, 'epaule.stl', 'stl',
             (('z', 1),)),
        lien('bras', 'gris_clair', bd_bras, 'bras.stl', 'stl',
             (('x', 1),)),
        lien('avant_bras', 'orange', bd_avant_bras, 'avant_bras.stl', 'stl'),
        lien('poignet1', 'gris_clair', bd_poignet1, 'poignet1.stl', 'stl',
             (('y', 3),)),
        lien('poignet2', 'orange', bd_poignet2, 'poignet2.stl', 'stl_mm',
             (('z', 2),)),
        lien('bride', 'aluminium', bd_bride, 'bride.stl', 'stl_mm',
             role='visuel seul'),
        lien('main', 'noir', bd_main, 'main.stl', 'stl_mm', (('x', 3),)),
        lien('doigt_gauche', 'caoutchouc', lambda: bd_doigt(1),
             'doigt_gauche.stl', 'stl_mm', role='visuel seul'),
        lien('doigt_droit', 'caoutchouc', lambda: bd_doigt(-1),
             'doigt_droit.stl', 'stl', role='visuel seul'),
        lien('outil'),
    ],
    articulations=[
        articulation('axe1', 'revolute', 'socle', 'epaule', (0, 0, 350),
                     tours(), (0, 0, 1), (-2.9671, 2.9671)),
        articulation('axe2', 'revolute', 'epaule', 'bras',
                     (150, Y_BRAS, 550), R_BRAS, (0, 1, 0),
                     (-1.9199, 2.4435)),
        articulation('axe3', 'revolute', 'bras', 'avant_bras',
                     (150, Y_BRAS, 1150), R_AVANT, (0, 1, 0),
                     (-2.5307, 1.4835)),
        articulation('axe4', 'revolute', 'avant_bras', 'poignet1',
                     (320, Y_AVANT, 1270), R_POIGNET1, (1, 0, 0),
                     (-3.3161, 3.3161)),
        articulation('axe5', 'revolute', 'poignet1', 'poignet2',
                     (850, Y_AVANT, 1225), R_POIGNET2, (0, 1, 0),
                     (-2.0944, 2.0944)),
        articulation('axe6', 'continuous', 'poignet2', 'bride',
                     (940, Y_AVANT, 1225), R_BRIDE, (1, 0, 0)),
        articulation('fixe_main', 'fixed', 'bride', 'main',
                     (955, Y_AVANT, 1225), R_MAIN),
        articulation('doigt_gauche', 'prismatic', 'main', 'doigt_gauche',
                     (1000, Y_AVANT + 8, 1225), R_MAIN, (0, 1, 0),
                     (0.0, 0.04)),
        articulation('doigt_droit', 'prismatic', 'main', 'doigt_droit',
                     (1000, Y_AVANT - 8, 1225), R_DROIT, (0, -1, 0),
                     (0.0, 0.04), ('doigt_gauche', 1)),
        articulation('fixe_outil', 'fixed', 'main', 'outil',
                     (1080, Y_AVANT, 1225), R_MAIN),
    ])

# Scara.  Base axis on world z; first arm 350, second 300; the quill slides
# down from the second arm's housing (0 to 150 mm); the tool roll turns
# about the quill; a flange and a suction cup whose lip is the tool point,
# its z axis pointing down.


def sc_socle():
    return union(
        boite_arrondie('z', -160, 200, -150, 150, 0, 25, 24),
        boite_arrondie('z', -120, 120, -110, 110, 25, 330, 30),
        cyl('z', (0, 0), 100, 330, 400, 32))


def sc_bras1():
    return union(
        maillon('z', (0, 0), 110, (350, 0), 85, 400, 460, 24),
        cyl('z', (350, 0), 65, 460, 470, 24))


def sc_bras2():
    return union(
        maillon('z', (350, 0), 85, (650, 0), 70, 470, 520, 24),
        boite_arrondie('z', 580, 720, -65, 65, 520, 610, 25),
        cyl('z', (350, 0), 70, 520, 540, 24))


def sc_fourreau():
    return union(cyl('z', (650, 0), 16, 280, 650, 20),
                 cyl('z', (650, 0), 24, 650, 670, 20))


def sc_rotation():
    return union(cyl('z', (650, 0), 34, 266, 280, 24),
                 cyl('z', (650, 0), 20, 280, 290, 20))


def sc_bride():
    return cyl('z', (650, 0), 40, 256, 266, 28)


def sc_outil():
    return union(cyl('z', (650, 0), 12, 200, 256, 16),
                 cyl('z', (650, 0), 12, 200, 182, 20, r1=28),
                 cyl('z', (650, 0), 28, 182, 170, 20),
                 sphere((650, 0, 170), 4, 4, 8))


R_FOURREAU = tours(('x', 2))
R_ROTATION = tours(('x', 2), ('z', 1))

SCARA = dict(
    nom='scara', paquet=None,
    urdf=os.path.join('scara', 'scara.urdf'),
    meshes=os.path.join('scara', 'meshes'),
    reference='meshes/',
    materiaux=[('blanc', BLANC), ('bleu', BLEU), ('chrome', CHROME),
               ('anthracite', ANTHRACITE)],
    liens=[
        lien('socle', 'bleu', sc_socle, 'socle.obj', 'obj'),
        lien('bras1', 'blanc', sc_bras1, 'bras1.obj', 'obj_mm',
             (('z', 1),)),
        lien('bras2', 'blanc', sc_bras2, 'bras2.dae', 'dae'),
        lien('fourreau', None, sc_fourreau, 'fourreau.obj', 'obj',
             role='collision'),
        lien('rotation', 'bleu', sc_rotation, 'rotation.obj', 'obj',
             (('y', 2),)),
        lien('bride', 'chrome', sc_bride, 'bride.obj', 'obj',
             role='visuel seul'),
        lien('outil', 'anthracite', sc_outil, 'outil.obj', 'obj_mm',
             role='visuel seul'),
    ],
    articulations=[
        articulation('axe1', 'revolute', 'socle', 'bras1', (0, 0, 400),
                     tours(), (0, 0, 1), (-2.5307, 2.5307)),
        articulation('axe2', 'revolute', 'bras1', 'bras2', (350, 0, 470),
                     tours(('z', 1)), (0, 0, 1), (-2.4435, 2.4435)),
        articulation('axe3', 'prismatic', 'bras2', 'fourreau',
                     (650, 0, 610), R_FOURREAU, (0, 0, -1), (0.0, 0.15)),
        articulation('axe4', 'revolute', 'fourreau', 'rotation',
                     (650, 0, 280), R_ROTATION, (0, 0, -1),
                     (-6.2832, 6.2832)),
        articulation('fixe_bride', 'fixed', 'rotation', 'bride',
                     (650, 0, 266), R_ROTATION),
        articulation('fixe_outil', 'fixed', 'bride', 'outil',
                     (650, 0, 170), R_FOURREAU),
    ])

ROBOTS = [BRAS_DEPORTE, SCARA]

# ---------------------------------------------------------------- frames


def reperes_monde(robot):
    """Each link's frame in the world at the zero pose: (point mm, R)."""
    reperes = {robot['liens'][0]['nom']: ((0, 0, 0), tours())}
    for a in robot['articulations']:
        reperes[a['enfant']] = (a['point'], a['R'])
    return reperes


def vers_repere(repere, p):
    o, r = repere
    return tourne(transposee(r), sub(p, o))


def origine_visuel(lien_, reperes):
    """The visual <origin> in the link frame (mm, R): the middle of the
    mesh's box, turned by the link's quarter turns."""
    points = [vers_repere(reperes[lien_['nom']], p)
              for t in lien_['forme']().triangles for p in t]
    centre = tuple(round((min(p[i] for p in points) +
                          max(p[i] for p in points)) / 2) for i in range(3))
    return centre, lien_['tours']


def triangles_fichier(lien_, reperes, visuel):
    """The link's triangles in its mesh file's coordinates and unit."""
    centre, r = visuel
    unite = 1.0 if lien_['format'] in EN_MM else 0.001
    sortie = []
    for t in lien_['forme']().triangles:
        sortie.append(tuple(
            tuple(x * unite for x in tourne(transposee(r), sub(
                vers_repere(reperes[lien_['nom']], p), centre)))
            for p in t))
    return sortie

# ---------------------------------------------------------------- writers


def normale(t):
    n = cross(sub(t[1], t[0]), sub(t[2], t[0]))
    return unitaire(n) if norme(n) > 0 else (0.0, 0.0, 0.0)


def stl_binaire(nom, triangles):
    # The header must not begin with "solid": readers take that as ASCII.
    entete = ('Tarvel ' + nom + ' binaire, metres').encode('ascii')
    sortie = [entete.ljust(80, b' '), struct.pack('<I', len(triangles))]
    for t in triangles:
        sortie.append(struct.pack('<12fH', *normale(t), *t[0], *t[1], *t[2],
                                  0))
    return b''.join(sortie)


def indexes(triangles, decimales):
    """Shared vertices (by their written text) and faces as indices."""
    sommets, index, faces = [], {}, []
    for t in triangles:
        face = []
        for p in t:
            texte = ' '.join(nombre(x, decimales) for x in p)
            if texte not in index:
                index[texte] = len(sommets)
                sommets.append(texte)
            face.append(index[texte])
        faces.append(face)
    return sommets, faces


def texte_obj(nom, triangles, en_mm):
    sommets, faces = indexes(triangles, 4 if en_mm else 7)
    lignes = ['# Tarvel - ' + nom + (' (millimetres)' if en_mm else
                                     ' (metres)'),
              'o ' + nom]
    lignes += ['v ' + s for s in sommets]
    lignes += ['f %d %d %d' % tuple(i + 1 for i in f) for f in faces]
    return '\n'.join(lignes) + '\n'


def texte_dae(nom, triangles, couleur):
    sommets, faces = indexes(triangles, 4)
    positions = ' '.join(sommets)
    p = ' '.join(str(i) for f in faces for i in f)
    rgba = ' '.join(nombre(x, 3) for x in couleur)
    return '\n'.join([
        '<?xml version="1.0" encoding="utf-8"?>',
        '<COLLADA xmlns="http://www.collada.org/2005/11/COLLADASchema"'
        ' version="1.4.1">',
        '  <asset>',
        '    <contributor><authoring_tool>Tarvel generer_urdf.py'
        '</authoring_tool></contributor>',
        '    <created>2024-01-01T00:00:00</created>',
        '    <modified>2024-01-01T00:00:00</modified>',
        '    <unit name="millimeter" meter="0.001"/>',
        '    <up_axis>Z_UP</up_axis>',
        '  </asset>',
        '  <library_effects>',
        '    <effect id="%s-effet">' % nom,
        '      <profile_COMMON><technique sid="commun"><phong>',
        '        <diffuse><color>%s</color></diffuse>' % rgba,
        '      </phong></technique></profile_COMMON>',
        '    </effect>',
        '  </library_effects>',
        '  <library_materials>',
        '    <material id="%s-materiau" name="%s">' % (nom, nom),
        '      <instance_effect url="#%s-effet"/>' % nom,
        '    </material>',
        '  </library_materials>',
        '  <library_geometries>',
        '    <geometry id="%s-maillage" name="%s">' % (nom, nom),
        '      <mesh>',
        '        <source id="%s-positions">' % nom,
        '          <float_array id="%s-positions-tableau" count="%d">%s'
        '</float_array>' % (nom, 3 * len(sommets), positions),
        '          <technique_common>',
        '            <accessor source="#%s-positions-tableau" count="%d"'
        ' stride="3">' % (nom, len(sommets)),
        '              <param name="X" type="float"/>',
        '              <param name="Y" type="float"/>',
        '              <param name="Z" type="float"/>',
        '            </accessor>',
        '          </technique_common>',
        '        </source>',
        '        <vertices id="%s-sommets">' % nom,
        '          <input semantic="POSITION" source="#%s-positions"/>'
        % nom,
        '        </vertices>',
        '        <triangles material="materiau" count="%d">' % len(faces),
        '          <input semantic="VERTEX" source="#%s-sommets"'
        ' offset="0"/>' % nom,
        '          <p>%s</p>' % p,
        '        </triangles>',
        '      </mesh>',
        '    </geometry>',
        '  </library_geometries>',
        '  <library_visual_scenes>',
        '    <visual_scene id="scene" name="scene">',
        '      <node id="%s" name="%s" type="NODE">' % (nom, nom),
        '        <instance_geometry url="#%s-maillage">' % nom,
        '          <bind_material><technique_common>',
        '            <instance_material symbol="materiau"'
        ' target="#%s-materiau"/>' % nom,
        '          </technique_common></bind_material>',
        '        </instance_geometry>',
        '      </node>',
        '    </visual_scene>',
        '  </library_visual_scenes>',
        '  <scene><instance_visual_scene url="#scene"/></scene>',
        '</COLLADA>']) + '\n'


def contenu_maillage(lien_, triangles, couleur):
    nom, fmt = lien_['nom'], lien_['format']
    if fmt == 'stl':
        return stl_binaire(nom, triangles)
    if fmt == 'stl_mm':
        return texte_stl(nom, Maillage(triangles)).encode('ascii')
    if fmt == 'dae':
        return texte_dae(nom, triangles, couleur).encode('ascii')
    return texte_obj(nom, triangles, fmt == 'obj_mm').encode('ascii')

# ---------------------------------------------------------------- URDF text


def m(x):
    """Millimetres as metres in the text."""
    return nombre(x / 1000.0, 6)


def angle(x):
    return '0' if x == 0 else repr(x)


def texte_origine(point_mm, r):
    return '<origin xyz="%s" rpy="%s"/>' % (
        ' '.join(m(x) for x in point_mm),
        ' '.join(angle(a) for a in rpy_exact(r)))


def texte_rgba(c):
    return ' '.join(nombre(x, 3) for x in c)


def lignes_geometrie(balise, robot, lien_, visuel, materiau):
    fichier = robot['reference'] + lien_['fichier']
    echelle = ECHELLE_URDF.get(lien_['format'])
    attribut = '' if echelle is None else ' scale="%s"' % ' '.join(
        [nombre(echelle, 6)] * 3)
    lignes = ['    <%s>' % balise,
              '      ' + texte_origine(*visuel),
              '      <geometry>',
              '        <mesh filename="%s"%s/>' % (fichier, attribut),
              '      </geometry>']
    lignes += materiau
    lignes.append('    </%s>' % balise)
    return lignes


def lignes_materiau(robot, lien_, deja):
    nom = lien_['materiau']
    if nom in dict(robot['materiaux']) or nom in deja:
        return ['      <material name="%s"/>' % nom]
    deja.add(nom)   # defined once in the link that uses it first
    return ['      <material name="%s">' % nom,
            '        <color rgba="%s"/>' % texte_rgba(COULEURS[nom]),
            '      </material>']


def inertie(lien_, reperes, centre):
    """A plausible mass and inertia: a solid box of the link's size, in the
    link frame, about the middle of its mesh."""
    points = [vers_repere(reperes[lien_['nom']], p)
              for t in lien_['forme']().triangles for p in t]
    cote = [(max(p[i] for p in points) - min(p[i] for p in points)) / 1000
            for i in range(3)]
    masse = max(0.2, round(700 * cote[0] * cote[1] * cote[2], 2))
    i = [masse * (cote[1] ** 2 + cote[2] ** 2) / 12,
         masse * (cote[0] ** 2 + cote[2] ** 2) / 12,
         masse * (cote[0] ** 2 + cote[1] ** 2) / 12]
    return ['    <inertial>',
            '      ' + texte_origine(centre, tours()),
            '      <mass value="%s"/>' % nombre(masse, 2),
            '      <inertia ixx="%s" ixy="0" ixz="0" iyy="%s" iyz="0"'
            ' izz="%s"/>' % tuple(nombre(x, 5) for x in i),
            '    </inertial>']


def lignes_lien(robot, lien_, reperes, visuels, deja, racine):
    if lien_['forme'] is None:
        return ['  <link name="%s"/>' % lien_['nom']]
    lignes = ['  <link name="%s">' % lien_['nom']]
    visuel = visuels[lien_['nom']]
    if not racine:   # a root with a mass means nothing to a fixed base
        lignes += inertie(lien_, reperes, visuel[0])
    if lien_['role'] != 'collision':
        lignes += lignes_geometrie('visual', robot, lien_, visuel,
                                   lignes_materiau(robot, lien_, deja))
    if lien_['role'] != 'visuel seul':
        lignes += lignes_geometrie('collision', robot, lien_, visuel, [])
    lignes.append('  </link>')
    return lignes


def lignes_articulation(a, reperes):
    parent = reperes[a['parent']]
    point = vers_repere(parent, a['point'])
    relative = produit(transposee(parent[1]), a['R'])
    lignes = ['  <joint name="%s" type="%s">' % (a['nom'], a['type']),
              '    ' + texte_origine(point, relative),
              '    <parent link="%s"/>' % a['parent'],
              '    <child link="%s"/>' % a['enfant']]
    if a['axe'] is not None:
        axe = tourne(transposee(a['R']), a['axe'])
        lignes.append('    <axis xyz="%s"/>' % ' '.join(str(x) for x in axe))
    if a['type'] == 'continuous':
        lignes.append('    <limit effort="20" velocity="3.5"/>')
    elif a['limites'] is not None:
        effort, vitesse = (100, 0.1) if a['type'] == 'prismatic' else \
            (150, 2.6)
        lignes.append('    <limit lower="%s" upper="%s" effort="%d"'
                      ' velocity="%s"/>' % (nombre(a['limites'][0], 4),
                                            nombre(a['limites'][1], 4),
                                            effort, nombre(vitesse, 2)))
    if a['mimic'] is not None:
        lignes.append('    <mimic joint="%s" multiplier="%s" offset="0"/>'
                      % (a['mimic'][0], nombre(a['mimic'][1], 3)))
    lignes.append('  </joint>')
    return lignes


COULEURS = dict(caoutchouc=CAOUTCHOUC)


def texte_urdf(robot, reperes, visuels):
    lignes = ['<?xml version="1.0" encoding="utf-8"?>',
              '<!-- Tarvel test robot, written by'
              ' tools/meshgen/generer_urdf.py: edit the generator. -->',
              '<robot name="%s">' % robot['nom']]
    for nom, c in robot['materiaux']:
        lignes += ['  <material name="%s">' % nom,
                   '    <color rgba="%s"/>' % texte_rgba(c),
                   '  </material>']
    deja = set()
    for i, lien_ in enumerate(robot['liens']):
        lignes += lignes_lien(robot, lien_, reperes, visuels, deja,
                             i == 0)
    for a in robot['articulations']:
        lignes += lignes_articulation(a, reperes)
    lignes.append('</robot>')
    return '\n'.join(lignes) + '\n'


def texte_paquet(nom):
    return '\n'.join([
        '<?xml version="1.0"?>',
        '<package format="2">',
        '  <name>%s</name>' % nom,
        '  <version>1.0.0</version>',
        '  <description>Tarvel test robot: six axes with shoulder and wrist'
        ' offsets, parallel gripper.</description>',
        '  <maintainer email="tarvel@example.org">Tarvel</maintainer>',
        '  <license>MIT</license>',
        '</package>']) + '\n'

# ---------------------------------------------------------------- writing


def ecrire(chemin, contenu):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    provisoire = chemin + '.tmp'
    with open(provisoire, 'wb') as f:
        f.write(contenu)
    os.replace(provisoire, chemin)


def couleur_materiau(robot, nom):
    return dict(robot['materiaux']).get(nom) or COULEURS.get(nom)


def generer_robot(robot, dossier):
    reperes = reperes_monde(robot)
    visuels = {}
    for lien_ in robot['liens']:
        if lien_['forme'] is None:
            continue
        visuels[lien_['nom']] = origine_visuel(lien_, reperes)
        triangles = triangles_fichier(lien_, reperes, visuels[lien_['nom']])
        ecrire(os.path.join(dossier, robot['meshes'], lien_['fichier']),
               contenu_maillage(lien_, triangles,
                                couleur_materiau(robot, lien_['materiau'])
                                or BLANC))
    ecrire(os.path.join(dossier, robot['urdf']),
           texte_urdf(robot, reperes, visuels).encode('ascii'))
    if robot['paquet']:
        ecrire(os.path.join(dossier, robot['paquet'], 'package.xml'),
               texte_paquet(robot['paquet']).encode('ascii'))


def generer(dossier):
    for robot in ROBOTS:
        generer_robot(robot, os.path.join(dossier, 'urdf'))

# ---------------------------------------------------------------- check

ERREURS = []


def erreur(texte):
    ERREURS.append(texte)
    print('ERREUR: ' + texte)


def vecteur(texte, defaut):
    return tuple(float(x) for x in texte.split()) if texte else defaut


def origine(element):
    """(xyz in metres, rotation matrix) of an <origin>, identity if none."""
    o = element.find('origin') if element is not None else None
    if o is None:
        return (0.0, 0.0, 0.0), matrice_rpy(0, 0, 0)
    return (vecteur(o.get('xyz'), (0.0, 0.0, 0.0)),
            matrice_rpy(*vecteur(o.get('rpy'), (0.0, 0.0, 0.0))))


def compose(a, b):
    """Frame b given in frame a, as a frame of a's parent."""
    return (tuple(x + y for x, y in zip(a[0], tourne(a[1], b[0]))),
            produit(a[1], b[1]))


def axe_tourne(axe, valeur):
    x, y, z = unitaire(axe)
    c, s, k = math.cos(valeur), math.sin(valeur), 1 - math.cos(valeur)
    return ((c + x * x * k, x * y * k - z * s, x * z * k + y * s),
            (y * x * k + z * s, c + y * y * k, y * z * k - x * s),
            (z * x * k - y * s, z * y * k + x * s, c + z * z * k))


def placements(racine_xml, valeurs):
    """Every link's frame in the world (metres) for the given joint values
    (by joint name, missing ones at 0; mimic joints follow their joint)."""
    articulations = {j.get('name'): j for j in racine_xml.findall('joint')}
    enfants = {}
    for j in articulations.values():
        enfants.setdefault(j.find('parent').get('link'), []).append(j)
    filles = {j.find('child').get('link') for j in articulations.values()}
    racines = [lien_.get('name') for lien_ in racine_xml.findall('link')
               if lien_.get('name') not in filles]
    reperes = {racines[0]: ((0.0, 0.0, 0.0), matrice_rpy(0, 0, 0))}
    pile = [racines[0]]
    while pile:
        parent = pile.pop()
        for j in enfants.get(parent, []):
            q = valeurs.get(j.get('name'), 0.0)
            mimic = j.find('mimic')
            if mimic is not None:
                q = float(mimic.get('multiplier', '1')) * \
                    valeurs.get(mimic.get('joint'), 0.0) + \
                    float(mimic.get('offset', '0'))
            axe = vecteur(j.find('axis').get('xyz') if j.find('axis')
                          is not None else None, (1.0, 0.0, 0.0))
            mouvement = ((0.0, 0.0, 0.0), axe_tourne(axe, 0.0))
            if j.get('type') in ('revolute', 'continuous'):
                mouvement = ((0.0, 0.0, 0.0), axe_tourne(axe, q))
            elif j.get('type') == 'prismatic':
                mouvement = (tuple(q * x for x in unitaire(axe)),
                             axe_tourne(axe, 0.0))
            enfant = j.find('child').get('link')
            reperes[enfant] = compose(compose(reperes[parent], origine(j)),
                                      mouvement)
            pile.append(enfant)
    return reperes, racines


def lire_stl(brut):
    if len(brut) >= 84 and len(brut) == 84 + 50 * struct.unpack(
            '<I', brut[80:84])[0]:
        n = struct.unpack('<I', brut[80:84])[0]
        return [tuple(tuple(v[3 + 3 * k: 6 + 3 * k]) for k in range(3))
                for v in (struct.unpack('<12f', brut[84 + 50 * i:
                                                    132 + 50 * i])
                          for i in range(n))]
    sommets = [tuple(float(x) for x in ligne.split()[1:])
               for ligne in brut.decode('ascii').splitlines()
               if ligne.strip().startswith('vertex')]
    return [tuple(sommets[i:i + 3]) for i in range(0, len(sommets), 3)]


def lire_obj(brut):
    sommets, triangles = [], []
    for ligne in brut.decode('ascii').splitlines():
        mots = ligne.split()
        if mots and mots[0] == 'v':
            sommets.append(tuple(float(x) for x in mots[1:4]))
        elif mots and mots[0] == 'f':
            triangles.append(tuple(sommets[int(x.split('/')[0]) - 1]
                                   for x in mots[1:4]))
    return triangles


def lire_dae(brut):
    """Triangles in metres (the <unit> applied); the up axis must be Z."""
    ns = {'c': 'http://www.collada.org/2005/11/COLLADASchema'}
    racine = ET.fromstring(brut)
    unite = float(racine.find('c:asset/c:unit', ns).get('meter'))
    if racine.find('c:asset/c:up_axis', ns).text != 'Z_UP':
        raise ValueError('up_axis autre que Z_UP')
    valeurs = [float(x) * unite for x in
               racine.find('.//c:float_array', ns).text.split()]
    sommets = [tuple(valeurs[i:i + 3]) for i in range(0, len(valeurs), 3)]
    p = [int(x) for x in racine.find('.//c:triangles/c:p', ns).text.split()]
    return [tuple(sommets[i] for i in p[k:k + 3])
            for k in range(0, len(p), 3)]


def lire_maillage(chemin):
    with open(chemin, 'rb') as f:
        brut = f.read()
    extension = os.path.splitext(chemin)[1].lower()
    return {'.stl': lire_stl, '.obj': lire_obj, '.dae': lire_dae}[
        extension](brut)


def verifie_ferme(chemin, triangles):
    """Closed: every edge met once each way; outward: positive volume."""
    aretes = {}
    volume = 0.0
    for a, b, c in triangles:
        if norme(cross(sub(b, a), sub(c, a))) == 0:
            erreur(chemin + ': facette degeneree')
        for p, q in ((a, b), (b, c), (c, a)):
            aretes[(p, q)] = aretes.get((p, q), 0) + 1
        volume += a[0] * (b[1] * c[2] - b[2] * c[1]) + \
            a[1] * (b[2] * c[0] - b[0] * c[2]) + \
            a[2] * (b[0] * c[1] - b[1] * c[0])
    ouvertes = sum(1 for (p, q), n in aretes.items()
                   if aretes.get((q, p), 0) != n)
    if ouvertes:
        erreur('%s: %d aretes sans vis-a-vis' % (chemin, ouvertes))
    if volume <= 0:
        erreur(chemin + ': normales vers l\'interieur')


def resout(dossier_urdf, nom_fichier):
    """package://NAME/... against the folders above the URDF that are
    called NAME; anything else relative to the URDF's folder."""
    if nom_fichier.startswith('package://'):
        paquet, _, reste = nom_fichier[len('package://'):].partition('/')
        d = os.path.abspath(dossier_urdf)
        while os.path.basename(d) != paquet:
            if os.path.dirname(d) == d:
                return None
            d = os.path.dirname(d)
        return os.path.join(d, reste)
    return os.path.join(dossier_urdf, nom_fichier)


def dans_monde(repere, echelle, p):
    """A mesh file's point, scaled, in the world (mm)."""
    o, r = repere
    q = tourne(r, tuple(e * c for e, c in zip(echelle, p)))
    return tuple(1000 * (a + b) for a, b in zip(o, q))


def maillages_monde(chemin_urdf, valeurs):
    """Each link's mesh as read from its file, placed in the world (mm)
    for the given joint values: {link: (triangles, rgba)}."""
    racine = ET.parse(chemin_urdf).getroot()
    reperes, _ = placements(racine, valeurs)
    couleurs = {mat.get('name'): vecteur(mat.find('color').get('rgba'), None)
                for mat in racine.iter('material')
                if mat.find('color') is not None}
    sortie = {}
    for lien_ in racine.findall('link'):
        element = lien_.find('visual')
        if element is None:
            element = lien_.find('collision')
        if element is None:
            continue
        mesh = element.find('geometry/mesh')
        chemin = resout(os.path.dirname(chemin_urdf), mesh.get('filename'))
        if chemin is None or not os.path.isfile(chemin):
            erreur('%s: %s introuvable' % (chemin_urdf,
                                           mesh.get('filename')))
            continue
        echelle = vecteur(mesh.get('scale'), (1.0, 1.0, 1.0))
        repere = compose(reperes[lien_.get('name')], origine(element))
        triangles = lire_maillage(chemin)
        verifie_ferme(chemin, triangles)
        place = [tuple(dans_monde(repere, echelle, p) for p in t)
                 for t in triangles]
        mat = element.find('material')
        rgba = couleurs.get(mat.get('name')) if mat is not None else None
        sortie[lien_.get('name')] = (place, rgba)
    return sortie


def verifie_robot(robot, dossier):
    """Reads the robot back and compares every vertex with the model."""
    chemin = os.path.join(dossier, 'urdf', robot['urdf'])
    racine = ET.parse(chemin).getroot()
    _, racines = placements(racine, {})
    if len(racines) != 1:
        erreur('%s: %d liens racines' % (chemin, len(racines)))
    lus = maillages_monde(chemin, {})
    for lien_ in robot['liens']:
        if lien_['forme'] is None:
            continue
        attendu = lien_['forme']().triangles
        place = lus.get(lien_['nom'], ([], None))[0]
        ecart = max((norme(sub(p, q)) for s, t in zip(attendu, place)
                     for p, q in zip(s, t)), default=math.inf)
        if len(place) != len(attendu) or ecart > 1e-3:
            erreur('%s: %s deplace de %g mm (%d facettes sur %d)' % (
                chemin, lien_['nom'], ecart, len(place), len(attendu)))
    nombre_facettes = sum(len(t) for t, _ in lus.values())
    print('%s: %d liens, %d articulations, %d facettes' % (
        os.path.relpath(chemin, dossier), len(racine.findall('link')),
        len(racine.findall('joint')), nombre_facettes))


def verifier(dossier):
    for robot in ROBOTS:
        verifie_robot(robot, dossier)
    return not ERREURS


if __name__ == '__main__':
    arguments = sys.argv[1:]
    seulement_verifier = '--verifier' in arguments
    arguments = [a for a in arguments if a != '--verifier']
    ici = os.path.dirname(os.path.abspath(__file__))
    donnees = arguments[0] if arguments else os.path.join(ici, '..', '..',
                                                          'data')
    if not seulement_verifier:
        generer(donnees)
    sys.exit(0 if verifier(donnees) else 1)
