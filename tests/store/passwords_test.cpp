// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <gtest/gtest.h>
#include <sodium.h>

#include "store/json.h"
#include "store/passwords.h"

namespace json = plumora::json;
using plumora::PasswordCheck;

namespace {

// Tests the hashing, vetting, checking and replacing of account passwords against real libsodium
// hashes. Small JSON records go through Account::read into check_account_password or
// replace_checked_credential, and the outcome or the rewritten record is compared. Good hashes
// come from hash_password. hash_with makes those whose limits must differ, either too weak or past
// what is accepted.
json::Object record_of(std::initializer_list<std::pair<const char*, json::Value>> members) {
    json::Object record;
    for (const auto& [key, value] : members) record.set(key, value);
    return record;
}

// The order is kept, since the tests compare it to prove where a replaced or added field ends up.
std::vector<std::string> keys_of(const json::Object& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record) keys.push_back(key);
    return keys;
}

// A real hash of `password` with the given limits (memory in bytes).
std::string hash_with(const char* password, unsigned long long passes, std::size_t memory) {
    // crypto_pwhash_STRBYTES counts the closing null, so the array converts directly to a
    // std::string on return.
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(hash, password, std::strlen(password), passes, memory), 0);
    return hash;
}

TEST(Passwords, HashIsSaltedArgon2idThatVerifiesOnlyTheSamePassword) {
    const auto hash = plumora::hash_password(" Secret é ");
    ASSERT_TRUE(hash);
    EXPECT_TRUE(hash->starts_with("$argon2id$"));
    // A fresh salt goes into each hash, so the same password hashed twice must give two different
    // texts.
    EXPECT_NE(*hash, *plumora::hash_password(" Secret é "));
    EXPECT_TRUE(plumora::verify_password_hash(*hash, " Secret é "));
    // The wrong ones differ by the outer spaces, by case or by one extra space: a password counts
    // exactly as typed, with no trimming or case folding.
    for (const char* wrong : {"Secret é", " secret é ", " Secret é  ", ""})
        EXPECT_FALSE(plumora::verify_password_hash(*hash, wrong)) << '"' << wrong << '"';
}

TEST(Passwords, MalformedHashesVerifyNothing) {
    const std::string hash = *plumora::hash_password("pw");
    // The hash followed by a null and "x" is the subtle one: read as a C string it would end at
    // the null and verify. The others are empty, not a hash, cut short by three characters, or far
    // longer than a hash can be.
    for (const std::string& bad : {std::string(), std::string("pw"), hash.substr(0, hash.size() - 3),
                                   hash + std::string(1, '\0') + "x", std::string(1000, '$')})
        EXPECT_FALSE(plumora::verify_password_hash(bad, "pw")) << bad;
}

// Limits past libsodium's moderate ones (3 passes, 256 MiB) are refused from
// the text alone, before any hashing.
TEST(Passwords, HashesPastTheModerateLimitsAreNotUsable) {
    // m counts KiB, so 262144 is exactly 256 MiB and passes while 262145 does not. Passes and
    // memory are judged separately: t=4 fails even with m=8192. The 23-digit m fits no 64-bit
    // integer and must be refused, not wrapped to a small value. Swapped or missing parameters and
    // another algorithm are refused too.
    const struct {
        const char* hash;
        bool usable;
    } cases[] = {
        {"$argon2id$v=19$m=65536,t=2,p=1$c2FsdHNhbHRzYWx0$ZGlnZXN0", true},
        {"$argon2id$v=19$m=262144,t=3,p=1$c2FsdHNhbHRzYWx0$ZGlnZXN0", true},
        {"$argon2i$m=4096,t=3,p=1$c2FsdHNhbHRzYWx0$ZGlnZXN0", true},
        {"$argon2id$v=19$m=1048576,t=4,p=1$c2FsdHNhbHRzYWx0$ZGlnZXN0", false},
        {"$argon2id$v=19$m=262145,t=1,p=1$c2FsdHNhbHRzYWx0$ZGlnZXN0", false},
        {"$argon2id$v=19$m=8192,t=4,p=1$c2FsdHNhbHRzYWx0$ZGlnZXN0", false},
        {"$argon2id$v=19$m=99999999999999999999999,t=1,p=1$c2FsdA$ZGln", false},
        {"$argon2id$v=19$t=1,m=8192,p=1$c2FsdA$ZGln", false},
        {"$argon2id$v=19$m=8192,t=1$c2FsdA$ZGln", false},
        {"$scrypt$ln=16,r=8,p=1$c2FsdA$ZGln", false},
    };
    for (const auto& c : cases) EXPECT_EQ(plumora::is_usable_hash(c.hash), c.usable) << c.hash;

    // A true hash of the right password, made with four passes, still opens nothing.
    EXPECT_FALSE(plumora::verify_password_hash(hash_with("pw", 4, 8 << 20), "pw"));
}

