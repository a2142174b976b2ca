#include "ui/centred_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QRect>

namespace look {

namespace {

// Lives as the dialog's child, so it stops watching when the dialog goes.
class CentreOverParent : public QObject {
public:
    CentreOverParent(QDialog* dialog, QWidget* parent_window)
        : QObject(dialog), dialog_(dialog), parent_window_(parent_window) {
        parent_window->installEventFilter(this);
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
            if (!dialog_->isVisible()) dialog_->open();
            centre();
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
};

}  // namespace

void open_centred(QDialog* dialog) {
    QWidget* parent_window = dialog->parentWidget()->window();
    auto* keeper = new CentreOverParent(dialog, parent_window);
    if (!parent_window->isVisible()) return;
    dialog->open();
    keeper->centre();
}

}  // namespace look
