// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plain_text.h"

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace look {

void set_plain_text(QLabel* label, const QString& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString plain_tooltip(const QString& text) {
    // A tooltip is read as markup exactly when it looks like markup; such a
    // text is handed over escaped, every other one as it is.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

void set_plain_tooltip(QWidget* widget, const QString& text) { widget->setToolTip(plain_tooltip(text)); }

QString plain_button_text(const QString& text) {
    QString shown = text;
    return shown.replace('&', "&&");
}

void set_plain_title(QWidget* window, const QString& text) {
    // "[*]" marks where a modified window shows its star; a doubled one shows itself.
    QString shown = text;
    window->setWindowTitle(shown.replace("[*]", "[*][*]"));
}

}  // namespace look
