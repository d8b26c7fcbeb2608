/*
 * Normalises a jog box's text: it is read leniently and written back rounded to four decimals,
 * while texts whose number is zero are kept as typed.
 */
#include "session/motion/TexteAxe.h"

#include "base/Conventions.h"
#include "geometry/Angles.h"

namespace tarvel {

std::string TexteArrondiAxe(const std::string& texte) {
    double x = LireNombre(texte);
    if (x == 0) return texte;
    return TexteNombre(ArrondiDecimales(x, 4));
}

}  // namespace tarvel
