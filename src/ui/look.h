// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class QApplication;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace look {

// Colours the screens share, and the theme's own where a screen keeps the default.
inline const QString blue = "#0078d7", blue_hover = "#005a9e", red = "#a20021", green = "#008a00",
                     grey_111 = "#111111", grey_1a = "#1a1a1a", grey_222 = "#222222", grey_333 = "#333333";
inline const QString theme_window = "#242424", theme_frame = "#2b2b2b", theme_button = "#1f6aa5",
                     theme_button_hover = "#144870", theme_entry = "#343638", theme_entry_border = "#565b5e",
                     theme_text = "#dce4ee";
// The frame of the control that has the keyboard focus.
inline const QString focus_ring = "#8cc4ff";

enum class Face { Regular, Light };

// "Segoe UI" or "Segoe UI Light" where installed, else Open Sans and its
// Light face, with the colour emoji font behind them; sizes are pixels.
QFont font(Face face, int pixel_size, bool bold = false);

// Dark palette and the square-cornered style sheet for the whole application.
void apply(QApplication& app);

// Every interactive widget gets an object name (tests find it) and the same
// text as accessible name (screen readers read it).
void name(QWidget* widget, const QString& object_name, const QString& accessible = {});

class ElidedButton;

// A flat button with a fill and a hover fill; an empty colour keeps the theme's.
// Its text is shown as it is (plain_text.h), as are the label's.
QPushButton* button(QWidget* parent, const QString& text, const QString& color = {},
                    const QString& hover = {}, const QString& text_color = {});
// The same for a text that may not fit, such as a stored name (elided_text.h).
ElidedButton* elided_button(QWidget* parent, const QString& text, const QString& color = {},
                            const QString& hover = {});

QLabel* label(QWidget* parent, const QString& text, const QFont& font, const QString& text_color = {});

// A dark single-line entry; `border_color`/`border_width` draw the frame the
// sign-in screen turns red after a failure.
QLineEdit* entry(QWidget* parent, const QString& placeholder = {});
void set_entry_border(QLineEdit* entry, const QString& color, int width);

// A plain frame filled with `color` (transparent when empty).
QWidget* frame(QWidget* parent, const QString& color = {});

// A frameless area of `parent` that scrolls vertically, showing what is
// behind it, and the transparent sheet to fill and then set as its widget.
struct ScrollingSheet {
    QScrollArea* area;
    QWidget* sheet;
};
ScrollingSheet scrolling_sheet(QWidget* parent, const QString& object_name);

// A frame of `color` filling `container`, with a column for the screen's widgets.
struct FilledColumn {
    QWidget* frame;
    QVBoxLayout* column;
};
FilledColumn filled_column(QWidget* container, const QString& color);

// The tool screens' layout: a full-height sidebar of fixed width on the left
// of `container` and a row to put the screen's own content into beside it.
struct SidebarLayout {
    QWidget* sidebar;
    QVBoxLayout* sidebar_column;
    QHBoxLayout* row;
};
SidebarLayout sidebar_layout(QWidget* container, int width, const QString& color);

}  // namespace look
