#!/usr/bin/env python3
"""Checks the sample data that generer_robots.py writes.

- every definition file keeps the invariants the loader relies on, and its
  meshes exist;
- every mesh is a clean ASCII STL (CR LF, lower-case keywords, unit outward
  normals, closed surfaces);
- forward kinematics (the tool-frame walk) followed by the robot kind's
  solver and forward kinematics again gives back the same tool frame, for
  random joint values within the limits;
- the jack and the parallelogram parts stay attached at every pose;
- every sample program runs: joint values within the limits, Cartesian
  points reachable, and the tool reaching each destination.

Usage: python3 tools/meshgen/verifier_geometrie.py [data folder]
Exit status 0 when every check holds.
"""

import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generer_robots as g  # noqa: E402

ERREURS = []


def erreur(texte):
    ERREURS.append(texte)
    print('ERREUR: ' + texte)


def proche(a, b, eps=1e-6):
    return all(abs(x - y) <= eps for x, y in zip(a, b))

# ---------------------------------------------------------------- helpers
# The geometry helpers of the system, with their fixed answers at the edges.


class Inaccessible(Exception):
    pass


def arrondi_texte(x):
    return float('%.15g' % x)


def arc_sinus(x):
    t = arrondi_texte(x)
    if t == 1:
        return 2 * math.atan(1)
    if t == -1:
        return -2 * math.atan(1)
    if abs(x) > 1:
        raise Inaccessible()
    return math.atan(x / math.sqrt(1 - x * x))


def arc_cosinus(x):
    t = arrondi_texte(x)
    if t == 1:
        return 0.0
    if t == -1:
        return 4 * math.atan(1)
    if abs(x) > 1:
        raise Inaccessible()
    return 2 * math.atan(1) - math.atan(x / math.sqrt(1 - x * x))


def angle_polaire(x, y):
    if y == 0:
        return 0.0 if x >= 0 else math.pi
    if x == 0:
        return math.pi / 2 if y > 0 else -math.pi / 2
    if x > 0:
        return math.atan(y / x)
    return (math.pi - math.atan(abs(y) / abs(x))) * g.signe(y)


def angle_segments(p, q, r):
    u, v = g.sub(p, q), g.sub(q, r)
    drq, dpq = g.norme(g.sub(r, q)), g.norme(g.sub(p, q))
    if drq == 0 or dpq == 0:
        return 0.0
    if g.norme(g.sub(p, r)) == 0:
        return 180.0
    return math.degrees(arc_cosinus(g.dot(u, v) / (drq * dpq)))


def angle_vecteurs_signe(p, q, r):
    if g.norme(p) == 0 or g.norme(q) == 0 or g.norme(g.sub(p, q)) == 0:
        return 0.0
    s = g.signe(g.dot(g.cross(p, q), r))
    c = g.dot(p, q) / (g.norme(p) * g.norme(q))
    return s * math.degrees(arc_cosinus(c))


def rot_x(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[1, 0, 0, 0], [0, c, -s, 0], [0, s, c, 0], [0, 0, 0, 1]]


def rot_y(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[c, 0, s, 0], [0, 1, 0, 0], [-s, 0, c, 0], [0, 0, 0, 1]]


