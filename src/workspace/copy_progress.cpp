// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/copy_progress.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "ui/above_all.h"
#include "ui/look.h"

namespace {

// What the worker and the interface thread share.
struct SharedState {
    std::atomic<std::uint64_t> done{0}, total{0};
    std::atomic<bool> cancelled{false};
    // An update of the dialog waits in the event queue: the worker posts no other.
    std::atomic<bool> update_posted{false};
};

// A progress dialog whose cancelling only asks: it stays up, saying so, until
// the job has ended. Escape and closing it cancel as "Annuler" does.
class JobDialog final : public QProgressDialog {
public:
    JobDialog(QWidget* parent, const ProgressText& text, SharedState& state) : QProgressDialog(parent) {
        // The dialog's own answer to cancelling is to hide at once.
        // (made by name, so it is undone by name)
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
        look::name(this, "copy.progress", text.title);
        setWindowTitle(text.title);
        setLabelText(text.label);
        auto* bar = new QProgressBar(this);
        bar->setFormat(text.bar_format);
        setBar(bar);
        if (text.bar_format.isEmpty()) setRange(0, 0);
        auto* cancel = new QPushButton("Annuler", this);
        look::name(cancel, "copy.cancel", "Annuler");
        // Each cancel button brings its Escape shortcut, and replacing the
        // default one keeps the old shortcut: two of them cancel each other
        // out. Removing the default button first removes its shortcut.
        setCancelButton(nullptr);
        setCancelButton(cancel);
        setWindowModality(Qt::ApplicationModal);
        look::stand_above_program_windows(*this);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumDuration(0);
        connect(this, &QProgressDialog::canceled, this, [this, cancel, &state, cancelling = text.cancelling] {
            state.cancelled = true;
            cancel->setEnabled(false);
            setLabelText(cancelling);
        });
    }

    void reject() override { emit canceled(); }

    void show_progress(std::uint64_t done, std::uint64_t total) {
        if (total == 0) return;
        // The bar counts in thousandths of a large total, in units of a small one.
        const std::uint64_t scale = std::max<std::uint64_t>(1, total / 1000);
        setRange(0, static_cast<int>(total / scale));
        setValue(static_cast<int>(std::min(done, total) / scale));
    }
};

}  // namespace

void run_with_progress(QWidget* parent, const ProgressText& text, const ProgressJob& job,
                       std::chrono::milliseconds quiet_time) {
    SharedState state;
    QEventLoop* waiting = nullptr;  // the loop to end when the job ends
    JobDialog* dialog = nullptr;
    bool finished = false;
    // Receives, on the interface thread, what the worker posts; gone before
    // what it refers to, and its posted events with it.
    QObject relay;
    const auto end_wait = [&] {
        finished = true;
        if (waiting) waiting->quit();
    };
    std::thread worker([&] {
        job([&state, &relay, &dialog](std::uint64_t done, std::uint64_t total) {
            state.done = done;
            state.total = total;
            if (!state.update_posted.exchange(true))
                QMetaObject::invokeMethod(
                    &relay,
                    [&state, &dialog] {
                        state.update_posted = false;
                        if (dialog) dialog->show_progress(state.done, state.total);
                    },
                    Qt::QueuedConnection);
            return !state.cancelled;
        });
        QMetaObject::invokeMethod(&relay, end_wait, Qt::QueuedConnection);
    });

    {
        QEventLoop quiet;
        waiting = &quiet;
        QTimer::singleShot(quiet_time, &quiet, &QEventLoop::quit);
        quiet.exec(QEventLoop::ExcludeUserInputEvents);
        waiting = nullptr;
    }
    if (!finished) {
        JobDialog shown(parent, text, state);
        dialog = &shown;
        shown.show_progress(state.done, state.total);
        shown.show();
        QEventLoop running;
        waiting = &running;
        if (!finished) running.exec();
        waiting = nullptr;
        dialog = nullptr;
    }
    worker.join();
}
