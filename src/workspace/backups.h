// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <filesystem>

#include "store/backup_manifest.h"

class QWidget;
class ScreenContext;

// A pupil's folder, or the whole data folder, as one archive where the user
// chooses, and a pupil's restore of such an archive; boxes over `window`.
class Backups : public QObject {
public:
    explicit Backups(ScreenContext& context) : context_(context) {}

    void backup_work(QWidget* window);
    void restore_work(QWidget* window);
    // Writes the archive of `source` (a pupil's folder or the data folder) to a
    // file the user picks outside the data folder, showing the imports'
    // progress dialog when it lasts.
    void save_backup(QWidget* window, const std::filesystem::path& source, plumora::BackupScope scope,
                     const QString& suggested_name);

private:
    ScreenContext& context_;
};
