// SPDX-License-Identifier: GPL-3.0-or-later
#include "workspace/dashboard_screen.h"

#include <QColor>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/settings_file.h"
#include "store/timestamp.h"
#include "store/workspace_files.h"
#include "ui/centred_dialog.h"
#include "ui/elided_text.h"
#include "ui/focus_return.h"
#include "ui/keyboard.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/window_fit.h"
#include "workspace/left_out_tiles.h"
#include "workspace/rules/subjects.h"
#include "workspace/timetable_hints.h"

using namespace plumora;

namespace {

constexpr TextRow text_rows[] = {
    {"m", "Menu principal", "Main menu", "Menú principal", "Hauptmenü"},
    {"logout", "Déconnexion", "Log out", "Cerrar sesión", "Abmelden"},
};

constexpr int tile_row_minimum = 140;
// Grid places come from the pupil's file unchecked. A negative place or an
// empty span has no meaning on a grid, and a huge one would make the grid
// allocate without end: both are brought into this range.
constexpr std::int64_t grid_limit = 100;

struct GridPlace {
    int row, column, rows, columns;
};

int clamped(std::int64_t number, std::int64_t low) {
    return static_cast<int>(std::clamp(number, low, grid_limit));
}

GridPlace grid_place(const Tile& tile) {
    return {clamped(tile.r, 0), clamped(tile.c, 0), clamped(tile.h, 1), clamped(tile.w, 1)};
}

// A colour that is not a colour falls back to the theme's button colour
// rather than reaching a style sheet.
QString tile_color(const Tile& tile) {
    const QColor color(QString::fromStdString(tile.color));
    return color.isValid() ? color.name() : look::theme_button;
}

// "05/03/2025 à 14:07", or "?" when `sent_at` is not timestamp text.
QString received_text(const AdminMessage& popup) {
    const std::optional<DateTime> sent = parse_timestamp(popup.sent_at);
    if (!sent) return "?";
    return QString("%1 à %2:%3")
        .arg(QString::fromStdString(day_text(*sent)))
        .arg(sent->hour, 2, 10, QChar('0'))
        .arg(sent->minute, 2, 10, QChar('0'));
}

std::optional<AdminMessage> admin_popup_of(const json::Object& users, const std::optional<QString>& user) {
    const std::optional<Account> account = user ? find_account(users, user->toStdString()) : std::nullopt;
    return account ? account->admin_popup : std::nullopt;
}

}  // namespace

const ScreenTraits Dashboard::traits{.name = "dashboard",
                                     .heading_key = "m",
                                     .window = {.size = QSize(900, 900), .resizable = true},
                                     .section = "Menu Principal",
                                     .pupil = true,
                                     .sidebar = true};
const TextRows Dashboard::texts = text_rows;

void Dashboard::show_dashboard() {
    const std::optional<ScreenStart> start = context_.start_screen(traits, [this] {
        check_admin_popup();
        return true;
    });
    if (!start) return;

    const auto [sidebar, stack, row] = start->sidebar;
    stack->setContentsMargins(0, 3, 0, 20);
    stack->setSpacing(6);
    for (const Tool& tool : tools_) {
        const QString text = context_.t(tool.entry.key);
        auto* button = look::button(sidebar, text, tool.entry.color, tool.entry.hover);
        look::name(button, tool.entry.object_name, text);
        button->setMinimumHeight(28);
        connect(button, &QPushButton::clicked, this, tool.open);
        stack->addWidget(button);
    }
    stack->addStretch();
    auto* sign_out = look::button(sidebar, context_.t("logout"), "#8B0000", "#660000");
    look::name(sign_out, "dashboard.logout", context_.t("logout"));
    sign_out->setMinimumHeight(28);
    connect(sign_out, &QPushButton::clicked, this, [this] { context_.go(Destination::SignOut); });
    stack->addWidget(sign_out);

    const auto [area, sheet] = look::scrolling_sheet(start->container, "dashboard.tiles");
    area->setFocusPolicy(Qt::NoFocus);  // the tiles inside are the stops
    // A window narrower than the title or the tiles scrolls to them.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* grid = new QGridLayout(sheet);
    grid->setObjectName("dashboard.grid");
    // 20 around the area, and every tile keeps 5 on each side of it.
    grid->setContentsMargins(25, 25, 25, 25);
    grid->setSpacing(10);
    for (int column = 0; column < 4; ++column) grid->setColumnStretch(column, 1);

    auto* title = look::label(sheet, context_.t("m"), look::font(look::Face::Light, 45));
    title->setObjectName("dashboard.title");
    title->setContentsMargins(0, 0, 0, 25);
    grid->addWidget(title, 0, 0, 1, 4, Qt::AlignLeft);
    // Today's lessons under the title, in the title's cell.
    QLabel* today = today_lessons_label(context_, sheet);
    if (today) {
        grid->setAlignment(title, Qt::AlignLeft | Qt::AlignTop);
        auto* under_title = new QWidget(sheet);
        auto* lines = new QVBoxLayout(under_title);
        lines->setContentsMargins(0, title->sizeHint().height(), 0, 15);
        lines->addWidget(today);
        grid->addWidget(under_title, 0, 0, 1, 4);
    }

    // A list from a file may be of any length; the grid shows what the tile
    // settings allow, so that a huge list costs no more than that.
    const std::vector<Tile>& subjects_data = context_.subjects_data();
    const std::size_t shown = shown_tile_count(subjects_data);
    int last_row = 0;
    struct PlacedTile {
        GridPlace place;
        QPushButton* button;
    };
    std::vector<PlacedTile> tiles;
    for (std::size_t index = 0; index < shown; ++index) {
        const Tile* tile = &subjects_data[index];
        const GridPlace place = grid_place(*tile);
        const QString shown = context_.subject_display_name(QString::fromStdString(tile->name));
        auto* button = look::elided_button(sheet, shown, tile_color(*tile), look::theme_button_hover);
        look::name(button, QString("dashboard.tile.%1").arg(index), shown);
        button->setFont(look::font(look::Face::Regular, 16, true));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        grid->addWidget(button, place.row, place.column, place.rows, place.columns);
        grid->setRowMinimumHeight(place.row, tile_row_minimum);
        // Where tiles overlap, the later one in the list is the one seen.
        button->raise();
        // The name as built decides, even if the tile list changes meanwhile.
        const QString name = QString::fromStdString(tile->name);
        if (name == QString::fromUtf8(bot_tile_name))
            connect(button, &QPushButton::clicked, this, [this] { context_.go(Destination::Bot); });
        else
            connect(button, &QPushButton::clicked, this,
                    [this, name] { context_.go(Destination::Subject, name); });
        last_row = std::max(last_row, place.row + place.rows - 1);
        tiles.push_back({place, button});
    }
    // Tab reads the sidebar, then the tiles as the grid shows them, row by row;
    // the pupil starts on the first of them.
    std::stable_sort(tiles.begin(), tiles.end(), [](const PlacedTile& a, const PlacedTile& b) {
        return std::pair(a.place.row, a.place.column) < std::pair(b.place.row, b.place.column);
    });
    QList<QWidget*> reading_order{sign_out};
    if (today) reading_order << today;
    for (const PlacedTile& tile : tiles) reading_order << tile.button;
    look::chain_tab_order(reading_order);
    if (QLabel* more =
            left_out_tiles_label(sheet, subjects_data, "le tableau de bord", "dashboard.left_out", 14))
        grid->addWidget(more, ++last_row, 0, 1, 4);
    // The tiles keep their heights at the top; spare height goes below them.
    grid->setRowStretch(last_row + 1, 1);

    area->setWidget(sheet);
    row->addWidget(area, 1);

    if (!tiles.empty()) tiles.front().button->setFocus();
    remind_due_tasks();
}

