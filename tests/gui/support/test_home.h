// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>

// A temporary HOME for one test: the program's data folder lives inside it.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    std::filesystem::path path() const;
    std::filesystem::path data() const;  // <home>/Documents/Plumora
    // Writes `content` to a file of the data folder, creating folders as needed.
    void write(const std::filesystem::path& relative, const QByteArray& content) const;
    // Both wait first for what the windows' activity recorders still have to write.
    QByteArray read(const std::filesystem::path& relative) const;
    bool exists(const std::filesystem::path& relative) const;

private:
    QTemporaryDir dir_;
    QByteArray old_home_;
};
