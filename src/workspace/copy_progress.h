// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <chrono>
#include <functional>

#include "store/subject_files.h"

class QWidget;

// Work to run off the interface thread; it calls the progress function it is
// given as it goes and stops soon after that returns false.
using ProgressJob = std::function<void(const plumora::CopyProgress&)>;

// How the progress dialog shows the job: its label, and the text of its bar
// ("%p %" for bytes, "%v sur %m" for files; empty for a job that cannot say
// how far it is, whose bar then only shows that it runs), its title and what
// its label becomes once "Annuler" is pressed.
struct ProgressText {
    QString label;
    QString bar_format;
    QString title = "Copie en cours";
    QString cancelling = "Annulation de la copie…";
};

// Runs `job` on a worker thread and returns once it has ended. The windows
// keep drawing meanwhile; input waits during `quiet_time`, so that a short
// job shows nothing and no click lands on a screen about to change. After it,
// a French modal progress dialog over `parent` shows how far the job is, with
// an "Annuler" button (Escape does the same) that makes the progress function
// return false from then on.
void run_with_progress(QWidget* parent, const ProgressText& text, const ProgressJob& job,
                       std::chrono::milliseconds quiet_time = std::chrono::milliseconds(500));
