// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/centred_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QRect>
#include <QWidget>

#include "ui/focus_return.h"
#include "ui/window_fit.h"

namespace look {

namespace {

// Where a window of outer rectangle `outer` stands centred over `parent`,
// kept inside the screen's area it was fitted to.
QPoint centred_over(QRect outer, const QWidget& parent, const QWidget& window) {
    outer.moveCenter(parent.frameGeometry().center());
    const std::optional<QRect> area = fitted_area(window);
    return area ? placed_inside(outer, *area) : outer.topLeft();
}

// Lives as the dialog's child, so it stops watching when the dialog goes.
class CentreOverParent : public QObject {
public:
    CentreOverParent(QDialog* dialog, QWidget* parent_window)
        : QObject(dialog),
          dialog_(dialog),
          parent_window_(parent_window),
          waiting_(!parent_window->isVisible()) {
        parent_window->installEventFilter(this);
    }

    // Opens the dialog now, or when the parent is first shown.
    void open() {
        if (waiting_) return;
        dialog_->open();
        centre();
        dialog_->raise();
        dialog_->activateWindow();
    }

    void centre() { dialog_->move(centred_over(dialog_->frameGeometry(), *parent_window_, *dialog_)); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // Once only: a closed dialog is not brought back by a restored window.
            if (waiting_) {
                waiting_ = false;
                open();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (dialog_->isVisible()) centre();
            break;
        default: break;
        }
        return false;
    }

private:
    QDialog* dialog_;
    QWidget* parent_window_;
    bool waiting_;
};

}  // namespace

void show_over_parent(QWidget* window) {
    const QWidget* parent_window = window->parentWidget()->window();
    // Not shown yet, the window has no frame: it will get one like its parent's.
    const QSize decoration = parent_window->frameGeometry().size() - parent_window->geometry().size();
    window->move(centred_over(QRect(QPoint(), window->size() + decoration), *parent_window, *window));
    show_active(window);
}

void open_centred(QDialog* dialog) {
    QWidget* parent_window = dialog->parentWidget()->window();
    (new CentreOverParent(dialog, parent_window))->open();
}

}  // namespace look
