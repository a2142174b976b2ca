#include "ui/centred_dialog.h"
#include "ui/focus_return.h"

#include <QDialog>
#include <QEvent>
#include <QRect>
#include <QWidget>

namespace look {

namespace {

// Lives as the dialog's child, so it stops watching when the dialog goes.
class CentreOverParent : public QObject {
public:
    CentreOverParent(QDialog* dialog, QWidget* parent_window)
        : QObject(dialog), dialog_(dialog), parent_window_(parent_window),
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

    void centre() {
        QRect frame = dialog_->frameGeometry();
        frame.moveCenter(parent_window_->frameGeometry().center());
        dialog_->move(frame.topLeft());
    }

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
    QRect frame(QPoint(), window->size() + decoration);
    frame.moveCenter(parent_window->frameGeometry().center());
    window->move(frame.topLeft());
    show_active(window);
}

void open_centred(QDialog* dialog) {
    QWidget* parent_window = dialog->parentWidget()->window();
    (new CentreOverParent(dialog, parent_window))->open();
}

}  // namespace look
