// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "store/tile.h"

class QLabel;
class QWidget;

// Every window that lists the tiles lists the first of them only
// (shown_tile_count) and says, in one grey line below, how many it leaves out.

// "3 autres tuiles ne sont pas affichées : {shown_by} en montre 24 au plus."
// as a grey, wrapping label of `parent` named `object_name`, in "Segoe UI" of
// `pixel_size`; nullptr when `tiles` is listed whole.
QLabel* left_out_tiles_label(QWidget* parent, const std::vector<plumora::Tile>& tiles,
                             const QString& shown_by, const char* object_name, int pixel_size);
