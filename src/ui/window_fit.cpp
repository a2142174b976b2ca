// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_fit.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace look {

namespace {

constexpr const char* area_property = "look_fitted_area";
constexpr const char* fit_once_framed = "look.fit_once_framed";

// A title bar and thin borders, a little more than most window managers draw:
// a window fitted before its frame is known is at worst a few pixels smaller
// than it could be, never larger than the screen.
constexpr QMargins usual_frame(4, 40, 4, 4);

void keep_inside(QWidget& window, const QRect& available) {
    const QRect outer(window.frameGeometry().topLeft(), window.size().grownBy(frame_margins(window)));
    const QPoint corner = placed_inside(outer, available);
    if (corner != outer.topLeft()) window.move(corner);
}

// A window sized before it was first shown had its frame guessed. Once the
// window manager has framed it, it is fitted again with the frame it drew,
// unless the user has resized or maximised it meanwhile.
class FitOnceFramed final : public QObject {
public:
    FitOnceFramed(QWidget& window, QSize wanted, QSize guessed, bool fixed, const QRect& available)
        : QObject(&window),
          window_(window),
          wanted_(wanted),
          guessed_(guessed),
          fixed_(fixed),
          available_(available) {
        setObjectName(fit_once_framed);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            refit();
            deleteLater();
        }
        return false;
    }

private:
    void refit() {
        if (window_.isMaximized() || window_.isFullScreen() || window_.size() != guessed_) return;
        const QSize size = fitted_size(wanted_, frame_margins(window_), available_);
        if (size == guessed_) return;
        if (fixed_) window_.setFixedSize(size);
        else
            window_.resize(size);
        keep_inside(window_, available_);
    }

    QWidget& window_;
    QSize wanted_, guessed_;
    bool fixed_;
    QRect available_;
};

}  // namespace

QSize fitted_size(QSize wanted, QMargins frame, const QRect& available) {
    const int room_width = available.width() - frame.left() - frame.right();
    const int room_height = available.height() - frame.top() - frame.bottom();
    return {std::max(1, std::min(wanted.width(), room_width)),
            std::max(1, std::min(wanted.height(), room_height))};
}

QPoint placed_inside(const QRect& outer, const QRect& available) {
    const auto within = [](int start, int length, int low, int length_there) {
        return std::max(low, std::min(start, low + length_there - length));
    };
    return {within(outer.x(), outer.width(), available.x(), available.width()),
            within(outer.y(), outer.height(), available.y(), available.height())};
}

QMargins frame_margins(const QWidget& window) {
    const QWidget* top = window.window();
    if (top->isVisible() && top->windowHandle()) return top->windowHandle()->frameMargins();
    return usual_frame;
}

void fit_main_window(QWidget& window, std::optional<QSize> wanted, bool fixed, const QRect& available) {
    const bool filled = window.isMaximized() || window.isFullScreen();
    if (filled && !fixed) {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    if (filled) window.showNormal();
    const QSize size = fitted_size(wanted.value_or(window.size()), frame_margins(window), available);
    if (fixed) {
        window.setFixedSize(size);
    } else {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (size != window.size()) window.resize(size);
    }
    // A later screen's size replaces the one waiting for the frame.
    delete window.findChild<QObject*>(fit_once_framed, Qt::FindDirectChildrenOnly);
    if (!window.isVisible()) {
        new FitOnceFramed(window, wanted.value_or(window.size()), size, fixed, available);
        return;
    }
    // A window grows from where it stands, so a larger screen can reach past
    // the desktop's edge; it comes back inside, as desktop windows do.
    keep_inside(window, available);
}

void fit_secondary_window(QWidget& window, QSize wanted, bool fixed, const QRect& available) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : &window;
    const QSize size = fitted_size(wanted, frame_margins(*owner), available);
    if (fixed) window.setFixedSize(size);
    else
        window.resize(size);
    window.setProperty(area_property, available);
}

std::optional<QRect> fitted_area(const QWidget& window) {
    const QVariant area = window.property(area_property);
    if (!area.isValid()) return std::nullopt;
    return area.toRect();
}

}  // namespace look
