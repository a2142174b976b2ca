// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable/timetable_screen.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "timetable/rules/lesson_words.h"
#include "timetable/rules/timetable_change.h"
#include "timetable/rules/timetable_export.h"
#include "timetable/rules/week_layout.h"
#include "timetable/week_view.h"
#include "ui/clock.h"
#include "ui/elided_text.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"
#include "workspace/tool_screen.h"

using namespace plumora;
using namespace plumora::timetable;

namespace {

// Builds the pupil's week screen anew each time a week is shown, and exports the timetable.
// show_week reads the file through change_timetable, has week_layout place the lessons, then fills
// the sidebar, the navigation and a WeekView with a button per placed lesson. Clicks lead back in:
// a navigation button calls show_week again, a block opens its lesson. What lasts between builds
// is shown_monday_, the week to come back to, and shown_title_, the text announced after a move.
constexpr TextRow text_rows[] = {
    {"timetable", "🕘 Emploi du temps", "🕘 Timetable", "🕘 Horario", "🕘 Stundenplan"},
};

QString text(const std::string& words) { return QString::fromStdString(words); }

QString letter_text(WeekLetter letter) { return letter == WeekLetter::A ? "semaine A" : "semaine B"; }

// A colour that is not a colour falls back to the theme's button colour
// rather than reaching a style sheet.
QString tile_color(const std::vector<Tile>& tiles, const std::string& subject) {
    // A tile whose colour is not valid does not end the search; the fallback is reached when no
    // tile of that name gives a usable one.
    for (const Tile& tile : tiles)
        if (tile.name == subject) {
            const QColor color(QString::fromStdString(tile.color));
            // `name()` writes the colour as #rrggbb, whatever form the tile stored it in.
            if (color.isValid()) return color.name();
        }
    return look::theme_button;
}

}  // namespace

const ScreenTraits TimetableScreen::traits{.name = "timetable",
                                           .heading = "Emploi du temps",
                                           .window = {.size = QSize(1100, 700)},
                                           .section = "Emploi du temps",
                                           .pupil = true,
                                           .sidebar = true};
const TextRows TimetableScreen::texts = text_rows;
const SidebarEntry TimetableScreen::sidebar_entry{"timetable", "dashboard.timetable", "#2e6b5e", "#22514a"};

// show_week compares this with the days of the week by equality, so it has to be a day without its
// time.
DateTime TimetableScreen::today() const { return day_of(to_datetime(context_.platform().now())); }

// For display only: tiles are looked up by the stored name, so the result must not be passed to
// tile_color.
QString TimetableScreen::shown_subject(const std::string& stored_name) const {
    return context_.subject_display_name(QString::fromStdString(stored_name));
}

// Reading and writing share this path: with `keep_as_read` as the change it simply returns what
// the file holds. The result is the timetable after the change, so callers need no second read.
std::optional<Timetable> TimetableScreen::change_timetable(const FileChange& change, QWidget* box_parent) {
    // Must come first, as the path below is built from the current user's name.
    if (context_.sign_out_if_account_gone(box_parent)) return std::nullopt;
    DataFiles& files = context_.files();
    ChangeResult result =
        files.run(files.folder.timetable(context_.current_user()->toStdString()), change, box_parent);
    if (!result.ok()) return std::nullopt;
    return Timetable::read(result.value);
}

void TimetableScreen::show_timetable() { show_week(today()); }

