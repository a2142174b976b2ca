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

#include "app/data_files.h"
#include "app/plumora.h"
#include "chat/arrival_notice.h"
#include "chat/chat_poll.h"
#include "chat/follow_newest.h"
#include "chat/message_rows.h"
#include "chat/message_text.h"
#include "chat/rules/messages.h"
#include "store/number_text.h"
#include "ui/clock.h"
#include "ui/look.h"
#include "ui/spoken.h"
#include "ui/platform.h"

using namespace plumora;

namespace {

constexpr int poll_interval_ms = 1000;
constexpr std::size_t rows_drawn = 50;
const QString chat_blue = "#1ba1e2";

// The chat takes BackSpace from its entry before the entry edits with it.
class BackspaceTaker : public QObject {
public:
    BackspaceTaker(Plumora& window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            window_.handle_backspace_delete(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    Plumora& window_;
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

}  // namespace

json::Array Plumora::clean_old_messages(const json::Array& messages) const {
    return chat::clean_old_messages(messages, to_datetime(platform_.now()));
}

std::optional<json::Array> Plumora::change_messages(
    const std::function<ChangeVerdict(json::Array&)>& change) {
    // A damaged file is moved aside and the conversation goes on from what
    // could still be read of it.
    ChatPoll& poll = *chat_poll_;
    poll.watch.refresh();
    const bool damaged = poll.watch.state() == chat::MessageFileWatch::State::Damaged;
    ChangeResult result =
        files().run(files().folder.messages(damaged ? poll.watch.readable() : json::Array()),
                  [&](json::Value& content) { return change(*content.as_array()); }, this);
    if (!result.ok()) return std::nullopt;
    poll.watch.forget();  // the caller holds what was written from now on
    if (result.moved_aside)
        poll.notice = "⚠️ Le fichier des messages était endommagé : il a été mis de côté "
                       "(messages.json.damaged) et la conversation continue avec ce qui a pu "
                       "en être lu.";
    return std::move(*result.value.as_array());
}

void Plumora::show_plumchat() {
    if (sign_out_if_account_gone()) return;
    clear_screen();
    apply_window_settings(Screen::Chat);
    log_activity("PlumChat");

    ChatPoll& poll = *chat_poll_;
    poll.watch = chat::MessageFileWatch(files().folder.messages_file());
    poll.notice.clear();
    const DateTime now = to_datetime(platform_.now());
    if (auto written = change_messages([&](json::Array& stored) {
            stored = chat::clean_old_messages(stored, now);
            return ChangeVerdict::write();  // also when nothing expired
        })) {
        all_messages = std::move(*written);
    } else {
        // The box has said why; the pupil still sees what could be read.
        json::Array none;
        switch (poll.watch.state()) {
        case chat::MessageFileWatch::State::Ok: all_messages = poll.watch.expired(none, now); break;
        case chat::MessageFileWatch::State::Damaged:
            all_messages = chat::clean_old_messages(poll.watch.readable(), now);
            break;
        default: all_messages.clear();
        }
    }
    files().refresh_users(users);  // the account count as the file holds it now

    const auto [sidebar, side, row] = look::sidebar_layout(main_container, 180, look::grey_1a);
    side->setContentsMargins(0, 20, 0, 0);
    side->setSpacing(0);
    auto* back = look::button(sidebar, "← Retour");
    look::name(back, "chat.back", "Retour");
    back->setMinimumHeight(28);
    connect(back, &QPushButton::clicked, this, &Plumora::show_dashboard);
    side->addWidget(back);
    side->addSpacing(20);
    auto* signed_in = sidebar_label(sidebar, "Connecté :\n" + current_user.value_or(QString()), chat_blue);
    signed_in->setObjectName("chat.user");
    side->addWidget(signed_in);
    auto* accounts = sidebar_label(sidebar, QString("👥 Élèves :\n%1").arg(users.size()), "gray");
    accounts->setObjectName("chat.accounts");
    side->addWidget(accounts);
    side->addStretch();

    auto* content = look::frame(main_container);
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

    connect(msg_entry, &QLineEdit::returnPressed, this, &Plumora::send_message);
    connect(send, &QPushButton::clicked, this, &Plumora::send_message);
    msg_entry->installEventFilter(new BackspaceTaker(*this, msg_entry));
    poll.escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(poll.escape, &QShortcut::activated, this, &Plumora::delete_full_conversation);
    msg_entry->setFocus();

    refresh_chat_display();

    if (!poll.timer) {
        poll.timer = new QTimer(this);
        poll.timer->setSingleShot(true);
        connect(poll.timer, &QTimer::timeout, this, &Plumora::auto_refresh_loop);
    }
    auto_refresh_active = true;
    // Whoever empties the container next (the back button, a tile settings
    // change, a grade saved from an open window) ends the chat with it.
    leave_step = [this] {
        auto_refresh_active = false;
        chat_poll_->timer->stop();
        delete chat_poll_->escape;
    };
    auto_refresh_loop();
}

bool Plumora::check_for_new_messages() {
    chat::MessageFileWatch& watch = chat_poll_->watch;
    watch.refresh();
    const json::Array before = watch.count_differs(all_messages) && look::accessibility_heard() ? all_messages : json::Array();
    auto fresh = watch.reload_if_count_changed(all_messages, to_datetime(platform_.now()));
    if (!fresh) return false;
    announce_arrivals(*scroll_canvas, before, *fresh, current_user.value_or(QString()));
    all_messages = std::move(*fresh);
    return true;
}

void Plumora::auto_refresh_loop() {
    if (!auto_refresh_active) return;
    if (check_for_new_messages()) refresh_chat_display();
    chat_poll_->timer->start(poll_interval_ms);  // counted from the end of this check
}

void Plumora::send_message() {
    const QString text = msg_entry->text().trimmed();
    if (text.isEmpty()) return;
    const QDateTime clock = platform_.now();
    const Message message =
        chat::make_message(number_text(static_cast<double>(clock.toMSecsSinceEpoch()) / 1000.0),
                           current_user.value_or(QString()).toStdString(), text.toStdString(),
                           to_datetime(clock));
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

void Plumora::delete_full_conversation() {
    if (!platform_.ask_yes_no(this, "PlumChat", "Supprimer toute la conversation pour tout le monde ?",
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

bool Plumora::handle_backspace_delete(const QKeyEvent& event) {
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

void Plumora::refresh_chat_display() {
    auto* notice = scroll_canvas->findChild<QLabel*>("chat.notice");
    notice->setText(chat_poll_->notice);
    notice->setVisible(!chat_poll_->notice.isEmpty());
    scroll_canvas->findChild<QLabel*>("chat.empty")->setVisible(all_messages.empty());
    QStringList lines;
    const std::size_t first = all_messages.size() > rows_drawn ? all_messages.size() - rows_drawn : 0;
    for (std::size_t i = first; i < all_messages.size(); ++i)
        lines << chat::message_line(Message::read(*all_messages[i].as_object()));
    // A redraw scrolls nowhere by itself: FollowNewest keeps a reader resting
    // on the newest line there and leaves one reading older lines alone.
    scroll_canvas->findChild<MessageRows*>()->set_texts(lines);
}
