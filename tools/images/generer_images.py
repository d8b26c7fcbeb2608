#!/usr/bin/env python3
"""Draws Tarvel's small interface pictures as XPM files (read natively by Qt).

Run from the repository root: python3 tools/images/generer_images.py
"""
import math
import os

SORTIE = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "images")


class Toile:
    def __init__(self, largeur, hauteur=None):
        self.largeur, self.hauteur = largeur, hauteur or largeur
        self.pixels = [[None] * self.largeur for _ in range(self.hauteur)]

    def point(self, x, y, couleur):
        if 0 <= x < self.largeur and 0 <= y < self.hauteur:
            self.pixels[y][x] = couleur

    def disque(self, cx, cy, r, couleur):
        for y in range(self.hauteur):
            for x in range(self.largeur):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.point(x, y, couleur)

    def anneau(self, cx, cy, r, e, couleur, debut=0, fin=360):
        for y in range(self.hauteur):
            for x in range(self.largeur):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                a = math.degrees(math.atan2(-(y + 0.5 - cy), x + 0.5 - cx)) % 360
                dans = debut <= a <= fin if debut <= fin else (a >= debut or a <= fin)
                if r - e <= d <= r and dans:
                    self.point(x, y, couleur)

    def rectangle(self, x0, y0, x1, y1, couleur):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.point(x, y, couleur)

    def polygone(self, sommets, couleur):
        for y in range(self.hauteur):
            for x in range(self.largeur):
                if dedans(x + 0.5, y + 0.5, sommets):
                    self.point(x, y, couleur)

    def glyphe(self, motif, x0, y0, couleur, echelle=1):
        for j, ligne in enumerate(motif):
            for i, c in enumerate(ligne):
                if c == "#":
                    self.rectangle(x0 + i * echelle, y0 + j * echelle,
                                   x0 + i * echelle + echelle - 1, y0 + j * echelle + echelle - 1, couleur)

    def xpm(self, nom):
        couleurs = sorted({c for ligne in self.pixels for c in ligne if c})
        codes = {c: CODES[i] for i, c in enumerate(couleurs)}
        lignes = ['/* XPM */', 'static const char *%s[] = {' % nom.replace("-", "_"),
                  '"%d %d %d 1",' % (self.largeur, self.hauteur, len(couleurs) + 1), '"  c None",']
        lignes += ['"%s c %s",' % (codes[c], c) for c in couleurs]
        rangs = ['"%s"' % "".join(codes[c] if c else " " for c in ligne) for ligne in self.pixels]
        lignes.append(",\n".join(rangs) + "};")
        with open(os.path.join(SORTIE, nom + ".xpm"), "w") as f:
            f.write("\n".join(lignes) + "\n")


def dedans(x, y, sommets):
    resultat = False
    for (x1, y1), (x2, y2) in zip(sommets, sommets[1:] + sommets[:1]):
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            resultat = not resultat
    return resultat


CODES = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&*+-.:;<=>@[]^_{|}~"

