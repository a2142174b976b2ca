// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>
#include <QPushButton>
#include <QString>

// Widgets that show a text that may not fit: cut with "…" at the width they
// are given, whole in their tooltip then. Either may shrink below its text's
// width, so a long name never widens a row or a window. Texts are shown as
// plain text.
namespace look {

class ElidedLabel : public QLabel {
public:
    // `mode`: where the cut falls. In the middle is for file names: the stem
    // is cut in its middle and the extension stays whole, clear of what stands
    // beside the label. Each line is cut on its own, and never through the
    // ink of its last letter.
    ElidedLabel(const QString& text, Qt::TextElideMode mode, QWidget* parent);
    void set_text(const QString& text);
    // What is drawn at the present width.
    QString shown_text() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void update_tooltip();
    Qt::TextElideMode mode_;
};

class ElidedButton : public QPushButton {
public:
    ElidedButton(const QString& text, QWidget* parent);
    // The whole text, and what is drawn of it at the present width.
    QString full_text() const { return full_; }
    QString shown_text() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString full_;
};

}  // namespace look
