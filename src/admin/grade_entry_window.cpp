// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/grade_entry_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/account_change.h"
#include "admin/rules/account_row.h"
#include "admin/rules/grade_reading.h"
#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/record_change.h"
#include "store/timestamp.h"
#include "ui/centred_dialog.h"
#include "ui/clock.h"
#include "ui/look.h"
#include "ui/plain_text.h"
#include "ui/platform.h"

using namespace plumora;

namespace {

// This window alone keeps the toolkit's default look. Its own sheet sets
// every property the application's square-cornered sheet sets, so none of
// those rules reaches its widgets.
QString default_look_sheet() {
    // The seven colours fill %1 to %7 by position, so the argument order must follow the numbers.
    // The leading dot in `.QWidget` limits the background to plain QWidget objects and leaves out
    // subclasses such as labels and buttons.
    return QString(R"(
        QWidget { color: %1; }
        .QWidget { background: %2; }
        QLineEdit { background: %3; border: 2px solid %4; border-radius: 6px; padding: 0 6px; }
        QPushButton { background: %5; border: none; border-radius: 6px; padding: 0 8px; }
        QPushButton:hover { background: %6; }
        QLineEdit:focus, QPushButton:focus { border: 2px solid %7; }
    )")
        .arg(look::theme_text, look::theme_window, look::theme_entry, look::theme_entry_border,
             look::theme_button, look::theme_button_hover, look::focus_ring);
}

// Adds a centred caption with its field below. `object_name` matters beyond display:
// save_admin_note finds the fields again by it.
QLineEdit* add_field(QWidget* window, QVBoxLayout* column, const QString& caption, const char* object_name,
                     const QString& initial = {}) {
    column->addWidget(new QLabel(caption, window), 0, Qt::AlignHCenter);
    auto* field = new QLineEdit(initial, window);
    // The caption's last character is dropped for the name: "Matière:" becomes "Matière". "Coef."
    // would become "Coef", which is why the caller sets "Coefficient" itself.
    look::name(field, object_name, caption.chopped(1));
    field->setFixedSize(140, 28);
    column->addWidget(field, 0, Qt::AlignHCenter);
    return field;
}

}  // namespace

// Builds the entry form and returns; nothing is saved until the button calls save_admin_note with
// this same window.
void GradeEntryWindow::admin_add_note(const QString& username) {
    if (!has_user_folder(username.toStdString())) return;  // such rows offer no file action
    if (!context_.user_folder_usable(username)) return;
    QWidget* window = context_.open_secondary_window(WindowOwner::Administrator, "grade.window",
                                                     "Noter " + username, QSize(300, 400));
    // Qt paints a style sheet's background on a plain widget only with this attribute, so it goes
    // with the sheet set next.
    window->setAttribute(Qt::WA_StyledBackground, true);
    window->setStyleSheet(default_look_sheet());
    auto* column = new QVBoxLayout(window);
    column->setSpacing(4);
    column->addSpacing(10);
    auto* heading = new QLabel(window);
    // A QLabel by default guesses whether its text is rich text, so a heading holding an account
    // name is not set directly.
    look::set_plain_text(heading, "Ajouter une note pour " + username);
    column->addWidget(heading, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    // Only the subject's pointer is kept, for the focus at the end. The scale starts at 20 and the
    // coefficient at 1, so an ordinary grade needs just a subject and a value.
    QLineEdit* subject = add_field(window, column, "Matière:", "grade.subject");
    add_field(window, column, "Note:", "grade.value");
    add_field(window, column, "Sur:", "grade.scale", "20");
    add_field(window, column, "Coef.", "grade.coef", "1")->setAccessibleName("Coefficient");
    column->addSpacing(20);
    auto* add = new QPushButton("Ajouter", window);
    look::name(add, "grade.add", "Ajouter");
    add->setFixedSize(140, 28);
    add->setCursor(Qt::PointingHandCursor);
    // `username` is captured by copy because the click comes after this method has returned, when
    // the caller's string may be gone.
    connect(add, &QPushButton::clicked, this,
            [this, window, username] { save_admin_note(window, username); });
    column->addWidget(add, 0, Qt::AlignHCenter);
    column->addStretch();

    look::show_over_parent(window);
    subject->setFocus();
}

// Reads the form, builds the grade, then checks the account and its folder before writing. Each
// failure returns early and leaves the window open with what was typed.
void GradeEntryWindow::save_admin_note(QWidget* entry_window, const QString& username) {
    Platform& platform = context_.platform();
    const auto field = [&](const char* name) {
        // The result of findChild is used unchecked, so these names must stay identical to those
        // given to add_field in admin_add_note.
        return entry_window->findChild<QLineEdit*>(name)->text().toStdString();
    };
    // The fields are passed on as raw text; build_admin_grade does the reading and returns either
    // a grade or the message to show. The grade is dated with the platform's current day, as the
    // form has no date field.
    const plumora::GradeEntry entry =
        build_admin_grade(day_text(to_datetime(platform.now())), field("grade.value"), field("grade.scale"),
                          field("grade.coef"), field("grade.subject"));
    if (!entry.grade) {
        platform.error(entry_window, "Erreur", QString::fromStdString(entry.error));
        return;
    }
    // Straight into the pupil's file as it is now; no pupil is signed in here.
    DataFiles& files = context_.files();
    // Checked at saving time as well, because the account may have been deleted from another
    // window while the form stood open.
    if (!account_still_exists(context_, username, entry_window)) return;
    if (!context_.user_folder_usable(username, entry_window)) return;
    const auto written = files.change(files.folder.grades(username.toStdString()),
                                      change_records<Grade>([&](std::vector<Grade>& grades) {
                                          // Adds at the end of the records handed over for this
                                          // change, so grades already there are kept.
                                          // `entry.grade` is known to be set, since an empty one
                                          // returned above.
                                          grades.push_back(*entry.grade);
                                          return ChangeVerdict::write();
                                      }),
                                      entry_window);
    if (!written) return;
    // The message box has the entry window as parent, so it comes before the close.
    platform.information(entry_window, "Succès", "Note ajoutée.");
    entry_window->close();
}
