#pragma once
// The windows were designed in twips, 15 to the pixel.
#include <QRect>
#include <QString>
#include <QWidget>

namespace tarvel {

inline int Twips(int twips) {
    return twips / 15;
}

// The position and transformation frames are this much wider than designed,
// so that their numbers and caption show whole; the frames on their right
// (destination, gripper, commands and the log over them) move over by as much.
inline constexpr int kElargissementPosition = 450;

inline QRect RectTwips(int gauche, int haut, int largeur, int hauteur) {
    return {Twips(gauche), Twips(haut), Twips(largeur), Twips(hauteur)};
}

// Controls of an array are named "Name_index" so tests find them.
inline QString NomIndice(const char* nom, int indice) {
    return QString("%1_%2").arg(nom).arg(indice);
}

template <typename W>
W* Creer(QWidget* parent, const QString& nom, QRect place) {
    auto* w = new W(parent);
    w->setObjectName(nom);
    w->setGeometry(place);
    return w;
}

}  // namespace tarvel
