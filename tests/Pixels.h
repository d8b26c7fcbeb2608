#pragma once
// Reading pictures of the 3D view in window tests.
#include <QImage>
#include <QSize>
#include <cmath>
#include <cstdlib>

#include "FenetreEssai.h"
#include "kinematics/Repere.h"
#include "ui/view/VueGL.h"

namespace tarvel {

// The grey the view clears to.
inline bool Fond(QRgb p) {
    return std::abs(qRed(p) - 128) < 3 && std::abs(qGreen(p) - 128) < 3 && std::abs(qBlue(p) - 128) < 3;
}

inline int Compter(const QImage& image, bool (*critere)(QRgb), QRect zone) {
    int n = 0;
    zone = zone.intersected(image.rect());
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) n += critere(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

inline int Compter(const QImage& image, bool (*critere)(QRgb)) {
    return Compter(image, critere, image.rect());
}

// The main view drawn now, as its framebuffer holds it.
inline QImage ImageVue(FenetreEssai& f) {
    auto* vue = f.Trouver<VueGL>("Pic");
    vue->Pic_Paint();
    return vue->grabFramebuffer();
}

// Where the standard camera puts the world point p in a picture of this size:
// the pan, the rotations zm, ym, xm, the zoom, then gluLookAt from (20, 0, 0)
// with z up, which gives eye coordinates (y, z, x - 20), and a perspective of
// 10 degrees.
inline QPoint ProjeterVue(const Vue& v, const Vecteur& p, QSize taille) {
    Vecteur q{p.x + v.PosY, p.y + v.PosY, p.z + v.PosX};
    q = Point(Rotation({0, 0, 1}, v.zm), q);
    q = Point(Rotation({1, 0, 0}, v.ym), q);
    q = Point(Rotation({0, 1, 0}, v.xm), q);
    const double xe = v.Zoom * q.y, ye = v.Zoom * q.z, ze = v.Zoom * q.x - 20;
    const double f = 1 / std::tan(5 * std::acos(-1.0) / 180);
    const double aspect = static_cast<double>(taille.width()) / taille.height();
    const double xn = f / aspect * xe / -ze, yn = f * ye / -ze;
    return {static_cast<int>(std::lround((xn + 1) / 2 * taille.width())),
            static_cast<int>(std::lround((1 - yn) / 2 * taille.height()))};
}

}  // namespace tarvel
