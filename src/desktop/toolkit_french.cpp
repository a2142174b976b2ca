// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/toolkit_french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Qt 6 asks for the file dialog's type names ("Folder", "Drive"…)
// under the context of its icon provider, which its French catalogue does not
// have yet; the catalogue holds the same texts under the file dialog's own.
class FileTypeNames final : public QTranslator {
public:
    FileTypeNames(const QTranslator& catalogue, QObject* parent)
        : QTranslator(parent), catalogue_(catalogue) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        return catalogue_.translate("QFileDialog", source, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& catalogue_;
};

}  // namespace

bool install_toolkit_french(QCoreApplication& app) {
    auto* catalogue = new QTranslator(&app);
    if (!catalogue->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    if (!QCoreApplication::installTranslator(catalogue)) return false;
    QCoreApplication::installTranslator(new FileTypeNames(*catalogue, catalogue));
    return true;
}
