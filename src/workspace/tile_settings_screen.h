// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>

#include "context/screen_traits.h"
#include "store/json.h"
#include "store/shared_file.h"
#include "store/workspace_files.h"

class Backups;
class QWidget;
class ScreenContext;

// The tile settings window. Each row acts on the tile it shows, found in
// config.json as it is at the click (another window of the same pupil may
// have changed the list), with boxes over the settings `window`. True when
// the list was changed.
class TileSettings : public QObject {
public:
    static const TextRows texts;
    static const SidebarEntry sidebar_entry;

    TileSettings(ScreenContext& context, Backups& backups) : context_(context), backups_(backups) {}

    void show_settings();
    bool rename_sub(plumora::TileRef& tile, const QString& new_name, QWidget* window);
    bool pick_color(plumora::TileRef& tile, QWidget* window);
    void del_sub(const plumora::TileRef& tile, QWidget* window);
    void add_subject(QWidget* window);

private:
    // Applies `edit` to that tile as config.json holds it now (the list and
    // the tile's position in it). When no tile of the file is that tile any
    // more, nothing happens and the "Info" box says so. True when the change
    // was made; `tile` is then the tile as written.
    using TileEdit =
        std::function<plumora::ChangeVerdict(std::vector<plumora::Tile>& tiles, std::size_t position)>;
    bool change_tile(plumora::TileRef& tile, const TileEdit& edit, QWidget* window);

    ScreenContext& context_;
    Backups& backups_;
};
