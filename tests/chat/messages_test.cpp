// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "chat/rules/messages.h"

using namespace plumora;
using plumora::chat::make_message;

namespace {

// Checks the rules for stored chat messages: which ones are too old, how a message is written out,
// which one a removal takes, and what can still be read from damaged content. Messages are built
// as JSON values and handed to the chat functions, and the arrays that come back are compared
// whole or by size. The present moment is passed in as an argument, so the expiry results do not
// hang on the machine's clock; the fixed time below also dates the messages used for removal.
const DateTime now{2025, 3, 5, 14, 30, 0, 0};

// The timestamp is taken as text, so a case can give it any precision or form. The id and user are
// the same in each message built here, so two of them differ only by time and text.
json::Value sent_at(const std::string& timestamp, const std::string& text = "salut") {
    json::Object message;
    message.set("id", "1741181400.0");
    message.set("user", "lea");
    message.set("text", text);
    message.set("timestamp", timestamp);
    return message;
}

TEST(ChatExpiry, KeepsWhatIsStrictlyYoungerThanTwoHours) {
    const struct {
        const char* timestamp;
        DateTime now;
        bool survives;
    } cases[] = {
        {"2025-03-05T12:30:00.100000", now, true},  // 7,199.9 s
        {"2025-03-05T12:30:00", now, false},        // 7,200 s exactly
        {"2025-03-05T12:29:59.999999", now, false},
        {"2025-03-05T14:30:00", now, true},                        // just sent
        {"2025-03-05T18:00:00", now, true},                        // in the future
        {"2024-03-05T14:30:00", now, false},                       // a year ago
        {"2025-03-05T23:00:00", {2025, 3, 6, 0, 30, 0, 0}, true},  // across midnight
        {"2025-02-28T23:00:00", {2025, 3, 1, 1, 0, 0, 0}, false},  // across a month, 2 h
        {"2024-02-29T23:30:00", {2024, 3, 1, 0, 30, 0, 0}, true},  // leap day
    };
    for (const auto& c : cases) {
        // Each case brings its own present, so an interval can cross a midnight or a month: from
        // 23:00 on 28 February to 01:00 on 1 March is exactly 2 h, and that message goes.
        const json::Array kept = chat::clean_old_messages({sent_at(c.timestamp)}, c.now);
        EXPECT_EQ(kept.size(), c.survives ? 1u : 0u) << c.timestamp;
    }
}

TEST(ChatExpiry, KeepsTheOrderAndLeavesItsArgument) {
    const json::Array stored = {sent_at("2025-03-05T14:00:00", "a"), sent_at("2025-03-05T10:00:00", "old"),
                                sent_at("2025-03-05T13:00:00", "b"), sent_at("2025-03-05T20:00:00", "c")};
    const json::Array copy = stored;
    // Index 1 is 4.5 h old and drops out; the other three stay in stored order, the one dated in
    // the future included.
    EXPECT_EQ(chat::clean_old_messages(stored, now), json::Array({stored[0], stored[2], stored[3]}));
    EXPECT_EQ(stored, copy);
}

TEST(ChatMessage, HasItsMembersInOrder) {
    // The last number is in microseconds: 500000 must be written as .500000, with its six digits.
    const Message message = make_message("1741181400.5", "léa", "Bonjour", {2025, 3, 5, 14, 30, 0, 500000});
    EXPECT_EQ(json::write(message.write()),
              "{\n  \"id\": \"1741181400.5\",\n  \"user\": \"léa\",\n  \"text\": \"Bonjour\",\n"
              "  \"timestamp\": \"2025-03-05T14:30:00.500000\"\n}");
}

TEST(ChatRemoval, RemovesTheNewestMessageEqualInAllFourMembers) {
    const Message held = make_message("1.5", "lea", "salut", now);
    const auto stored_form = [](const Message& message) { return json::Value(message.write()); };
    json::Object with_extra = held.write();
    with_extra.set("colour", "blue");  // a member this program does not know
    const struct {
        const char* name;
        json::Value candidate;
        bool removed;
    } cases[] = {
        {"same", stored_form(held), true},
        {"unknown member aside", json::Value(with_extra), true},
        {"other id", stored_form(make_message("2.5", "lea", "salut", now)), false},
        {"other user", stored_form(make_message("1.5", "tom", "salut", now)), false},
        {"other text", stored_form(make_message("1.5", "lea", "salut !", now)), false},
        {"other time", stored_form(make_message("1.5", "lea", "salut", {2025, 3, 5, 14, 30, 1, 0})), false},
    };
    for (const auto& c : cases) {
        const json::Value other = stored_form(make_message("9", "tom", "après", now));
        json::Array stored = {c.candidate, other};
        // The array is edited in place and the result tells whether a match was found, so the size
        // falls from 2 to 1 or stays at 2.
        EXPECT_EQ(chat::remove_message(stored, held), c.removed) << c.name;
        EXPECT_EQ(stored.size(), c.removed ? 1u : 2u) << c.name;
        EXPECT_EQ(stored.back(), other) << c.name;
    }

    const json::Value between = stored_form(make_message("3", "tom", "entre", now));
    // Two equal copies stand around another message, so the order left behind shows which one
    // went: taking the last leaves held, between; taking the first would leave between, held.
    json::Array twice = {stored_form(held), between, stored_form(held)};
    ASSERT_TRUE(chat::remove_message(twice, held));
    EXPECT_EQ(twice, json::Array({stored_form(held), between}));
}

TEST(ChatDamage, TellsAFileThatIsNotAConversationAndKeepsWhatCanBeRead) {
    const json::Value good = sent_at("2025-03-05T14:00:00");
    // The variants are copies of the good message with only the timestamp altered, so nothing else
    // can cause a rejection.
    json::Object no_time = *good.as_object();
    no_time.erase("timestamp");
    json::Object number_time = *good.as_object();
    number_time.set("timestamp", 1741181400);
    json::Object zoned_time = *good.as_object();
    zoned_time.set("timestamp", "2025-03-05T14:00:00Z");
    const struct {
        const char* name;
        json::Value content;
        bool damaged;
        std::size_t readable;
    } cases[] = {
        {"empty list", json::Array(), false, 0},
        {"two messages", json::Array({good, good}), false, 2},
        {"an object", json::Object(), true, 0},
        {"a text", "[]", true, 0},
        {"a number in the list", json::Array({good, 3}), true, 1},
        {"no timestamp", json::Array({good, json::Value(no_time), good}), true, 2},
        {"timestamp as number", json::Array({json::Value(number_time)}), true, 0},
        {"timestamp with a zone", json::Array({json::Value(zoned_time), good}), true, 1},
    };
    for (const auto& c : cases) {
        // Damage does not mean that nothing is readable: a list holding a good message and the
        // number 3 is reported as damaged and still yields 1 message.
        EXPECT_EQ(messages_shape_error(c.content).has_value(), c.damaged) << c.name;
        const json::Array readable = chat::readable_messages(c.content);
        EXPECT_EQ(readable.size(), c.readable) << c.name;
        for (const json::Value& message : readable) EXPECT_EQ(message, good) << c.name;
    }
}

}  // namespace