TEST(Passwords, AccountCheck) {
    const std::string hash = *plumora::hash_password("nouveau");
    // 8 << 20 bytes is 8 MiB. One pass over it is weaker than the current limits, so the right
    // password is accepted but marked outdated. The four passes below go past the moderate three,
    // and even the right password then gives Damaged.
    const std::string weak = hash_with("faible", 1, 8 << 20);
    const std::string crafted = hash_with("pw", 4, 8 << 20);
    // A password_hash takes precedence over a plain "password" beside it. An empty stored password
    // matches empty input, whereas a record with neither field rejects it. A password_hash that is
    // no usable hash text gives Damaged, not Rejected.
    const struct {
        const char* what;
        std::optional<json::Object> record;
        const char* typed;
        PasswordCheck expected;
    } cases[] = {
        {"hash", record_of({{"password_hash", hash}}), "nouveau", PasswordCheck::Accepted},
        {"wrong password", record_of({{"password_hash", hash}}), "Nouveau", PasswordCheck::Rejected},
        {"hash alone counts", record_of({{"password_hash", hash}, {"password", "ancien"}}), "ancien",
         PasswordCheck::Rejected},
        {"legacy", record_of({{"password", "Ancien Mot"}}), "Ancien Mot", PasswordCheck::AcceptedOutdated},
        {"legacy, other case", record_of({{"password", "Ancien Mot"}}), "ancien mot",
         PasswordCheck::Rejected},
        {"legacy, extra space", record_of({{"password", "Ancien Mot"}}), "Ancien Mot ",
         PasswordCheck::Rejected},
        {"empty legacy", record_of({{"password", ""}}), "", PasswordCheck::AcceptedOutdated},
        {"no password at all", record_of({{"birth_year", 2010}}), "", PasswordCheck::Rejected},
        {"unknown name", std::nullopt, "nouveau", PasswordCheck::Rejected},
        {"weaker limits", record_of({{"password_hash", weak}}), "faible", PasswordCheck::AcceptedOutdated},
        {"weaker limits, wrong", record_of({{"password_hash", weak}}), "x", PasswordCheck::Rejected},
        {"limits past moderate", record_of({{"password_hash", crafted}}), "pw", PasswordCheck::Damaged},
        {"not a hash", record_of({{"password_hash", "abc"}}), "abc", PasswordCheck::Damaged},
        {"hash not a text", record_of({{"password_hash", 12}}), "12", PasswordCheck::Damaged},
    };
    for (const auto& c : cases) {
        // The account needs a name here because the check takes a pointer to it; a null pointer
        // stands for an unknown user name.
        const std::optional<plumora::Account> account =
            c.record ? std::optional(plumora::Account::read(*c.record)) : std::nullopt;
        EXPECT_EQ(plumora::check_account_password(account ? &*account : nullptr, c.typed), c.expected)
            << c.what;
    }
}

TEST(Passwords, ReplacingTheCheckedCredential) {
    using plumora::Account;
    const auto legacy =
        Account::read(record_of({{"password", "Ancien"}, {"birth_year", 2010}, {"tutorial_done", true}}));
    // The copy is the one changed, so `legacy` stays what the password was checked against.
    auto account = legacy;
    ASSERT_TRUE(plumora::replace_checked_credential(account, legacy, *plumora::hash_password("Ancien")));
    // The plain password is gone and its hash goes to the end, after the members that stay.
    EXPECT_EQ(keys_of(account.write()),
              (std::vector<std::string>{"birth_year", "tutorial_done", "password_hash"}));
    EXPECT_EQ(plumora::check_account_password(&account, "Ancien"), PasswordCheck::Accepted);

    // A rehash keeps the field's place.
    const auto weak =
        Account::read(record_of({{"password_hash", hash_with("pw", 1, 8 << 20)}, {"birth_year", 2010}}));
    account = weak;
    ASSERT_TRUE(plumora::replace_checked_credential(account, weak, *plumora::hash_password("pw")));
    EXPECT_EQ(keys_of(account.write()), (std::vector<std::string>{"password_hash", "birth_year"}));
    EXPECT_EQ(plumora::check_account_password(&account, "pw"), PasswordCheck::Accepted);

    // Changed meanwhile (another copy upgraded it, or the password was reset): left alone.
    for (const json::Object& now : {account.write(), record_of({{"password", "Autre"}}), json::Object()}) {
        // Three ways the credential can differ from the checked one: a hash in its place, another
        // plain password, or none at all. The replacement must then report false and leave the
        // whole record equal to what was read.
        Account copy = Account::read(now);
        EXPECT_FALSE(plumora::replace_checked_credential(copy, legacy, "$argon2id$new"));
        EXPECT_EQ(copy.write(), now);
    }
}

}  // namespace
