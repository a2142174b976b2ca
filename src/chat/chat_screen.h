// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "chat/rules/message_file_watch.h"
#include "context/screen_traits.h"
#include "store/json.h"
#include "store/shared_file.h"

class QKeyEvent;
class ScreenContext;

// The main window's fields that the chat fills and reads, reached under their own names.
struct ChatFields {
    plumora::json::Array& all_messages;  // the conversation as this window last read or wrote it
    bool& auto_refresh_active;
    QPointer<QLineEdit>& msg_entry;
    QPointer<QScrollArea>& scroll_canvas;
};

// PlumChat: the conversation shared by every account of the data folder,
// polled once a second while the screen is shown.
class ChatScreen : public QObject, private ChatFields {
public:
    static const ScreenTraits traits;
    static const TextRows texts;
    static const SidebarEntry sidebar_entry;

    ChatScreen(ScreenContext& context, ChatFields fields) : ChatFields(fields), context_(context) {}

    void show_plumchat();
    // The messages younger than two hours, in order; the clock is read once.
    plumora::json::Array clean_old_messages(const plumora::json::Array& messages) const;
    // The poll's change test; true when the held list was replaced. Never
    // writes and never shows a box.
    bool check_for_new_messages();
    void auto_refresh_loop();
    void send_message();
    void delete_full_conversation();
    // True when the key was the chat's and must go no further.
    bool handle_backspace_delete(const QKeyEvent& event);
    void refresh_chat_display();

private:
    // The chat's one way to write messages.json: `change` applied to the
    // stored list as it is now. What was written, or nothing with a box shown.
    std::optional<plumora::json::Array> change_messages(
        const std::function<plumora::ChangeVerdict(plumora::json::Array&)>& change);

    ScreenContext& context_;
    // What the poll keeps between two ticks, and the chat's Escape binding.
    plumora::chat::MessageFileWatch watch_;
    QPointer<QTimer> timer_;
    QPointer<QShortcut> escape_;
    QString notice_;  // a line above the messages, e.g. about a damaged file
};