void Dashboard::check_admin_popup() {
    if (admin_notice_) return;  // still open from the previous build
    json::Object& users = context_.users();
    context_.files().refresh_users(
        users);  // a message sent from another window since the last build shows now
    const std::optional<AdminMessage> popup = admin_popup_of(users, context_.current_user());
    if (!popup || !popup->read || *popup->read) return;

    auto* notice = new QDialog(&context_.window(), Qt::Dialog | Qt::WindowStaysOnTopHint);
    look::name(notice, "dashboard.notice", "Message de l'administration");
    notice->setWindowTitle("📨 Message de l'administration");
    look::fit_secondary_window(*notice, QSize(420, 280), true,
                               context_.platform().available_area(context_.window()));
    connect(notice, &QDialog::finished, notice, &QObject::deleteLater);
    look::return_focus_when_closed(notice);

    auto* column = new QVBoxLayout(notice);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* band = look::frame(notice, look::blue);
    band->setFixedHeight(50);
    column->addWidget(band);
    column->addSpacing(15);
    column->addWidget(
        look::label(notice, "📨 Message privé de l'administration", look::font(look::Face::Regular, 15, true)),
        0, Qt::AlignHCenter);
    column->addSpacing(5);
    auto* received =
        look::label(notice, "Reçu le " + received_text(*popup), look::font(look::Face::Regular, 11), "gray");
    received->setObjectName("notice.received");
    column->addWidget(received, 0, Qt::AlignHCenter);

    auto* inset = new QVBoxLayout;
    inset->setContentsMargins(20, 10, 20, 10);
    inset->setSpacing(10);
    auto* message = new QTextEdit(notice);
    look::name(message, "notice.message", "Message");
    message->setFixedHeight(100);
    message->setFont(look::font(look::Face::Regular, 13));
    message->setPlainText(QString::fromStdString(popup->message));
    message->setReadOnly(true);
    inset->addWidget(message);
    auto* confirm = look::button(notice, "✅ J'ai lu ce message", look::green);
    look::name(confirm, "notice.confirm", "J'ai lu ce message");
    confirm->setMinimumHeight(28);
    connect(confirm, &QPushButton::clicked, this, &Dashboard::close_popup);
    inset->addWidget(confirm);
    // Return confirms; the message above stays reachable with Tab for scrolling.
    confirm->setDefault(true);
    confirm->setFocus();
    column->addLayout(inset);
    column->addStretch();

    admin_notice_ = notice;
    look::open_centred(notice);
}

void Dashboard::close_popup() {
    json::Object& users = context_.users();
    if (const std::optional<AdminMessage> shown = admin_popup_of(users, context_.current_user())) {
        const AdminMessage message = *shown;
        const std::string key = context_.current_user()->toStdString();
        const bool saved = context_.files().change_users(
            users,
            [&](json::Value& file) {
                std::optional<Account> account = find_account(*file.as_object(), key);
                // A newer message sent meanwhile is not marked read unseen.
                if (!account || account->admin_popup != message) return ChangeVerdict::keep();
                account->admin_popup->read = true;
                put_account(*file.as_object(), key, *account);
                return ChangeVerdict::write();
            },
            admin_notice_);
        if (!saved) return;  // the notice stays open; the box has said why
    }
    if (admin_notice_) admin_notice_->accept();
}
