/*
 * Sets the default GL surface format, taken by every GL surface created afterwards.
 */
#include "ui/view/FormatSurface.h"

#include <QSurfaceFormat>

namespace tarvel {

void DefinirFormatSurface() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace tarvel
