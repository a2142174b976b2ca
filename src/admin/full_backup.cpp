/*
 * Starts a backup of the whole data folder, under a zip name that carries the current date.
 */
#include "context/data_files.h"
#include "app/plumora.h"
#include "app/screens.h"
#include "ui/platform.h"

void Plumora::admin_full_backup() {
    screens_->backups.save_backup(this, files().folder.root(), plumora::BackupScope::DataFolder,
                QString("plumora-sauvegarde-complete-%1.zip").arg(platform().now().toString("yyyy-MM-dd")));
}
