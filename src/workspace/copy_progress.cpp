#include "workspace/copy_progress.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "ui/look.h"

namespace {

struct SharedState {
    std::atomic<std::uint64_t> copied{0}, total{0};
    std::atomic<bool> cancelled{false}, finished{false};
};

// Lets the interface thread run its events for a moment.
void wait_a_moment(QEventLoop::ProcessEventsFlags flags) {
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec(flags);
}

}  // namespace

plumora::CopyResult run_copy_with_progress(QWidget* parent, const QString& what, const CopyJob& job,
                                           std::chrono::milliseconds quiet_time) {
    SharedState state;
    plumora::CopyResult result{plumora::CopyResult::Status::Failed, {}};
    std::thread worker([&] {
        result = job([&state](std::uint64_t copied, std::uint64_t total) {
            state.copied = copied;
            state.total = total;
            return !state.cancelled;
        });
        state.finished = true;
    });

    // A short copy shows nothing; input waits until it is over, so no click
    // lands on a screen that is about to change.
    QElapsedTimer clock;
    clock.start();
    while (!state.finished && clock.elapsed() < quiet_time.count())
        wait_a_moment(QEventLoop::ExcludeUserInputEvents);

    if (!state.finished) {
        QProgressDialog dialog(parent);
        look::name(&dialog, "copy.progress", "Copie en cours");
        dialog.setWindowTitle("Copie en cours");
        dialog.setLabelText(what);
        auto* cancel = new QPushButton("Annuler", &dialog);
        look::name(cancel, "copy.cancel", "Annuler la copie");
        dialog.setCancelButton(cancel);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        dialog.setMinimumDuration(0);
        dialog.setRange(0, 1000);
        dialog.show();
        while (!state.finished) {
            if (dialog.wasCanceled()) {
                state.cancelled = true;
                dialog.setLabelText("Annulation de la copie…");
            }
            const std::uint64_t total = state.total;
            if (total > 0) dialog.setValue(static_cast<int>(std::min<std::uint64_t>(state.copied * 1000 / total, 1000)));
            wait_a_moment(QEventLoop::AllEvents);
        }
    }
    worker.join();
    return result;
}