LETTRE_P = ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."]
POINT_INTERROGATION = [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."]
GRIS, ACIER, NOIR = "#5A6470", "#9AA7B4", "#202428"


def articulation_rotative(t):
    t.disque(10, 10, 8, ACIER)
    t.anneau(10, 10, 8, 1.3, GRIS)
    t.disque(10, 10, 3, GRIS)
    t.anneau(10, 10, 10, 1.2, "#1E5AA8", 20, 160)
    t.polygone([(15.5, 2.5), (19.5, 4), (16, 6.5)], "#1E5AA8")


def image_axe(numero):
    t = Toile(20)
    if numero == 1:
        articulation_rotative(t)
    elif numero == 2:
        t.rectangle(2, 6, 17, 13, ACIER)
        t.rectangle(2, 6, 17, 6, GRIS)
        t.rectangle(2, 13, 17, 13, GRIS)
        t.rectangle(7, 3, 12, 16, GRIS)
        t.rectangle(8, 4, 11, 15, "#C8D2DC")
        t.polygone([(0, 9.5), (3, 7), (3, 12)], "#1E5AA8")
        t.polygone([(20, 9.5), (17, 7), (17, 12)], "#1E5AA8")
    elif numero == 3:
        t.disque(10, 10, 9.5, "#E8E8E8")
        t.anneau(10, 10, 9.5, 1, GRIS)
        t.glyphe(POINT_INTERROGATION, 5, 3, NOIR, 2)
    elif numero == 4:
        t.glyphe(LETTRE_P, 4, 2, "#D01818", 2)
        t.glyphe(LETTRE_P, 5, 2, "#D01818", 2)
    elif numero == 5:
        articulation_rotative(t)
        t.rectangle(9, 8, 19, 19, "#404040")
        t.glyphe(LETTRE_P, 10, 9, "#FFD800", 2)
        t.point(18, 15, None)
    t.xpm("axe%d" % numero)


# The indicator lights are 31 pixels square; their symbols were drawn on a 24-pixel grid.
COTE_VOYANT = 31


def v(x):
    return x * COTE_VOYANT / 24


def voyant(nom, fond, dessin):
    t = Toile(COTE_VOYANT)
    t.disque(v(12), v(12), v(11.5), "#303030")
    t.disque(v(12), v(12), v(10.5), fond)
    t.disque(v(9), v(8), v(3.5), blanchir(fond))
    dessin(t)
    t.xpm(nom)


def blanchir(couleur):
    r, g, b = (int(couleur[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(min(255, c + (255 - c) // 2) for c in (r, g, b))


def symbole_marche(t):
    t.anneau(v(12), v(12.5), v(6.5), v(2), "#FFFFFF", 120, 60)
    t.rectangle(round(v(11)), round(v(4)), round(v(12.5)), round(v(12)), "#FFFFFF")


def symbole_occupe(t):
    t.polygone([(v(7), v(5)), (v(17), v(5)), (v(12), v(12))], "#FFFFFF")
    t.polygone([(v(7), v(19)), (v(17), v(19)), (v(12), v(12))], "#FFFFFF")


def symbole_arret(t):
    t.rectangle(round(v(7)), round(v(7)), round(v(16.5)), round(v(16.5)), "#FFFFFF")


def melanger(a, b, k):
    """The colour k of the way from a to b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * k) for x, y in zip(ca, cb))


def bouton_rond(t, cx, cy, r, couleur, bord):
    """A round push button lit from the upper left: a dark rim, the cap shaded
    from its lit side to its far side, and a soft highlight."""
    t.disque(cx, cy, r, bord)
    for y in range(t.hauteur):
        for x in range(t.largeur):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            if d <= r - 1.5:
                ombre = (dx + dy) / (2 * r)  # -0.7 on the lit side, +0.7 on the far side
                teinte = melanger(couleur, "#000000", 0.35 * ombre) if ombre > 0 else \
                    melanger(couleur, "#FFFFFF", -0.45 * ombre)
                t.point(x, y, teinte)
    t.disque(cx - r * 0.35, cy - r * 0.4, r * 0.22, melanger(couleur, "#FFFFFF", 0.6))


def bouton_arret(nom, rouge):
    """The stop button: a red round push button in a square grey housing."""
    t = Toile(48)
    gris, sombre, clair = "#8E9399", "#4E5358", "#C4C8CC"
    t.rectangle(1, 1, 46, 46, sombre)
    t.rectangle(1, 1, 45, 45, clair)
    t.rectangle(2, 2, 45, 45, gris)
    for x, y in ((1, 1), (46, 1), (1, 46), (46, 46)):
        t.point(x, y, None)
    for x, y in ((7, 7), (40, 7), (7, 40), (40, 40)):
        t.disque(x + 0.5, y + 0.5, 1.6, sombre)
    t.disque(24, 24, 18.5, "#2E3236")
    bouton_rond(t, 24, 24, 17, rouge, "#5A0A0A")
    t.xpm(nom)


def bouton_reprise(nom, jaune):
    """The continue button: a small yellow round button that carries the
    return arrow of the Enter key."""
    t = Toile(32)
    bouton_rond(t, 16, 16, 15.5, jaune, "#6A5400")
    trait = "#202020"
    t.rectangle(20, 8, 22, 18, trait)         # down the right side
    t.rectangle(11, 16, 22, 18, trait)        # then to the left
    t.polygone([(6, 17), (12, 12), (12, 22)], trait)  # the arrow head
    t.xpm(nom)


def segment_epais(t, a, b, demi_largeur, couleur):
    (x1, y1), (x2, y2) = a, b
    longueur = math.hypot(x2 - x1, y2 - y1)
    nx, ny = -(y2 - y1) / longueur * demi_largeur, (x2 - x1) / longueur * demi_largeur
    t.polygone([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)], couleur)
    t.disque(x1, y1, demi_largeur, couleur)
    t.disque(x2, y2, demi_largeur, couleur)


def silhouette_bras(t, echelle, x0, y0, corps, articulation):
    """A six-axis arm seen from the side: base, upper arm up, forearm forward."""
    p = lambda x, y: (x0 + x * echelle, y0 - y * echelle)
    t.polygone([p(-9, 0), p(9, 0), p(7, 3), p(-7, 3)], corps)
    t.rectangle(int(p(-4, 0)[0]), int(p(0, 8)[1]), int(p(4, 0)[0]), int(p(0, 0)[1]), corps)
    segment_epais(t, p(0, 8), p(5, 22), 2.2 * echelle, corps)
    segment_epais(t, p(5, 22), p(20, 25), 1.7 * echelle, corps)
    segment_epais(t, p(20, 25), p(23, 21), 1.0 * echelle, corps)
    for x, y, r in ((0, 8, 2.6), (5, 22, 2.1), (20, 25, 1.4)):
        cx, cy = p(x, y)
        t.disque(cx, cy, r * echelle, articulation)


def ecran_accueil():
    t = Toile(420, 240)
    for y in range(240):
        k = y * 40 // 240
        couleur = "#%02X%02X%02X" % (16 + k, 28 + k, 48 + 2 * k)
        t.rectangle(0, y, 419, y, couleur)
    for x in range(0, 420, 30):
        t.rectangle(x, 200, x, 239, "#3A4E6A")
    t.rectangle(0, 200, 419, 200, "#4A6080")
    silhouette_bras(t, 5.5, 270, 200, "#8FA3B8", "#F08A00")
    t.xpm("accueil")


def icone():
    t = Toile(32)
    t.disque(16, 16, 15.5, "#1E3048")
    silhouette_bras(t, 0.85, 10, 27, "#C8D2DC", "#F08A00")
    t.xpm("icone")


def main():
    os.makedirs(SORTIE, exist_ok=True)
    for numero in range(1, 6):
        image_axe(numero)
    voyant("voyant0", "#F08A00", symbole_marche)
    voyant("voyant1", "#20A030", symbole_occupe)
    voyant("voyant2", "#D02020", symbole_arret)
    bouton_arret("arret0", "#C01818")
    bouton_arret("arret1", "#FF4A3A")
    bouton_reprise("reprise0", "#E8B800")
    bouton_reprise("reprise1", "#FFE85A")
    ecran_accueil()
    icone()


if __name__ == "__main__":
    main()
