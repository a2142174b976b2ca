// SPDX-License-Identifier: GPL-3.0-or-later
#include "chat/chat_screen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "chat/arrival_notice.h"
#include "chat/follow_newest.h"
#include "chat/message_rows.h"
#include "chat/message_text.h"
#include "chat/rules/messages.h"
#include "context/data_files.h"
#include "context/screen_context.h"
#include "store/number_text.h"
#include "ui/clock.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/spoken.h"

using namespace plumora;

namespace {

constexpr int poll_interval_ms = 1000;
constexpr std::size_t rows_drawn = 50;
const QString chat_blue = "#1ba1e2";

// The chat takes BackSpace from its entry before the entry edits with it.
class BackspaceTaker : public QObject {
public:
    BackspaceTaker(ChatScreen& chat, QObject* parent) : QObject(parent), chat_(chat) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            chat_.handle_backspace_delete(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    ChatScreen& chat_;
};

// Across the sidebar, wrapping at 160: a label held to a narrower width than
// its layout gives it is given the height of fewer lines than it wraps into.
QLabel* sidebar_label(QWidget* sidebar, const QString& text, const QString& color) {
    auto* label = look::label(sidebar, text, look::font(look::Face::Regular, 11), color);
    label->setWordWrap(true);
    label->setContentsMargins(10, 0, 10, 0);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel* area_line(QWidget* parent, const QString& text, const QString& color) {
    auto* line = look::label(parent, text, look::font(look::Face::Regular, 12), color);
    line->setWordWrap(true);
    line->setContentsMargins(5, 10, 5, 10);
    return line;
}

constexpr TextRow text_rows[] = {
    {"plumchat", "💬 PlumChat", "💬 PlumChat", "💬 PlumChat", "💬 PlumChat"},
};

}  // namespace

const ScreenTraits ChatScreen::traits{.name = "chat",
                                      .window = {.size = QSize(900, 700)},
                                      .section = "PlumChat",
                                      .pupil = true,
                                      .sidebar = true};
const SidebarEntry ChatScreen::sidebar_entry{"plumchat", "dashboard.chat", "#4682B4", "#36648B"};
const TextRows ChatScreen::texts = text_rows;

json::Array ChatScreen::clean_old_messages(const json::Array& messages) const {
    return chat::clean_old_messages(messages, to_datetime(context_.platform().now()));
}

std::optional<json::Array> ChatScreen::change_messages(
    const std::function<ChangeVerdict(json::Array&)>& change) {
    // A damaged file is moved aside and the conversation goes on from what
    // could still be read of it.
    watch_.refresh();
    const bool damaged = watch_.state() == chat::MessageFileWatch::State::Damaged;
    DataFiles& files = context_.files();
    ChangeResult result = files.run(
        files.folder.messages(damaged ? watch_.readable() : json::Array()),
        [&](json::Value& content) { return change(*content.as_array()); }, &context_.window());
    if (!result.ok()) return std::nullopt;
    watch_.forget();  // the caller holds what was written from now on
    if (result.moved_aside)
        notice_ =
            "⚠️ Le fichier des messages était endommagé : il a été mis de côté "
            "(messages.json.damaged) et la conversation continue avec ce qui a pu "
            "en être lu.";
    return std::move(*result.value.as_array());
}

void ChatScreen::show_plumchat() {
    const std::optional<ScreenStart> start = context_.start_screen(traits);
    if (!start) return;

    watch_ = chat::MessageFileWatch(context_.files().folder.messages_file());
    notice_.clear();
    const DateTime now = to_datetime(context_.platform().now());
    if (auto written = change_messages([&](json::Array& stored) {
            stored = chat::clean_old_messages(stored, now);
            return ChangeVerdict::write();  // also when nothing expired
        })) {
        all_messages = std::move(*written);
    } else {
        // The box has said why; the pupil still sees what could be read.
        json::Array none;
        switch (watch_.state()) {
        case chat::MessageFileWatch::State::Ok: all_messages = watch_.expired(none, now); break;
        case chat::MessageFileWatch::State::Damaged:
            all_messages = chat::clean_old_messages(watch_.readable(), now);
            break;
        default: all_messages.clear();
        }
    }
    context_.files().refresh_users(context_.users());  // the account count as the file holds it now

    const auto [sidebar, side, row] = start->sidebar;
    side->setContentsMargins(0, 20, 0, 0);
    side->setSpacing(0);
    auto* back = look::button(sidebar, "← Retour");
    look::name(back, "chat.back", "Retour");
    back->setMinimumHeight(28);
    connect(back, &QPushButton::clicked, this, [this] { context_.go(Destination::Dashboard); });
    side->addWidget(back);
    side->addSpacing(20);
    auto* signed_in =
        sidebar_label(sidebar, "Connecté :\n" + context_.current_user().value_or(QString()), chat_blue);
    signed_in->setObjectName("chat.user");
    side->addWidget(signed_in);
    auto* accounts = sidebar_label(sidebar, QString("👥 Élèves :\n%1").arg(context_.users().size()), "gray");
    accounts->setObjectName("chat.accounts");
    side->addWidget(accounts);
    side->addStretch();

    auto* content = look::frame(start->container);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    auto* title = look::label(content, "💬 PlumChat", look::font(look::Face::Light, 40));
    title->setObjectName("chat.title");
    column->addWidget(title, 0, Qt::AlignLeft);
    column->addSpacing(10);

    scroll_canvas = new QScrollArea(content);
    look::name(scroll_canvas, "chat.messages", "Messages de la conversation");
    scroll_canvas->setWidgetResizable(true);
    scroll_canvas->setFrameShape(QFrame::NoFrame);
    scroll_canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_canvas->setStyleSheet("QScrollArea { background: #121212; }");
    scroll_canvas->viewport()->setStyleSheet("background: #121212;");
    // The rows inside take the focus themselves, one stop for the whole conversation.
    scroll_canvas->setFocusPolicy(Qt::NoFocus);
    auto* area = look::frame(scroll_canvas);
    auto* lines = new QVBoxLayout(area);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* notice = area_line(area, {}, "#fa6800");
    notice->setObjectName("chat.notice");
    lines->addWidget(notice);
    auto* empty = area_line(area, "Conversation vide. Commencez à discuter dès maintenant.", "gray");
    empty->setObjectName("chat.empty");
    // Across the area, centred within it: drawn whole on as many lines as it needs.
    empty->setAlignment(Qt::AlignHCenter);
    lines->addWidget(empty);
    auto* messages = new MessageRows(area);
    look::name(messages, "chat.rows", "Messages");
    lines->addWidget(messages);
    QScrollArea* canvas = scroll_canvas;
    connect(messages, &MessageRows::current_row_moved, canvas, [canvas, area, messages](const QRect& row) {
        const QPoint centre = messages->mapTo(area, row.center());
        canvas->ensureVisible(centre.x(), centre.y(), 0, row.height() / 2 + 2);
    });
    lines->addStretch();
    scroll_canvas->setWidget(area);
    new FollowNewest(scroll_canvas->verticalScrollBar());
    column->addWidget(scroll_canvas, 1);

    auto* bar = look::frame(content, look::grey_1a);
    auto* bar_row = new QHBoxLayout(bar);
    bar_row->setContentsMargins(0, 0, 0, 0);
    bar_row->setSpacing(0);
    msg_entry = look::entry(bar, "Écrire un message...");
    look::name(msg_entry, "chat.entry", "Écrire un message");
    msg_entry->setFixedHeight(40);
    // The file keeps a long message whole, so the entry takes it whole too
    // rather than cutting a paste silently at the toolkit's 32,767 characters.
    msg_entry->setMaxLength(std::numeric_limits<int>::max());
    bar_row->addWidget(msg_entry, 1);
    auto* send = look::button(bar, "Envoyer ➤", chat_blue, "#1589c4");
    look::name(send, "chat.send", "Envoyer");
    send->setFixedSize(110, 40);
    bar_row->addWidget(send);
    column->addWidget(bar);
    row->addWidget(content, 1);

    connect(msg_entry, &QLineEdit::returnPressed, this, &ChatScreen::send_message);
    connect(send, &QPushButton::clicked, this, &ChatScreen::send_message);
    msg_entry->installEventFilter(new BackspaceTaker(*this, msg_entry));
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &context_.window());
    connect(escape_, &QShortcut::activated, this, &ChatScreen::delete_full_conversation);
    msg_entry->setFocus();

