// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/chart_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/platform.h"

namespace chart_loader {

namespace {

// lib/plumora/ beside bin/: where the build puts it and where the package installs it.
QString module_path() {
    return QDir(QCoreApplication::applicationDirPath()).filePath("../lib/plumora/plumora-chart.so");
}

}  // namespace

const chart_module::Entry* entry(Platform& platform, QWidget* parent) {
    static const chart_module::Entry* loaded = nullptr;
    if (loaded) return loaded;
    const QString path = QDir::cleanPath(module_path());
    // Widgets made by the module outlive any one window: it is never unloaded.
    auto* library = new QLibrary(path);
    const auto function =
        reinterpret_cast<chart_module::EntryFunction>(library->resolve(chart_module::entry_name));
    const chart_module::Entry* found = function ? function() : nullptr;
    if (!found || found->version != chart_module::version) {
        const QString reason =
            function ? QString("il vient d'une autre version de Plumora") : library->errorString();
        platform.error(parent, "Erreur",
                       QString("Le graphique ne peut pas s'afficher : le module « %1 » n'a pas pu "
                               "être chargé (%2).")
                           .arg(path, reason));
        library->unload();
        delete library;
        return nullptr;
    }
    loaded = found;
    return loaded;
}

}  // namespace chart_loader
