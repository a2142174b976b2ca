// SPDX-License-Identifier: GPL-3.0-or-later
#include "admin/activity_review.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/account_change.h"
#include "admin/rules/account_row.h"
#include "admin/rules/activity_summary.h"
#include "context/screen_context.h"
#include "store/activity_recorder.h"
#include "store/count_text.h"
#include "store/timestamp.h"
#include "ui/centred_dialog.h"
#include "ui/clock.h"
#include "ui/look.h"
#include "ui/platform.h"

using namespace plumora;

namespace {

// Fills `column` from top to bottom, with `sheet` as parent of the rows and labels. It adds no
// stretch at the end, which is left to the caller. The object names carry an index, so each row
// can be found by its position.
void add_summary(QWidget* sheet, QVBoxLayout* column, const ActivitySummary& summary) {
    // Without visits the note stands alone: the return skips the total and both headings, which
    // would have nothing under them.
    if (summary.total == 0) {
        column->addSpacing(30);
        auto* empty = look::label(sheet, "Aucune activité enregistrée pour cet élève.",
                                  look::font(look::Face::Regular, 13), "gray");
        empty->setObjectName("activity.empty");
        column->addWidget(empty, 0, Qt::AlignHCenter);
        column->addSpacing(30);
        return;
    }
    auto* total = look::label(sheet, QString("Total : %1 actions en 30 jours").arg(summary.total),
                              look::font(look::Face::Regular, 13, true), look::blue);
    total->setObjectName("activity.total");
    column->addWidget(total);
    column->addWidget(
        look::label(sheet, "Sections les plus visitées :", look::font(look::Face::Regular, 12), "gray"));

    const QFont section_font = look::font(look::Face::Regular, 12);
    const QFont count_font = look::font(look::Face::Regular, 12, true);
    // Capped by the number of sections as well as by `sections_listed`, so the loop never indexes
    // past the end and the subtraction after it cannot wrap below zero.
    const std::size_t listed = std::min(summary.sections.size(), sections_listed);
    for (std::size_t index = 0; index < listed; ++index) {
        const SectionCount& section = summary.sections[index];
        auto* row = look::frame(sheet, "#2a2a2a");
        row->setObjectName(QString("activity.section.%1").arg(index));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 8, 2);
        line->addWidget(look::label(row, "  " + QString::fromStdString(section.section), section_font));
        // The stretch takes the spare width, which pushes the count to the right edge so that the
        // counts line up from row to row.
        line->addStretch();
        line->addWidget(look::label(row, QString("%1x").arg(section.count), count_font, "#fa6800"));
        column->addWidget(row);
    }
    // Zero when every section was listed, and then no closing line is added. With two sections
    // more than the limit, `unlisted` is 2 and the plural form is passed along.
    if (const std::size_t unlisted = summary.sections.size() - listed) {
        const std::string others = "  … et " + count_text(unlisted, "autre section", "autres sections");
        auto* rest = look::label(sheet, QString::fromStdString(others), section_font, "gray");
        rest->setObjectName("activity.unlisted");
        column->addWidget(rest);
    }

    column->addWidget(
        look::label(sheet, "\nDernières actions :", look::font(look::Face::Regular, 12), "gray"));
    const QFont visit_font = look::font(look::Face::Regular, 11);
    // The range loop gives no position, so this counter numbers the object names, starting at
    // `activity.recent.0`.
    int index = 0;
    for (const RecentVisit& visit : summary.recent) {
        auto* row = look::frame(sheet, look::grey_222);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 1, 0, 1);
        // Both texts go through a single `arg` call, which fills the two places in one pass: a
        // percent sign and digit inside the first text are not taken for a place to fill.
        auto* text =
            look::label(row,
                        QString("  🕐 %1  →  %2")
                            .arg(QString::fromStdString(visit.when), QString::fromStdString(visit.section)),
                        visit_font);
        text->setObjectName(QString("activity.recent.%1").arg(index++));
        line->addWidget(text);
        column->addWidget(row);
    }
}

}  // namespace

