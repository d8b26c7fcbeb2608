#pragma once
// Reading pictures of the 3D view in window tests.
#include <QImage>
#include <cstdlib>

#include "FenetreEssai.h"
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

}  // namespace tarvel