    refresh_chat_display();

    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        connect(timer_, &QTimer::timeout, this, &ChatScreen::auto_refresh_loop);
    }
    auto_refresh_active = true;
    // Whoever empties the container next (the back button, a tile settings
    // change, a grade saved from an open window) ends the chat with it.
    context_.set_leave_step([this] {
        auto_refresh_active = false;
        timer_->stop();
        delete escape_;
    });
    auto_refresh_loop();
}

bool ChatScreen::check_for_new_messages() {
    watch_.refresh();
    const json::Array before =
        watch_.count_differs(all_messages) && look::accessibility_heard() ? all_messages : json::Array();
    auto fresh = watch_.reload_if_count_changed(all_messages, to_datetime(context_.platform().now()));
    if (!fresh) return false;
    announce_arrivals(*scroll_canvas, before, *fresh, context_.current_user().value_or(QString()));
    all_messages = std::move(*fresh);
    return true;
}

void ChatScreen::auto_refresh_loop() {
    if (!auto_refresh_active) return;
    if (check_for_new_messages()) refresh_chat_display();
    timer_->start(poll_interval_ms);  // counted from the end of this check
}

void ChatScreen::send_message() {
    const QString text = msg_entry->text().trimmed();
    if (text.isEmpty()) return;
    const QDateTime clock = context_.platform().now();
    const Message message = chat::make_message(
        number_text(static_cast<double>(clock.toMSecsSinceEpoch()) / 1000.0),
        context_.current_user().value_or(QString()).toStdString(), text.toStdString(), to_datetime(clock));
    const DateTime now = to_datetime(clock);
    // Appended to the list as it is stored now, so a message another window
    // stored a moment ago is kept whatever the counts.
    auto written = change_messages([&](json::Array& stored) {
        stored = chat::clean_old_messages(stored, now);
        stored.emplace_back(message.write());
        return ChangeVerdict::write();
    });
    if (!written) return;  // the entry keeps the message; the box has said why
    all_messages = std::move(*written);
    msg_entry->clear();
    refresh_chat_display();
    // Wherever the pupil was reading, the message just sent comes into view.
    scroll_canvas->verticalScrollBar()->findChild<FollowNewest*>()->show_newest();
    look::announce(msg_entry, "Message envoyé.");
}