// The file is read inside start_screen's callback, whose false answer calls the new screen off.
// From there on the method works on that one copy, which the indexes in the layout refer to.
void TimetableScreen::show_week(const DateTime& day) {
    // Read before the screen is left: when the file cannot be used, the box
    // has said why and the pupil stays where they were.
    std::optional<Timetable> timetable;
    const std::optional<ScreenStart> start = context_.start_screen(traits, [&] {
        timetable = change_timetable(keep_as_read);
        return timetable.has_value();
    });
    if (!start) return;
    // Set once the start has succeeded, so a failed build leaves the remembered week as it was.
    shown_monday_ = monday_of(day);
    const WeekLayout week = week_layout(*timetable, shown_monday_);
    const DateTime now = today();

    // The sidebar, the layout its buttons are added to, and the row that receives the content at
    // the end.
    const auto [sidebar, side, row] = start->sidebar;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto* back = tool_screen::sidebar_button(side, "Retour au menu", {}, {}, "timetable.back", 20);
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Dashboard); });
    auto* add =
        tool_screen::sidebar_button(side, "+ Ajouter un cours", "#006400", "#004d00", "timetable.add", 5);
    connect(add, &QPushButton::clicked, this, &TimetableScreen::add_lesson_window);
    auto* import = tool_screen::sidebar_button(side, "📥 Importer (.ics)", look::blue, look::blue_hover,
                                               "timetable.import", 5);
    connect(import, &QPushButton::clicked, this, &TimetableScreen::import_calendar);
    auto* save = tool_screen::sidebar_button(side, "Exporter (.ics)", look::blue, look::blue_hover,
                                             "timetable.export", 5);
    connect(save, &QPushButton::clicked, this, &TimetableScreen::export_timetable);
    auto* week_a = tool_screen::sidebar_button(side, "Semaine A…", {}, {}, "timetable.week_a", 5);
    connect(week_a, &QPushButton::clicked, this, &TimetableScreen::week_a_window);
    side->addStretch();

    auto* content = look::frame(start->container);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(8);
    column->addWidget(tool_screen::heading(content, "🕘 Emploi du temps"));

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(6);
    // Makes one navigation button; `weeks` is the distance from the shown week, and 0 stands for
    // the week of today rather than for the week on screen.
    const auto week_button = [&](const QString& label, const char* object_name, int weeks) {
        auto* button = look::button(content, label);
        look::name(button, object_name, label);
        button->setMinimumHeight(28);
        // The Monday is copied at build time: from 8 September, -1 leads to 1 September. Today is
        // asked for at the click, so a screen left open past midnight still goes to the right
        // week.
        connect(button, &QPushButton::clicked, this, [this, weeks, monday = shown_monday_] {
            const DateTime target = weeks == 0 ? today() : plus_days(monday, 7 * weeks);
            show_week(target);
            // Read after show_week, which has by then replaced the title with that of the week now
            // shown.
            look::announce(&context_.window(), shown_title_);
        });
        navigation->addWidget(button);
        return button;
    };
    week_button("◀ Semaine précédente", "timetable.previous", -1);
    week_button("Cette semaine", "timetable.this_week", 0);
    week_button("Semaine suivante ▶", "timetable.next", 1);
    navigation->addSpacing(10);
    // Kept in the member because three readers need it: the label here, the name of the view and
    // the announcement after a click.
    shown_title_ = text(week_title(shown_monday_)) + " · " + letter_text(week.letter);
    // Cut before the buttons are, in a narrow window.
    auto* title = new look::ElidedLabel(shown_title_, Qt::ElideRight, content);
    title->setFont(look::font(look::Face::Regular, 14, true));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setObjectName("timetable.week");
    navigation->addWidget(title, 1);
    column->addLayout(navigation);

    // Counts the placed blocks, not the lessons of the timetable: one that holds only lessons of
    // the other week still gives an empty week here. The grid is drawn below the message all the
    // same.
    std::size_t shown_lessons = 0;
    for (const auto& blocks : week.days) shown_lessons += blocks.size();
    if (shown_lessons == 0) {
        auto* none =
            look::label(content, "Aucun cours cette semaine.", look::font(look::Face::Regular, 14), "gray");
        none->setObjectName("timetable.empty");
        column->addWidget(none);
    }

    QStringList headings, spoken_headings;
    // Stays -1 when today lies outside Monday to Saturday of this week; WeekView then marks no
    // column.
    int today_column = -1;
    for (int d = 0; d < 6; ++d) {
        const DateTime day = plus_days(shown_monday_, d);
        const bool is_today = day == now;
        if (is_today) today_column = d;
        headings << text(day_heading(day));
        // The spoken form adds what sighted users see from the colour and the empty column, as in
        // a heading followed by ", aujourd'hui, aucun cours".
        spoken_headings << text(day_heading(day)) + (is_today ? ", aujourd'hui" : "") +
                               (week.days[d].empty() ? ", aucun cours" : "");
    }
    auto* area = new QScrollArea(content);
    area->setObjectName("timetable.scroll");
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);  // the blocks inside are the stops
    // The hours are fixed when the view is made, so the layout has to be complete before this.
    auto* view = new WeekView(area, headings, spoken_headings, today_column, week.first_hour, week.end_hour);
    look::name(view, "timetable.view", shown_title_);
    const std::vector<Tile>& tiles = context_.subjects_data();
    // Blocks are created by day, then by start time. Qt's default focus order follows creation, so
    // the Tab key goes through the week in that order.
    for (int d = 0; d < 6; ++d) {
        const DateTime day = plus_days(shown_monday_, d);
        for (const LessonBlock& placed : week.days[d]) {
            const Lesson& lesson = timetable->lessons[placed.lesson];
            const QString subject = shown_subject(lesson.subject);
            // The pupil sees and hears the display name, while the colour is looked up by the
            // stored one. The last two values are the block's column and the width of its overlap
            // group, as week_layout set them.
            const WeekView::Block block{subject,
                                        text(lesson_hours(lesson)),
                                        QString::fromStdString(lesson.room),
                                        text(spoken_block(lesson, subject.toStdString(), day)),
                                        tile_color(tiles, lesson.subject),
                                        d,
                                        lesson.start,
                                        lesson.end,
                                        placed.column,
                                        placed.columns};
            QPushButton* button = view->add_block(block, QString("timetable.block.%1").arg(placed.lesson));
            // The lesson is captured by copy: `timetable` is a local of show_week and is gone when
            // the click comes.
            connect(button, &QPushButton::clicked, this, [this, lesson] { open_lesson(lesson); });
        }
    }
    area->setWidget(view);
    column->addWidget(area, 1);
    row->addWidget(content, 1);
    // Focus starts on the button that adds a lesson, which is there in an empty week too.
    context_.focus_start(add);
}

// Reads the file again instead of using what the screen shows, so lessons written since the last
// build are exported as well.
void TimetableScreen::export_timetable() {
    const std::optional<Timetable> timetable = change_timetable(keep_as_read);
    if (!timetable) return;
    Platform& platform = context_.platform();
    if (timetable->lessons.empty()) {
        platform.information(&context_.window(), "Vide", "Aucun cours à exporter.");
        return;
    }
    // Two times go in: the pupil's local day and the present moment in UTC.
    const std::string calendar = timetable_calendar(*timetable, context_.current_user()->toStdString(),
                                                    today(), to_datetime(platform.now().toUTC()));
    tool_screen::save_export(platform, &context_.window(), context_.files().folder.root(),
                             "Exporter l'emploi du temps", "emploi_du_temps.ics", "iCalendar (*.ics)",
                             calendar);
}
