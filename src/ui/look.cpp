// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "ui/elided_text.h"
#include "ui/plain_text.h"

namespace look {

namespace {

// The first of `candidates` that is installed, or none. Only installed
// families are named: asking for a missing one first sends every lookup
// through the system's slow substitution search. The list of installed
// families is read once; asking the database family by family would run that
// same search for each missing one.
QStringList first_installed(std::initializer_list<const char*> candidates) {
    // The list is read on the first call, so that call must come after the application object
    // exists, because QFontDatabase needs it. Fonts installed later are not seen until the next
    // start.
    static const QStringList installed = QFontDatabase::families();
    // Case is ignored in the comparison, but the name returned is the one spelt in `candidates`.
    // Their order is the preference: with both "Segoe UI" and "Open Sans" installed, only the
    // first is returned.
    for (const char* family : candidates)
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive)) return {family};
    return {};
}

// "Segoe UI" where it is installed; elsewhere Open Sans, close to it in shape,
// whose Light face stands in for "Segoe UI Light". Glyphs neither has (arrows,
// a few symbols) come from the system's fallback font.
QStringList families(Face face) {
    // This has to be initialised before the two lists below, which append it. It is an empty list
    // where the emoji font is missing, and appending it then changes nothing.
    static const QStringList emoji = first_installed({"Noto Color Emoji"});
    static const QStringList regular = first_installed({"Segoe UI", "Open Sans"}) + emoji;
    // With only Open Sans and the emoji font installed, this list equals the regular one; the thin
    // strokes then come from the weight that font() sets, not from the family name.
    static const QStringList light = first_installed({"Segoe UI Light", "Segoe UI", "Open Sans"}) + emoji;
    return face == Face::Light ? light : regular;
}

// Builds the whole sheet of one entry, resting and focused. The focused frame is at least 2 pixels
// wide, so a width of 0 shows no frame until the entry has the focus, 1 grows to 2, and 3 stays 3.
QString entry_sheet(const QString& border_color, int border_width) {
    // The focused entry's frame is lighter; a frame of its own colour (the
    // sign-in's red after a failure) stays that colour, lightened.
    const bool plain = border_width == 0 || border_color == theme_entry_border;
    // lighter(140) multiplies the colour's brightness by 1.4: "#a20021", whose strongest channel
    // is 162, gets a focused frame with about 227 there. The default border colour, or no border
    // at all, takes the shared focus colour instead.
    const QString focus_color = plain ? focus_ring : QColor(border_color).lighter(140).name();
    // Each arg() call fills the lowest marker still left, so the calls must stay in the order of
    // the numbers. The first call fills %1 and %2 together.
    return QString(
               "QLineEdit { background: %1; color: %2; border: %3px solid %4;"
               " border-radius: 0px; padding: 0 6px; }"
               " QLineEdit:focus { border: %5px solid %6; }")
        .arg(theme_entry, theme_text)
        .arg(border_width)
        .arg(border_color)
        .arg(std::max(border_width, 2))
        .arg(focus_color);
}

}  // namespace

// Sizes are set in pixels, so they do not follow the screen's point-to-pixel ratio.
QFont font(Face face, int pixel_size, bool bold) {
    QFont f;
    f.setFamilies(families(face));
    f.setPixelSize(pixel_size);
    // Bold wins over the face: a bold Light font asks for Bold. Otherwise the Light weight is what
    // selects the thin cut of a family that holds several, such as Open Sans.
    f.setWeight(bold ? QFont::Bold : face == Face::Light ? QFont::Light : QFont::Normal);
    return f;
}

