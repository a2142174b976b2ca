// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "context/screen_traits.h"

class QWidget;
class ScreenContext;

// A subject's files: listed, opened with the desktop, put in the trash, and
// imported by the file dialog or by dropping them on the list. Names are
// stored tile names; a subject's folder is the user folder joined with it.
class SubjectScreen : public QObject {
public:
    // Its section in the activity log is "Matière: " and the subject's name.
    static const ScreenTraits traits;
    static const TextRows texts;

    explicit SubjectScreen(ScreenContext& context) : context_(context) {}

    void open_subject(const QString& name);
    void import_file(const QString& subject_name);
    // Copies `source` into that subject's folder of `user_folder`; false, with
    // a French box over `box_parent` saying why, when nothing was copied (also
    // onto itself), and false without a box when the pupil cancelled the copy.
    [[nodiscard]] bool import_into(const std::filesystem::path& user_folder, const QString& subject_name,
                                   const QString& source, QWidget* box_parent);
    // Files dropped on a subject screen, copied as one operation: one
    // progress dialog for all of them, the folder synced once, then the
    // screen rebuilt and one box for what was cancelled, stopped or skipped.
    void import_batch(const QString& subject_name, const QStringList& files);

private:
    // The subject's folder of `user_folder`; nothing, with a box saying that
    // `what` was not imported, when the subject's name cannot be a folder.
    std::optional<std::filesystem::path> import_folder(const std::filesystem::path& user_folder,
                                                       const QString& subject_name, const QString& what,
                                                       QWidget* box_parent);

    ScreenContext& context_;
};
