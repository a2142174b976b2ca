// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_home.h"

#include <QFile>
#include <cstdlib>

#include "store/activity_recorder.h"

// Redirects HOME to a temporary folder for the object's lifetime and puts the earlier value back
// at the end, so it must exist before any code that looks HOME up. Paths given to the file helpers
// are relative to data().
TestHome::TestHome() : old_home_(qgetenv("HOME")) { qputenv("HOME", dir_.path().toUtf8()); }

TestHome::~TestHome() { qputenv("HOME", old_home_); }

std::filesystem::path TestHome::path() const { return dir_.path().toStdString(); }

std::filesystem::path TestHome::data() const { return path() / "Documents" / "Plumora"; }

void TestHome::write(const std::filesystem::path& relative, const QByteArray& content) const {
    const auto file = data() / relative;
    // QFile does not create missing parent folders, so opening a nested file would fail without
    // this.
    std::filesystem::create_directories(file.parent_path());
    QFile out(QString::fromStdString(file.string()));
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(content);
}

QByteArray TestHome::read(const std::filesystem::path& relative) const {
    plumora::ActivityRecorder::wait_for_all();  // the activity log as the windows left it
    QFile in(QString::fromStdString((data() / relative).string()));
    // A missing file reads the same as an empty one; use exists() to tell them apart.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

bool TestHome::exists(const std::filesystem::path& relative) const {
    plumora::ActivityRecorder::wait_for_all();
    return std::filesystem::exists(data() / relative);
}
