// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/left_out_tiles.h"

#include <QLabel>

#include "store/workspace_files.h"
#include "ui/look.h"
#include "workspace/rules/subjects.h"

using namespace plumora;

namespace {

// Works out how many tiles a window does not list and turns that into a sentence and a grey label
// for the window to show.
QString left_out_tiles_text(const std::vector<Tile>& tiles, const QString& shown_by) {
    // With 27 tiles of which 24 are shown, this gives 3.
    const std::size_t left_out = tiles.size() - shown_tile_count(tiles);
    if (left_out == 0) return {};
    const QString what = left_out == 1 ? QString("1 autre tuile n'est pas affichée")
                                       : QString("%1 autres tuiles ne sont pas affichées").arg(left_out);
    return what + QString(" : %1 en montre %2 au plus.").arg(shown_by, QString::number(tile_limit));
}

}  // namespace

QLabel* left_out_tiles_label(QWidget* parent, const std::vector<Tile>& tiles, const QString& shown_by,
                             const char* object_name, int pixel_size) {
    const QString text = left_out_tiles_text(tiles, shown_by);
    // An empty text means that nothing is left out, so callers must test for nullptr before adding
    // the label to a layout.
    if (text.isEmpty()) return nullptr;
    auto* line = look::label(parent, text, look::font(look::Face::Regular, pixel_size), "gray");
    line->setObjectName(object_name);
    line->setWordWrap(true);
    return line;
}
