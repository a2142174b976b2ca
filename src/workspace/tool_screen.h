// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <string_view>

#include "store/tile.h"

class Platform;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Pieces the agenda and the gradebook share.
namespace tool_screen {

// A sidebar button at the sidebar's full width with `gap` free above and below it.
QPushButton* sidebar_button(QVBoxLayout* sidebar, const QString& text, const QString& color,
                            const QString& hover, const char* object_name, int gap);

// The screen's title in "Segoe UI Light" 50, aligned left.
QLabel* heading(QWidget* parent, const QString& text);

// Raises the open window of that object name among `windows`; false when none is open.
bool bring_forward(const QList<QPointer<QWidget>>& windows, const QString& object_name);

// True, with a French box over `parent`, when `chosen` lies inside
// `data_folder`: `what` ("un export", "une sauvegarde") would replace the
// program's own files there.
bool refuse_inside_data_folder(Platform& platform, QWidget* parent, const std::filesystem::path& data_folder,
                               const QString& chosen, const QString& what);

// Asks where to put `content` and writes it there atomically; a box says
// where it went (followed by `left_out`, a line on what the file lacks, when
// there is one) or why it could not be written. A place inside `data_folder`
// is refused: an export must never replace the program's own files. Nothing
// happens when the pupil cancels.
void save_export(Platform& platform, QWidget* parent, const std::filesystem::path& data_folder,
                 const QString& title, const QString& suggested_name, const QString& filter,
                 std::string_view content, const QString& left_out = {});

// The add window of the agenda and of the gradebook: a dialog over `owner`,
// on top and deleted once closed, holding one column of centred pieces.
class AddWindow {
public:
    // `available`: the screen's area for windows (Platform), which it fits.
    AddWindow(QWidget* owner, const char* object_name, const QString& title, QSize size,
              const QRect& available);
    QDialog* window() const { return window_; }
    QVBoxLayout* column() const { return column_; }
    // `widget` centred in the column.
    void add_centred(QWidget* widget) const;
    // A line in "Segoe UI" 13, over the field it names.
    void add_label(const QString& text) const;
    // `field` named, 250 wide and centred.
    void add_field(QWidget* field, const char* object_name, const QString& accessible) const;
    // "Matière:" over a menu of the subjects of `tiles` (subject_choices) named
    // `object_name`, and below it, when the menu leaves tiles out, the grey line
    // that says how many, named `left_out_name`; the menu's accessible
    // description says it too.
    QComboBox* add_subject_menu(const std::vector<plumora::Tile>& tiles, const char* object_name,
                                const char* left_out_name) const;

private:
    QDialog* window_;
    QVBoxLayout* column_;
};

}  // namespace tool_screen
