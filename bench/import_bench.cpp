// SPDX-License-Identifier: GPL-3.0-or-later
// Importing into a subject, offscreen: 2,000 files of 10 KB dropped at once
// on the subject screen, against `cp -r` of the same folder followed by
// `sync`; and one small file imported with the subject screen's button,
// against the same click's rebuild of the screen without a copy.
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/plumora.h"
#include "offscreen_main.h"
#include "picking_platform.h"
#include "ui/look.h"

namespace {

constexpr int batch_files = 2000;

// The subject screen of "Maths" of `lea`, resumed at start-up.
std::unique_ptr<Plumora> maths_screen(Platform& platform) {
    remembered_pupil();
    auto window = std::make_unique<Plumora>(platform);
    if (!window->started()) std::abort();
    window->show();
    window->open_subject("Maths");
    QApplication::processEvents();
    return window;
}

// A folder of 2,000 files of 10 KB, made once.
QString batch_source() {
    static const QString folder = [] {
        const QString path = QDir(home->path()).filePath("lot");
        const QByteArray content(10 * 1024, 'x');
        for (int i = 0; i < batch_files; ++i)
            write_file(QString("%1/fiche %2.txt").arg(path).arg(i), content);
        return path;
    }();
    return folder;
}

void empty_maths_folder(Plumora& w) {
    QDir(data_path("user_lea/Maths")).removeRecursively();
    QDir().mkpath(data_path("user_lea/Maths"));
    w.open_subject("Maths");
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the former screen goes
}

void BM_CopyFolderThenSync(benchmark::State& state) {
    const QString source = batch_source();
    const QString target = QDir(home->path()).filePath("copie");
    const std::string command = "cp -r '" + source.toStdString() + "' '" + target.toStdString() + "' && sync";
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) std::abort();
    }
}
BENCHMARK(BM_CopyFolderThenSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Drop2000Files(benchmark::State& state) {
    const QString source = batch_source();
    QList<QUrl> urls;
    for (int i = 0; i < batch_files; ++i)
        urls << QUrl::fromLocalFile(QString("%1/fiche %2.txt").arg(source).arg(i));
    PickingPlatform platform;
    auto window = maths_screen(platform);
    for (auto _ : state) {
        state.PauseTiming();
        empty_maths_folder(*window);
        QMimeData dropped;
        dropped.setUrls(urls);
        QWidget* view = window->findChild<QScrollArea*>("subject.entries")->viewport();
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &enter);
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        state.ResumeTiming();
        QApplication::sendEvent(view, &drop);
        QApplication::processEvents();
    }
    const QStringList copied = QDir(data_path("user_lea/Maths")).entryList(QDir::Files);
    if (copied.size() != batch_files) {
        std::fprintf(stderr, "%d files copied of %d\n", static_cast<int>(copied.size()), batch_files);
        std::abort();
    }
}
BENCHMARK(BM_Drop2000Files)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The import button's click with a small file picked, and the same screen
// rebuilt without any copy.
void BM_ImportOneSmallFile(benchmark::State& state) {
    PickingPlatform platform;
    platform.picked = QDir(home->path()).filePath("exercice.pdf");
    write_file(platform.picked, QByteArray(10 * 1024, 'x'));
    auto window = maths_screen(platform);
    for (auto _ : state) {
        window->import_file("Maths");
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ImportOneSmallFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SubjectRebuildWithoutCopy(benchmark::State& state) {
    PickingPlatform platform;
    auto window = maths_screen(platform);
    write_file(data_path("user_lea/Maths/exercice.pdf"), QByteArray(10 * 1024, 'x'));
    for (auto _ : state) {
        window->open_subject("Maths");
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_SubjectRebuildWithoutCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
