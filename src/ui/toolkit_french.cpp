/*
 * Loads the toolkit's own French catalogue from its translations directory and installs it on
 * `app`, returning whether both steps succeeded.
 */
#include "ui/toolkit_french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool install_toolkit_french(QCoreApplication& app) {
    auto* catalogue = new QTranslator(&app);
    if (!catalogue->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    return QCoreApplication::installTranslator(catalogue);
}
