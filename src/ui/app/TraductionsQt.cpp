/*
 * Loads Qt's French catalogue from Qt's translations folder and installs it, reporting whether
 * both steps succeeded.
 */
#include "ui/app/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarvel {

bool ChargerTraductionsQt() {
    // Parented to the application object, which then owns it.
    auto* traducteur = new QTranslator(QCoreApplication::instance());
    if (!traducteur->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducteur;
        return false;
    }
    return QCoreApplication::installTranslator(traducteur);
}

}  // namespace tarvel