def rot_z(d):
    c, s = math.cos(math.radians(d)), math.sin(math.radians(d))
    return [[c, -s, 0, 0], [s, c, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]


def orientation(a, b, c):
    """R = Rz(C) Ry(B) Rx(A) as a 4 x 4 matrix."""
    return g.produit(rot_z(c), g.produit(rot_y(b), rot_x(a)))


def appliquer_orientation(v, t, a, b, c):
    return g.applique(g.produit(g.translation(t), orientation(a, b, c)), v)


def transformer_point(m, t, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + t[i]
                 for i in range(3))


def angles_direction(d):
    x, y, z = d
    return (0.0, -math.degrees(math.atan2(z, math.hypot(x, y))),
            math.degrees(math.atan2(y, x)))

# ---------------------------------------------------------------- chain


def placement_outil(e, v):
    m = g.translation(e['O'])
    vx, vy, vz = e['V']
    if e['type'] in (1, 5):
        m = g.produit(m, g.produit(rot_x(vx * v), g.produit(rot_y(vy * v),
                                                           rot_z(vz * v))))
    elif e['type'] in (2, 6):
        m = g.produit(m, g.translation(g.mul(e['V'], v)))
    return m


def repere_outil(robot, valeurs):
    """The tool frame: computed axes take their CalculAxe value first."""
    el = robot['elements']
    v = list(valeurs) + [0.0] * (len(el) - len(valeurs))
    m = g.identite()
    for i in range(robot['principaux'] + 1):
        e = el[i]
        if e['type'] == 5:
            v[i] = sum(g.signe(c) * v[abs(c)] for c in e['calcul'])
        if e['type'] in (0, 1, 2, 5, 6):
            m = g.produit(m, placement_outil(e, v[i]))
    return m


def repere_element(robot, valeurs, n):
    m = g.identite()
    for i in range(n + 1):
        e = robot['elements'][i]
        if e['type'] in (0, 1, 2):
            m = g.produit(m, placement_outil(e, valeurs[i]))
    return m


def colonnes(m):
    return ((m[0][3], m[1][3], m[2][3]), (m[0][0], m[1][0], m[2][0]),
            (m[0][1], m[1][1], m[2][1]), (m[0][2], m[1][2], m[2][2]))


def matrice_repere(robot):
    if not robot['matrice']:
        return [[1, 0, 0], [0, 1, 0], [0, 0, 1]], (0, 0, 0)
    r = robot['repere']
    m = [[r['Vx'][i], r['Vy'][i], r['VZ'][i]] for i in range(3)]
    return m, r['Pt']

# ---------------------------------------------------------------- solvers


def decale_synchro(robot, valeurs, p):
    k = robot['synchro']
    if k:
        e = robot['elements'][k]
        p = g.add(p, g.mul(e['V'], -valeurs[k]))
    return p


def resoudre_bras(robot, valeurs, w):
    n = robot['nb_axe']
    el = robot['elements']
    o = [e['O'] for e in el]
    s2 = [0.0] * 8
    s2[1] = valeurs[1]
    e = sum(o[i][1] for i in range(n - 5, n + 1))
    a = 0.0
    if e != 0:
        rho = math.hypot(w[0], w[1])
        a = arc_sinus(e / rho)
        rho2 = rho * math.cos(a)
        a = math.degrees(a)
    s2[n - 5] = math.degrees(angle_polaire(w[0], w[1])) - a
    s1 = list(s2)
    if e != 0:
        w = (rho2, 0.0, w[2])

    def plan(p):
        return (p[0], 0.0, p[2])
    s = plan(g.add(o[n - 5], o[n - 4]))
    em = g.add(s, plan(o[n - 3]))
    j = g.add(em, plan(o[n - 2]))
    p = g.add(j, plan(o[n - 1]))
    ll, mm = g.norme(g.sub(em, s)), g.norme(g.sub(p, em))
    op = 180 - angle_segments(em, p, j)
    x = math.hypot(w[0], w[1]) - s[0]
    z = w[2] - s[2]
    d = (z * z + x * x - ll * ll - mm * mm) / (2 * ll * mm)
    if abs(d) > 1:
        raise Inaccessible()
    r = math.sqrt(1 - d * d)
    phi1 = math.degrees(angle_polaire(r, d))
    phi2 = math.degrees(angle_polaire(-r, d))

    def beta(phi):
        k1 = ll + mm * math.sin(math.radians(phi))
        k2 = mm * math.cos(math.radians(phi))
        return math.degrees(angle_polaire(k2 * z + k1 * x, k1 * z - k2 * x))
    s1[n - 4], s1[n - 3] = 90 - beta(phi1), op - phi2
    s2[n - 4], s2[n - 3] = 90 - beta(phi2), op - phi1
    return s1, s2


def modele_6_axes(robot, valeurs, p, abc, direction, haute, gauche):
    n = robot['nb_axe']
    el = robot['elements']
    p = decale_synchro(robot, valeurs, p)
    m, pt = matrice_repere(robot)
    w = transformer_point(m, (0, 0, 0), g.sub(pt, el[n]['O']))
    if direction:
        abc = angles_direction(abc)
    a, b, c = abc
    wc = appliquer_orientation(w, p, a, b, c)
    s1, s2 = resoudre_bras(robot, valeurs, wc)
    res = list(s1 if haute else s2)
    approche = appliquer_orientation((1, 0, 0), (0, 0, 0), a, b, c)
    _, xw, yw, zw = colonnes(repere_element(robot, res, n - 1))
    f = g.sub(approche, g.mul(xw, g.dot(xw, approche)))
    v2 = angle_vecteurs_signe(zw, f, xw)
    v1 = v2 - 180 if v2 + 180 > el[n - 2]['maxi'] else v2 + 180
    res[n - 2] = v1 if gauche else v2
    _, xw, yw, zw = colonnes(repere_element(robot, res, n - 1))
    f = g.sub(approche, g.mul(yw, g.dot(yw, approche)))
    res[n - 1] = angle_vecteurs_signe(xw, f, yw)
    _, xw, yw, zw = colonnes(repere_element(robot, res, n - 1))
    cz = appliquer_orientation((0, 0, 1), (0, 0, 0), a, b, c)
    f = g.sub(cz, g.mul(xw, g.dot(xw, cz)))
    res[n] = angle_vecteurs_signe(zw, f, xw)
    return res, p, (a, b, c)


def modele_type1(robot, valeurs, p, c, gauche):
    el = robot['elements']
    o = [e['O'] for e in el]
    pl = robot['lineaire']
    p = decale_synchro(robot, valeurs, p)
    m, pt = matrice_repere(robot)
    w = transformer_point(m, (0, 0, 0), g.add(p, pt))
    if pl == 3:
        cx, cy = o[1][0], o[1][1]
        l1, l2 = o[2], o[3]
    elif pl == 1:
        cx, cy = o[1][0] + o[2][0], o[1][1] + o[2][1]
        l1, l2 = o[3], o[4]
    else:
        raise Inaccessible()
    L1, L2 = math.hypot(l1[0], l1[1]), math.hypot(l2[0], l2[1])
    x, y = w[0] - cx, w[1] - cy
    d = (y * y + x * x - L1 * L1 - L2 * L2) / (2 * L1 * L2)
    if abs(d) > 1:
        raise Inaccessible()
    r = math.sqrt(1 - d * d)

    def premier(phi):
        k1 = L1 + L2 * math.sin(math.radians(phi))
        k2 = L2 * math.cos(math.radians(phi))
        return math.degrees(angle_polaire(k2 * y + k1 * x, k1 * y - k2 * x))
    phi = math.degrees(angle_polaire(r, d))
    sa = (premier(phi), 90 - phi)
    sb = (premier(math.degrees(angle_polaire(-r, d))), -sa[1])
    res = list(valeurs[:8]) + [0.0] * (8 - len(valeurs[:8]))
    r1, r2 = sb if gauche else sa
    if pl == 3:
        res[1], res[2] = r1, r2
        lin = 3
    else:
        res[2], res[3] = r1, r2
        lin = 1
    res[lin] = p[2] - (o[1][2] + o[2][2] + o[3][2] + o[4][2])
    res[4] = c - (r1 + r2)
    return res, p, (0, 0, c)


def modele_type3(robot, valeurs, p, c):
    n = robot['nb_axe']
    el = robot['elements']
    o = [e['O'] for e in el]
    p = decale_synchro(robot, valeurs, p)
    _, pt = matrice_repere(robot)
    w = g.add((p[0], p[1], p[2] - o[n][2]), pt)
    r = [0.0] * 8
    e = sum(o[i][1] for i in range(0, 6))
    rho = math.hypot(w[0], w[1])
    a, rho2 = 0.0, rho
    if e != 0:
        a = arc_sinus(e / rho)
        rho2 = rho * math.cos(a)
        a = math.degrees(a)
    r[n - 5] = math.degrees(angle_polaire(w[0], w[1])) - a

    def plan(q):
        return (q[0], 0.0, q[2])
    s = plan(g.add(o[n - 5], o[n - 4]))
    em = g.add(s, plan(o[n - 3]))
    pp = g.add(em, plan(o[n - 2]))
    ll, mm = g.norme(g.sub(em, s)), g.norme(g.sub(pp, em))
    x = rho2 - o[5][0] - s[0]
    z = w[2] - s[2]
    d = (z * z + x * x - ll * ll - mm * mm) / (2 * ll * mm)
    if abs(d) > 1:
        raise Inaccessible()
    q = math.sqrt(1 - d * d)
    r[n - 3] = -math.degrees(angle_polaire(q, d))
    phi2 = math.degrees(angle_polaire(-q, d))
    k1 = ll + mm * math.sin(math.radians(phi2))
    k2 = mm * math.cos(math.radians(phi2))
    r[n - 4] = 90 - math.degrees(angle_polaire(k2 * z + k1 * x,
                                               k1 * z - k2 * x))
    r[n - 2] = -(r[n - 4] + r[n - 3])
    r[n] = c - r[n - 5]
    return r, p, (0, 0, c)


def resoudre(robot, valeurs, p, abc, direction=False, haute=False,
             gauche=False):
    """The kind's solver; raises Inaccessible.  Returns the axis values
    (rotary ones brought within their limits by whole turns when one
    fits), the point as shifted, and the angles used."""
    t = robot['type']
    if t == 2:
        res, p, abc = modele_6_axes(robot, valeurs, p, abc, direction, haute,
                                    gauche)
    elif t == 1:
        res, p, abc = modele_type1(robot, valeurs, p, abc[2], gauche)
    else:
        res, p, abc = modele_type3(robot, valeurs, p, 0 if direction
                                   else abc[2])
    for i in range(1, robot['nb_axe'] + 1):
        e = robot['elements'][i]
        if e['type'] in (1, 5):
            for k in (0, 1, -1, 2, -2):
                if e['mini'] <= res[i] + 360 * k <= e['maxi']:
                    res[i] += 360 * k
                    break
    return res, p, abc


def cible_atteinte(robot, valeurs, res, p, abc):
    """Tool frame of the solution against the destination.  For the kind 2
    solver the user frame's Pt is a tool offset: the frame lands at
    p + R M Pt."""
    m = repere_outil(robot, res)
    pt, vx, vy, vz = colonnes(m)
    r = orientation(*abc)
    if robot['synchro']:
        k = robot['synchro']
        p = g.add(p, g.mul(robot['elements'][k]['V'], valeurs[k]))
    if robot['type'] == 2:
        mr, tp = matrice_repere(robot)
        attendu = g.add(p, g.applique(r, transformer_point(mr, (0, 0, 0),
                                                          tp)))
        ok = proche(pt, attendu, 1e-6) and proche(
            vx, (r[0][0], r[1][0], r[2][0]), 1e-9) and proche(
            vz, (r[0][2], r[1][2], r[2][2]), 1e-9)
    else:
        _, tp = matrice_repere(robot)
        attendu = g.add(p, tp)
        c = math.radians(abc[2])
        ok = proche(pt, attendu, 1e-6) and proche(
            vx, (math.cos(c), math.sin(c), 0), 1e-9) and proche(
            vz, (0, 0, 1), 1e-9)
    return ok, pt, attendu


def dans_limites(robot, res):
    for i in range(1, robot['nb_axe'] + 1):
        e = robot['elements'][i]
        if not e['mini'] - 1e-9 <= res[i] <= e['maxi'] + 1e-9:
            return i
    return 0

# ---------------------------------------------------------------- checks


def verifie_invariants(robot, dossier):
    el = robot['elements']
    e_max = len(el) - 1
    nom = robot['nom']
    if not (robot['nb_axe'] <= 7 and robot['nb_axe'] <= e_max):
        erreur(nom + ': NB_axe')
    if robot['principaux'] > e_max:
        erreur(nom + ': Element_Principaux')
    for i in range(1, robot['nb_axe'] + 1):
        if el[i]['type'] not in (1, 2, 3, 4, 5):
            erreur('%s: Type_axe de l\'axe %d' % (nom, i))
    if (robot['pince'] or robot['matrice']) and e_max < 8:
        erreur(nom + ': Pince ou Matrice sans element 8')
    indices = [robot['lineaire'], robot['synchro']]
    for e in el:
        indices += [e['associe'], e['equivalence'], e['verin']]
        indices += [abs(c) for c in e['calcul']]
        if e['verin']:
            indices.append(e['verin'] + 1)
        if e['mini'] > e['maxi']:
            erreur('%s: %s Mini_axe > Maxi_axe' % (nom, e['nom']))
        if not os.path.isfile(os.path.join(dossier, 'Robot_def',
                                           e['fichier'])):
            erreur('%s: maillage absent %s' % (nom, e['fichier']))
        if e['type'] in (1, 5) and (tuple(abs(c) for c in e['V']) not in
                                    ((1, 0, 0), (0, 1, 0), (0, 0, 1))):
            erreur('%s: %s tourne hors d\'un axe de coordonnees'
                   % (nom, e['nom']))
    if any(not 0 <= i <= e_max for i in indices):
        erreur(nom + ': indice hors de 0..E')
    if robot['pince'] and not robot['matrice']:
        for i in (7, 8):
            if el[i]['type'] not in (3, 4):
                erreur(nom + ': mors %d' % i)
    o0, o1 = el[0]['O'], el[robot['nb_axe'] - 5 if robot['type'] == 2
                           else 1]['O']
    if o0 != (0, 0, 0) or o1[0] or o1[1]:
        erreur(nom + ': la base n\'est pas sur l\'axe z')


def lire_ini(chemin):
    sections, courante = {}, None
    with open(chemin, 'rb') as f:
        brut = f.read()
    if b'\n' in brut.replace(b'\r\n', b''):
        erreur(chemin + ': fin de ligne autre que CR LF')
    if any(b > 127 for b in brut):
        erreur(chemin + ': caractere non ASCII')
    for ligne in brut.decode('ascii').split('\r\n'):
        if ligne.startswith('['):
            courante = sections.setdefault(ligne.strip('[]').lower(), {})
        elif '=' in ligne:
            k, v = ligne.split('=', 1)
            courante[k.strip().lower()] = v.strip()
    return sections


def verifie_fichiers_robot(dossier):
    ini = lire_ini(os.path.join(dossier, 'Tarvel.ini'))
    n = int(ini['tarvel']['nb_robot'])
    if n != len(g.ROBOTS) or ini['tarvel']['robot_act'] != '1':
        erreur('Tarvel.ini: NB_robot ou Robot_Act')
    types = set()
    for i in range(1, n + 1):
        fichier = ini['robot%d' % i]['fichier']
        dat = lire_ini(os.path.join(dossier, 'Robot_def', fichier))
        r = dat['robot']
        types.add(r['type'])
        if float(r.get('zoom_base', '0')) == 0:
            erreur(fichier + ': Zoom_base nul')
        if float(r.get('zoom_auxiliaire', '0')) == 0:
            erreur(fichier + ': Zoom_Auxiliaire nul')
        for k in range(int(r['element']) + 1):
            e = dat['element%d' % k]
            if int(e['couleur']) < 0:
                erreur(fichier + ': couleur negative')
    if types != {'1', '2', '3'}:
        erreur('Tarvel.ini: il manque un genre de robot')


def verifie_stl(chemin, resume):
    with open(chemin, 'rb') as f:
        brut = f.read()
    if b'\n' in brut.replace(b'\r\n', b'') or any(b > 127 for b in brut):
        erreur(chemin + ': fins de ligne ou caracteres')
        return 0
    lignes = brut.decode('ascii').split('\r\n')[:-1]
    if not lignes[0].startswith('solid ') or lignes[-1] != 'endsolid ' + \
            lignes[0][6:]:
        erreur(chemin + ': solid / endsolid')
    nombre = r'-?\d+(?:\.\d+)?'
    motif_n = re.compile(r'^ facet normal (%s) (%s) (%s)$' % ((nombre,) * 3))
    motif_v = re.compile(r'^   vertex (%s) (%s) (%s)$' % ((nombre,) * 3))
    aretes = {}
    volume = 0.0
    facettes = 0
    k = 1
    while k < len(lignes) - 1:
        mn = motif_n.match(lignes[k])
        if not mn or lignes[k + 1] != '  outer loop' or \
                lignes[k + 5] != '  endloop' or lignes[k + 6] != ' endfacet':
            erreur('%s: facette mal formee ligne %d' % (chemin, k + 1))
            return 0
        n = tuple(float(x) for x in mn.groups())
        pts = []
        for j in range(3):
            mv = motif_v.match(lignes[k + 2 + j])
            if not mv:
                erreur('%s: sommet ligne %d' % (chemin, k + 3 + j))
                return 0
            pts.append(tuple(float(x) for x in mv.groups()))
        a, b, c = pts
        calc = g.cross(g.sub(b, a), g.sub(c, a))
        if abs(g.norme(n) - 1) > 2e-6 or g.norme(calc) == 0 or \
                g.dot(g.unitaire(calc), n) < 0.999:
            erreur('%s: normale de la facette %d' % (chemin, facettes + 1))
        for p, q in ((a, b), (b, c), (c, a)):
            aretes[(p, q)] = aretes.get((p, q), 0) + 1
        volume += g.dot(a, g.cross(b, c)) / 6
        facettes += 1
        k += 7
    ouvertes = sum(1 for (p, q), n in aretes.items()
                   if aretes.get((q, p), 0) != n)
    if ouvertes:
        erreur('%s: %d aretes sans vis-a-vis' % (chemin, ouvertes))
    if volume <= 0:
        erreur(chemin + ': normales vers l\'interieur')
    resume.append((os.path.basename(chemin), facettes, len(brut)))
    return facettes


def verifie_aller_retour(robot, tirages=300):
    """Forward, inverse, forward: the solver reaches every pose built from
    joint values within the limits (limits of the answer aside)."""
    hasard = random.Random(12345)
    el = robot['elements']
    manques = 0
    for _ in range(tirages):
        v = [0.0] * 8
        for i in range(1, robot['nb_axe'] + 1):
            v[i] = hasard.uniform(el[i]['mini'], el[i]['maxi'])
        if robot['type'] == 3:
            v[5] = 0.0  # the end link's axis that the solver leaves at 0
        m = repere_outil(robot, v)
        pt, vx, vy, vz = colonnes(m)
        if robot['type'] == 2:
            a = math.degrees(math.atan2(vy[2], vz[2]))
            b = -math.degrees(math.asin(max(-1, min(1, vx[2]))))
            c = math.degrees(math.atan2(vx[1], vx[0]))
            mr, tp = matrice_repere(robot)
            p = g.sub(pt, g.applique(orientation(a, b, c),
                                     transformer_point(mr, (0, 0, 0), tp)))
            essais = [(h, gh) for h in (False, True) for gh in (False, True)]
        else:
            a, b, c = 0, 0, math.degrees(math.atan2(vx[1], vx[0]))
            _, tp = matrice_repere(robot)
            p = g.sub(pt, tp)
            essais = [(False, gh) for gh in (False, True)]
        for haute, gauche in essais:
            try:
                res, p2, abc = resoudre(robot, v, p, (a, b, c), False, haute,
                                        gauche)
            except Inaccessible:
                erreur('%s: pose atteignable refusee %s' % (robot['nom'], v))
                manques += 1
                continue
            ok, obtenu, attendu = cible_atteinte(robot, v, res, p2, abc)
            if not ok:
                erreur('%s: aller-retour faux %s -> %s (%s / %s)' % (
                    robot['nom'], [round(x, 3) for x in v],
                    [round(x, 3) for x in res], obtenu, attendu))
                manques += 1
    return manques


def verifie_verin(robot, longueurs):
    """The cylinder points at the rod's eye and the rod at the cylinder's
    pivot, and the two overlap, for every value of the driving axis."""
    el = robot['elements']
    zero, _ = g.parcours_dessin(robot, [0.0] * len(el))
    for e in el:
        j = e['verin']
        if not j:
            continue
        a0 = g.applique(zero[j], (0, 0, 0))
        b0 = g.applique(zero[j + 1], (0, 0, 0))
        k = el[j]['equivalence']
        for d in range(el[k]['mini'], el[k]['maxi'] + 1, 5):
            v = [0.0] * len(el)
            v[k] = d
            places, _ = g.parcours_dessin(robot, v)
            a = g.applique(places[j], (0, 0, 0))
            b = g.applique(places[j + 1], (0, 0, 0))
            ab = g.unitaire(g.sub(b, a))
            # each part's direction at zero, carried by its own frame
            cyl = g.sub(g.applique(places[j], g.sub(b0, a0)), a)
            tige = g.sub(g.applique(places[j + 1], g.sub(a0, b0)), b)
            if g.dot(g.unitaire(cyl), ab) < 1 - 1e-9 or \
                    g.dot(g.unitaire(tige), ab) > -1 + 1e-9:
                erreur('%s: verin desaligne pour %d' % (robot['nom'], d))
                return
            # a visible overlap when stretched, a visible gap to the other
            # part's pivot when closed
            if not max(longueurs) + 10 <= g.norme(g.sub(b, a)) \
                    <= sum(longueurs) - 20:
                erreur('%s: verin et tige disjoints pour %d'
                       % (robot['nom'], d))
                return


def verifie_parallelogramme(robot):
    """Palletiser: the rods' ends meet the elbow plate's corners and the
    end link stays level, at random shoulder and elbow values."""
    hasard = random.Random(7)
    el = robot['elements']
    zero, _ = g.parcours_dessin(robot, [0.0] * len(el))
    # (part, part, world point where they meet with every axis at 0)
    jonctions = [(7, 8, (-50, 0, 1650)), (9, 8, (150, 0, 1850)),
                 (9, 4, (1150, 0, 1850))]
    for _ in range(50):
        v = [0.0] * len(el)
        v[2] = hasard.uniform(el[2]['mini'], el[2]['maxi'])
        v[3] = hasard.uniform(el[3]['mini'], el[3]['maxi'])
        # the elbow plate reads axis 4 before the walk computes it, so
        # it settles on the second frame drawn
        _, v = g.parcours_dessin(robot, v)
        places, v = g.parcours_dessin(robot, v)
        for a, b, p in jonctions:
            pa = g.applique(places[a], g.sub(p, g.applique(zero[a], (0, 0, 0))))
            pb = g.applique(places[b], g.sub(p, g.applique(zero[b], (0, 0, 0))))
            if not proche(pa, pb, 1e-6):
                erreur('%s: parallelogramme ouvert (%d, %d)'
                       % (robot['nom'], a, b))
                return
        if not proche(colonnes(places[5])[1], (1, 0, 0), 1e-9):
            erreur(robot['nom'] + ': le bout de bras penche')
            return

# ---------------------------------------------------------------- programs


def simule_programme(robot, chemin):
    """Runs a program as the runner does, from the base pose, with both
    configuration boxes clear."""
    with open(chemin, 'rb') as f:
        brut = f.read()
    if b'\n' in brut.replace(b'\r\n', b'') or any(b > 127 for b in brut):
        erreur(chemin + ': fins de ligne ou caracteres')
    lignes = brut.decode('ascii').split('\r\n')
    el = robot['elements']
    n = robot['nb_axe']
    valeurs = [float(e['base']) for e in el[:8]] + [0.0] * max(0, 8 - len(el))
    valeurs = valeurs[:8]
    args = [0.0] * 8
    point = (0.0, 0.0, 0.0)
    vus = set()
    for numero, ligne in enumerate(lignes, 1):
        ligne = ligne.replace('\t', ' ').lstrip()
        if not ligne:
            continue
        if ligne.startswith("'"):
            continue
        if "'" in ligne:
            erreur('%s:%d: apostrophe dans une instruction' % (chemin, numero))
            continue
        haut = ligne.upper()
        code = None
        for mot in ('PAUSE', 'END', 'MOVEJ', 'MOVEV', 'MOVEA', 'MOVESJ',
                    'MOVESV', 'MOVESA'):
            if mot in haut:
                code = mot
        if code is None:
            erreur('%s:%d: ligne sans instruction' % (chemin, numero))
            continue
        vus.add(code)
        if code == 'END':
            break
        if code == 'PAUSE':
            continue
        texte = ligne[ligne.rindex('(') + 1:]
        texte = texte[:texte.index(')')]
        parties = texte.split(',') if texte else []
        for i, t in enumerate(parties, 1):
            args[i] = float(t)
        if code in ('MOVEJ', 'MOVESJ'):
            if len(parties) != n:
                erreur('%s:%d: %d valeurs pour %d axes'
                       % (chemin, numero, len(parties), n))
            cible = list(valeurs)
            for k in range(1, n + 1):
                cible[k] = args[k]
            if code == 'MOVESJ':
                # the runner also solves the last point with these angles
                try:
                    resoudre(robot, valeurs, point, tuple(args[4:7]))
                except Inaccessible:
                    print('  note: %s:%d: MOVESJ journalise un point '
                          'inaccessible' % (os.path.basename(chemin), numero))
        else:
            if len(parties) != 6:
                erreur('%s:%d: six arguments attendus' % (chemin, numero))
            point = tuple(args[1:4])
            direction = code in ('MOVEV', 'MOVESV')
            abc = tuple(args[4:7])
            if robot['type'] == 3 and direction:
                abc = (0, 0, 0)
            try:
                res, p, abc2 = resoudre(robot, valeurs, point, abc,
                                        direction and robot['type'] == 2)
            except Inaccessible:
                erreur('%s:%d: point inaccessible' % (chemin, numero))
                return vus
            # a point where rounding picks the wrist branch would play
            # differently from one build to the next
            for dx, dy in ((1e-7, 1e-7), (-1e-7, 1e-7), (1e-7, -1e-7)):
                autre, _, _ = resoudre(robot, valeurs, g.add(point, (dx, dy, 0)),
                                       abc, direction and robot['type'] == 2)
                if any(abs(a - b) > 1e-3 for a, b in zip(res[1:n + 1],
                                                         autre[1:n + 1])):
                    erreur('%s:%d: solution instable %s / %s' % (
                        chemin, numero, [round(x, 2) for x in res[1:n + 1]],
                        [round(x, 2) for x in autre[1:n + 1]]))
                    break
            if direction and robot['type'] == 2:
                args[4:7] = list(abc2)
            ok, obtenu, attendu = cible_atteinte(robot, valeurs, res, p, abc2)
            if not ok:
                erreur('%s:%d: destination manquee %s au lieu de %s'
                       % (chemin, numero, obtenu, attendu))
            cible = list(valeurs)
            for k in range(1, n + 1):
                cible[k] = res[k]
        saut = max(abs(cible[k] - valeurs[k]) for k in range(1, n + 1)
                   if el[k]['type'] in (1, 5))
        if saut > 200:
            erreur('%s:%d: un axe tourne de %.0f degres' % (chemin, numero,
                                                            saut))
        hors = dans_limites(robot, cible)
        if hors:
            erreur('%s:%d: axe %d hors limites (%.3f)'
                   % (chemin, numero, hors, cible[hors]))
            return vus
        valeurs = cible
    return vus


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    dossier = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        ici, '..', '..', 'data')
    verifie_fichiers_robot(dossier)
    resume = []
    total = 0
    for robot in g.ROBOTS:
        verifie_invariants(robot, dossier)
        facettes = sum(verifie_stl(os.path.join(dossier, 'Robot_def',
                                                e['fichier']), resume)
                       for e in robot['elements'])
        total += facettes
        manques = verifie_aller_retour(robot)
        verifie_verin(robot, (g.B6_VERIN, g.B6_TIGE))
        if robot is g.PALETTISEUR:
            verifie_parallelogramme(robot)
        programme = os.path.join(dossier, 'Programmes',
                                 os.path.splitext(robot['fichier'])[0] +
                                 '_demo.v+')
        vus = simule_programme(robot, programme) if os.path.isfile(
            programme) else set()
        print('%-16s genre %d  %5d facettes  aller-retour: %d echecs  '
              'instructions: %s' % (robot['nom'], robot['type'], facettes,
                                    manques, ' '.join(sorted(vus))))
    for fichier, _, _ in g.PIECES:
        verifie_stl(os.path.join(dossier, 'Pieces', fichier), resume)
    for nom, f, octets in resume:
        if not 100 <= f <= 3000:
            erreur('%s: %d facettes' % (nom, f))
    taille = 0
    for racine, _, fichiers in os.walk(dossier):
        taille += sum(os.path.getsize(os.path.join(racine, f))
                      for f in fichiers)
    print('dossier data: %.2f Mo, %d facettes de robots' % (taille / 1e6,
                                                            total))
    if taille > 6e6:
        erreur('dossier data trop gros')
    print('%d erreur(s)' % len(ERREURS))
    return 1 if ERREURS else 0


if __name__ == '__main__':
    sys.exit(main())