// Sets style, palette, font and sheet for the whole application. The palette covers what the sheet
// leaves to the style, so a theme colour used in both has to agree. The application takes
// ownership of the style object.
void apply(QApplication& app) {
    app.setStyle(QStyleFactory::create("Fusion"));
    // Setting a role without naming a colour group sets it for active, inactive and disabled
    // widgets alike.
    QPalette p;
    const QColor window(theme_window), text(theme_text);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(theme_entry));
    p.setColor(QPalette::AlternateBase, QColor(theme_frame));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(theme_button));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(theme_button));
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::PlaceholderText, QColor("gray"));
    p.setColor(QPalette::ToolTipBase, QColor(theme_frame));
    p.setColor(QPalette::ToolTipText, text);
    app.setPalette(p);
    app.setFont(font(Face::Regular, 13));
    // The arguments at the end are numbered by position, %1 for the text colour to %8 for the
    // focus ring, so a new one belongs at the end. The transparent borders of check boxes and of
    // scroll areas with `focus_frame` reserve the frame's room: gaining the focus only changes a
    // colour and moves nothing.
    app.setStyleSheet(QString(R"(
        QWidget { color: %1; }
        QMainWindow, QDialog { background: %2; }
        QPushButton { background: %3; border: none; border-radius: 0px; padding: 4px 8px; }
        QPushButton:hover { background: %4; }
        QPushButton:focus { border: 2px solid %8; outline: none; }
        QLineEdit, QTextEdit, QPlainTextEdit { background: %5; border: 1px solid %6;
            border-radius: 0px; }
        QLineEdit { lineedit-password-character: 42; }
        QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus { border: 2px solid %8; }
        QComboBox { background: %3; border: none; border-radius: 0px; padding: 4px 8px;
            combobox-popup: 0; }
        QComboBox:focus { border: 2px solid %8; }
        QComboBox QAbstractItemView { background: %7; border-radius: 0px; }
        QMenu { background: %7; border-radius: 0px; }
        QCheckBox::indicator { width: 18px; height: 18px; border: 2px solid %3;
            border-radius: 0px; background: transparent; }
        QCheckBox::indicator:checked { background: %3; image: url(:/look/check_tick.png); }
        QCheckBox { border: 1px solid transparent; padding: 1px; }
        QCheckBox:focus { border-color: %8; }
        QScrollArea { background: transparent; border: none; }
        QScrollArea[focus_frame="true"] { border: 2px solid transparent; }
        QScrollArea[focus_frame="true"]:focus { border-color: %8; }
        QScrollBar:vertical { background: %2; width: 12px; }
        QScrollBar::handle:vertical { background: #555555; min-height: 20px; }
        QScrollBar:horizontal { background: %2; height: 12px; }
        QScrollBar::handle:horizontal { background: #555555; min-width: 20px; }
        QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
    )")
                          .arg(theme_text, theme_window, theme_button, theme_button_hover, theme_entry,
                               theme_entry_border, theme_frame, focus_ring));
}

// Without `accessible`, the object name is also what a screen reader says, so it should then be
// readable text.
void name(QWidget* widget, const QString& object_name, const QString& accessible) {
    widget->setObjectName(object_name);
    widget->setAccessibleName(accessible.isEmpty() ? object_name : accessible);
}

namespace {

// Gives a button its own sheet, which wins over the application's where both set the same
// property. An empty colour adds no declaration for that property.
QPushButton* styled(QPushButton* b, const QString& color, const QString& hover, const QString& text_color) {
    b->setCursor(Qt::PointingHandCursor);
    QString sheet = "QPushButton { border: none; border-radius: 0px;";
    if (!color.isEmpty()) sheet += " background: " + color + ";";
    if (!text_color.isEmpty()) sheet += " color: " + text_color + ";";
    sheet += " }";
    if (!hover.isEmpty()) sheet += " QPushButton:hover { background: " + hover + "; }";
    // The focus frame is repeated here because the "border: none" above, being in the widget's own
    // sheet, would otherwise hide the application's focus frame.
    sheet += " QPushButton:focus { border: 2px solid " + focus_ring + "; outline: none; }";
    b->setStyleSheet(sheet);
    return b;
}

}  // namespace

// Ampersands are doubled before the button sees them: "A & B" is passed as "A && B" and shows as
// "A & B".
QPushButton* button(QWidget* parent, const QString& text, const QString& color, const QString& hover,
                    const QString& text_color) {
    return styled(new QPushButton(plain_button_text(text), parent), color, hover, text_color);
}

// The pointer is kept in its own type because styled() returns a plain QPushButton. The text goes
// to ElidedButton unchanged, and no text colour is set.
ElidedButton* elided_button(QWidget* parent, const QString& text, const QString& color,
                            const QString& hover) {
    auto* b = new ElidedButton(text, parent);
    styled(b, color, hover, {});
    return b;
}

QLabel* label(QWidget* parent, const QString& text, const QFont& f, const QString& text_color) {
    auto* l = new QLabel(parent);
    set_plain_text(l, text);
    l->setFont(f);
    // The transparent background lets the fill of the parent show through. The sheet names no
    // font, so the one set above stays in force.
    l->setStyleSheet("background: transparent;" +
                     (text_color.isEmpty() ? QString() : " color: " + text_color + ";"));
    return l;
}

QLineEdit* entry(QWidget* parent, const QString& placeholder) {
    auto* e = new QLineEdit(parent);
    e->setPlaceholderText(placeholder);
    e->setFont(font(Face::Regular, 13));
    set_entry_border(e, theme_entry_border, 2);
    return e;
}

// Replaces the entry's whole sheet, so any other rule put on it before is lost. Colour and width
// are also kept as dynamic properties, where they can be read back without parsing the sheet.
void set_entry_border(QLineEdit* e, const QString& color, int width) {
    e->setStyleSheet(entry_sheet(color, width));
    e->setProperty("border_color", color);
    e->setProperty("border_width", width);
}

QWidget* frame(QWidget* parent, const QString& color) {
    auto* f = new QWidget(parent);
    // Makes the widget paint the background its sheet gives it.
    f->setAttribute(Qt::WA_StyledBackground, true);
    // ".QWidget" matches plain frames only, so labels and buttons inside keep their own look.
    f->setStyleSheet(".QWidget { background: " + (color.isEmpty() ? QString("transparent") : color) + "; }");
    return f;
}

// The sheet comes back as a child of the area but not yet as its scrolled widget: the caller gives
// it a layout and content first, then calls setWidget, which hands it to the area.
ScrollingSheet scrolling_sheet(QWidget* parent, const QString& object_name) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(object_name);
    // The sheet follows the viewport's width and may grow taller than it, which is what scrolls.
    // With the horizontal bar off, content whose minimum width exceeds the viewport is cut at the
    // side.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the viewport itself: a rule without a selector would reach every button inside.
    area->viewport()->setStyleSheet(".QWidget { background: transparent; }");
    return {area, frame(area)};
}

// `container` must already have a layout, since it is used without a check. The new column
// installs itself on the filled frame, which owns it.
FilledColumn filled_column(QWidget* container, const QString& color) {
    auto* filled = frame(container, color);
    container->layout()->addWidget(filled);
    return {filled, new QVBoxLayout(filled)};
}

// `container` must already have a box layout, horizontal or vertical: the cast below is not
// checked at run time.
SidebarLayout sidebar_layout(QWidget* container, int width, const QString& color) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The row is made without a parent; addLayout hands it to the container's layout, which then
    // owns it.
    static_cast<QBoxLayout*>(container->layout())->addLayout(row);
    auto* sidebar = frame(container, color);
    sidebar->setFixedWidth(width);
    auto* column = new QVBoxLayout(sidebar);
    // The sidebar goes in first, so whatever the caller adds to the row later stands beside it and
    // takes the remaining width.
    row->addWidget(sidebar);
    return {sidebar, column, row};
}

}  // namespace look