void ChatScreen::delete_full_conversation() {
    if (!context_.platform().ask_yes_no(&context_.window(), "PlumChat",
                                        "Supprimer toute la conversation pour tout le monde ?",
                                        Platform::DefaultAnswer::No))
        return;
    if (!change_messages([](json::Array& stored) {
            stored.clear();
            return ChangeVerdict::write();
        }))
        return;
    all_messages.clear();
    refresh_chat_display();
}

bool ChatScreen::handle_backspace_delete(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Backspace || !msg_entry->text().isEmpty() || all_messages.empty())
        return false;
    const Message last = Message::read(*all_messages.back().as_object());
    auto written = change_messages([&](json::Array& stored) {
        // Nothing else goes when another window removed it already.
        return chat::remove_message(stored, last) ? ChangeVerdict::write() : ChangeVerdict::keep();
    });
    if (written) {
        all_messages = clean_old_messages(*written);
        refresh_chat_display();
    }
    return true;  // in an empty entry the key has nothing else to do
}

void ChatScreen::refresh_chat_display() {
    auto* notice = scroll_canvas->findChild<QLabel*>("chat.notice");
    notice->setText(notice_);
    notice->setVisible(!notice_.isEmpty());
    scroll_canvas->findChild<QLabel*>("chat.empty")->setVisible(all_messages.empty());
    QStringList lines;
    const std::size_t first = all_messages.size() > rows_drawn ? all_messages.size() - rows_drawn : 0;
    for (std::size_t i = first; i < all_messages.size(); ++i)
        lines << chat::message_line(Message::read(*all_messages[i].as_object()));
    // A redraw scrolls nowhere by itself: FollowNewest keeps a reader resting
    // on the newest line there and leaves one reading older lines alone.
    scroll_canvas->findChild<MessageRows*>()->set_texts(lines);
}
