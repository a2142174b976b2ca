// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file or a folder through the desktop reports what happened: the
// desktop of this test knows one application, for folders, and none for
// anything else.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt_platform.h"

namespace {

QTemporaryDir desktop;  // the test's whole XDG world

QString marker() { return desktop.filePath("opened.txt"); }

// A file manager that notes what it was asked to show.
bool install_folder_application() {
    const QString script = desktop.filePath("file-manager.sh");
    QFile opener(script);
    if (!opener.open(QIODevice::WriteOnly)) return false;
    // Written aside and then renamed, so that the marker never stands half-written.
    opener.write(
        QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(marker()).toUtf8());
    opener.close();
    opener.setPermissions(opener.permissions() | QFile::ExeOwner);
    if (!QDir().mkpath(desktop.filePath("data/applications")) || !QDir().mkpath(desktop.filePath("config")))
        return false;
    QFile entry(desktop.filePath("data/applications/test-file-manager.desktop"));
    if (!entry.open(QIODevice::WriteOnly)) return false;
    entry.write(QString("[Desktop Entry]\nType=Application\nName=Gestionnaire de test\nExec=%1 %u\n"
                        "MimeType=inode/directory;\n")
                    .arg(script)
                    .toUtf8());
    QFile defaults(desktop.filePath("config/mimeapps.list"));
    if (!defaults.open(QIODevice::WriteOnly)) return false;
    defaults.write("[Default Applications]\ninode/directory=test-file-manager.desktop\n");
    return true;
}

}  // namespace

class DesktopOpenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(install_folder_application()); }

    void a_folder_opens_in_the_file_manager() {
        const QTemporaryDir folder;
        QVERIFY(QtPlatform().open_with_desktop(folder.path()));
        QTRY_VERIFY(QFile::exists(marker()));
        QFile opened(marker());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QVERIFY2(opened.readAll().contains(QFile::encodeName(QDir(folder.path()).dirName())), "another path");
    }

    // Nothing can open it: the caller is told, so that it can say so.
    void a_file_that_nothing_opens_is_reported() {
        const QTemporaryDir folder;
        const QString path = folder.filePath("notes.plumora-inconnu");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x01\x02\x03 données sans type connu");
        file.close();
        QVERIFY(!QtPlatform().open_with_desktop(path));
    }
};

int main(int argc, char** argv) {
    // Before anything asks the desktop: its applications are those of the test alone.
    qputenv("XDG_DATA_HOME", desktop.filePath("data").toUtf8());
    qputenv("XDG_DATA_DIRS", desktop.filePath("none").toUtf8());
    qputenv("XDG_CONFIG_HOME", desktop.filePath("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", desktop.filePath("none").toUtf8());
    QGuiApplication app(argc, argv);
    DesktopOpenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_open_test.moc"
