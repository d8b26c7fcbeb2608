#include <malloc.h>

#include <QApplication>
#include <QSurfaceFormat>

#include "app/FenetrePrincipale.h"
#include "app/Version.h"

int main(int argc, char* argv[]) {
    // Keep freed frame buffers: giving them back to the system each frame
    // makes software GL frame times jump.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication application(argc, argv);
    QApplication::setApplicationName(tarvel::kNomProduit);
    tarvel::FenetrePrincipale fenetre(QCoreApplication::applicationDirPath().toStdString());
    fenetre.Charger();
    return application.exec();
}
