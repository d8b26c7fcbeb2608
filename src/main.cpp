#include <malloc.h>

#include <QApplication>

#include "base/Version.h"
#include "ui/app/FenetrePrincipale.h"
#include "ui/app/TraductionsQt.h"
#include "ui/view/FormatSurface.h"

int main(int argc, char* argv[]) {
    // Keep freed frame buffers: giving them back to the system each frame
    // makes software GL frame times jump.
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    tarvel::DefinirFormatSurface();

    QApplication application(argc, argv);
    QApplication::setApplicationName(tarvel::kNomProduit);
    tarvel::ChargerTraductionsQt();
    tarvel::FenetrePrincipale fenetre(QCoreApplication::applicationDirPath().toStdString());
    fenetre.Charger();
    return application.exec();
}