// Both guards come before anything is built, so a refused account leaves no half-made window
// behind. The window is then filled from top to bottom: a coloured band, the scrolling log, and
// the message composer, whose button leads to `send_popup`.
void ActivityReview::admin_view_activity(const QString& username) {
    if (!has_user_folder(username.toStdString())) return;  // such rows offer no file action
    if (!context_.user_folder_usable(username)) return;
    // Visits this process has recorded are in the file before it is read.
    ActivityRecorder::wait_for_all();
    // Read once, before the window exists: the log shows the visits as they stood at opening and
    // does not follow later ones.
    const ActivitySummary summary = read_activity_summary(context_.get_user_path(username));

    QWidget* review = context_.open_secondary_window(
        WindowOwner::Administrator, "activity.window",
        QString("Activité de %1 — 30 derniers jours").arg(username), QSize(500, 600));
    auto* window_column = new QVBoxLayout(review);
    window_column->setContentsMargins(0, 0, 0, 0);
    window_column->setSpacing(0);

    auto* band = look::frame(review, "#825a2c");
    band->setFixedHeight(55);
    auto* band_layout = new QVBoxLayout(band);
    band_layout->setContentsMargins(0, 12, 0, 12);
    band_layout->addWidget(
        look::label(band, "📊 Activité de " + username, look::font(look::Face::Regular, 18, true), "white"), 0,
        Qt::AlignCenter);
    window_column->addWidget(band);

    auto* area = new QScrollArea(review);
    area->setObjectName("activity.log");
    // Lets the sheet take the width of the view, so that the rows stretch across it and the counts
    // reach its right edge.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // Its lines take no focus: the keys scroll the log itself, which shows the
    // focus frame. The frame is always there, clear until then, so that the
    // log does not move when it takes the focus.
    area->setStyleSheet(QString("QScrollArea { border: 2px solid transparent; }"
                                " QScrollArea:focus { border-color: %1; }")
                            .arg(look::focus_ring));
    auto* sheet = look::frame(area, look::grey_1a);
    auto* column = new QVBoxLayout(sheet);
    column->setSpacing(2);
    add_summary(sheet, column, summary);
    // Keeps a short list packed at the top instead of spreading its rows over the height of the
    // view.
    column->addStretch();
    // The scroll area takes ownership of the sheet here. Its layout must already be set by then,
    // or the sheet may not show.
    area->setWidget(sheet);
    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(10, 10, 10, 0);
    middle->addWidget(area);
    // The stretch factor gives the log all the height left over by the band and the composer when
    // the window is resized.
    window_column->addLayout(middle, 1);
    window_column->addSpacing(5);

    auto* composer = look::frame(review, look::grey_1a);
    auto* composer_column = new QVBoxLayout(composer);
    composer_column->addWidget(look::label(composer, "✉️ Envoyer un message privé à cet élève :",
                                           look::font(look::Face::Regular, 13, true), "white"));
    auto* message = new QTextEdit(composer);
    look::name(message, "activity.message", "Message privé");
    // Pasted text loses its formatting, so the field shows what `send_popup` will take, which is
    // the plain text alone.
    message->setAcceptRichText(false);
    message->setTabChangesFocus(true);  // a tab character is never wanted in a message
    message->setFont(look::font(look::Face::Regular, 12));
    message->setFixedHeight(70);
    // This is real content and not a placeholder, so it passes the empty check and is sent as it
    // stands if left unchanged.
    message->setPlainText("Bonjour, voici un message de l'administration...");
    composer_column->addWidget(message);
    auto* send = look::button(composer, "📨 Envoyer le message", look::blue, look::theme_button_hover);
    look::name(send, "activity.send", "Envoyer le message");
    // The raw `review` pointer is good for as long as the button can be clicked, since the button
    // lives inside that window. `username` is copied because the caller's reference may be gone by
    // the time of the click, and `this` as context ends the connection with this object.
    connect(send, &QPushButton::clicked, this, [this, review, username] { send_popup(review, username); });
    composer_column->addWidget(send);
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(10, 0, 10, 5);
    bottom->addWidget(composer);
    window_column->addLayout(bottom);

    look::show_over_parent(review);
    message->setFocus();
}

// Finds the editor by the object name given in `admin_view_activity`. The two names must change
// together, since the result of the search is used without a null check.
void ActivityReview::send_popup(QWidget* review, const QString& username) {
    Platform& platform = context_.platform();
    // Trimming makes a message of spaces or line breaks count as empty, and also removes them from
    // both ends of what is stored.
    const QString text = review->findChild<QTextEdit*>("activity.message")->toPlainText().trimmed();
    if (text.isEmpty()) {
        platform.warning(review, "Vide", "Veuillez écrire un message.");
        return;
    }
    // Built before the accounts file is opened, so the time is that of the click and not that of
    // the write.
    const AdminMessage popup{text.toStdString(), timestamp_text(to_datetime(platform.now())), false, {}};
    // Replaces any earlier message, read or not, of the record as the file holds it now.
    const bool sent = change_account(
        context_, username,
        [&](Account& account) {
            account.admin_popup = popup;
            return ChangeVerdict::write();
        },
        review);
    // `change_account` has already told the administrator why nothing was saved, so a second box
    // is not needed. The window stays open with the typed text, ready for another try.
    if (!sent) return;
    platform.information(
        review, "Envoyé ",
        QString("Message envoyé à %1 !\nIl verra le message à sa prochaine connexion.").arg(username));
}
