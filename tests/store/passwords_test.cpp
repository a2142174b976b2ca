#include <gtest/gtest.h>

#include "store/json.h"
#include "store/passwords.h"

namespace json = plumora::json;
using plumora::PasswordCheck;

namespace {

json::Object record_of(std::initializer_list<std::pair<const char*, json::Value>> members) {
    json::Object record;
    for (const auto& [key, value] : members) record.set(key, value);
    return record;
}

TEST(Passwords, HashIsSaltedArgon2idThatVerifiesOnlyTheSamePassword) {
    const auto hash = plumora::hash_password(" Secret é ");
    ASSERT_TRUE(hash);
    EXPECT_TRUE(hash->starts_with("$argon2id$"));
    EXPECT_NE(*hash, *plumora::hash_password(" Secret é "));
    EXPECT_TRUE(plumora::verify_password_hash(*hash, " Secret é "));
    for (const char* wrong : {"Secret é", " secret é ", " Secret é  ", ""})
        EXPECT_FALSE(plumora::verify_password_hash(*hash, wrong)) << '"' << wrong << '"';
}

TEST(Passwords, MalformedHashesVerifyNothing) {
    const std::string hash = *plumora::hash_password("pw");
    for (const std::string& bad : {std::string(), std::string("pw"), hash.substr(0, hash.size() - 3),
                                   hash + std::string(1, '\0') + "x", std::string(1000, '$')})
        EXPECT_FALSE(plumora::verify_password_hash(bad, "pw")) << bad;
}

TEST(Passwords, AccountCheckUsesTheHashAloneWhenPresent) {
    const std::string hash = *plumora::hash_password("nouveau");
    const auto both = record_of({{"password_hash", hash}, {"password", "ancien"}});
    EXPECT_EQ(plumora::check_account_password(both, "nouveau"), PasswordCheck::Accepted);
    EXPECT_EQ(plumora::check_account_password(both, "ancien"), PasswordCheck::Rejected);

    const auto legacy = record_of({{"password", "Ancien Mot"}});
    EXPECT_EQ(plumora::check_account_password(legacy, "Ancien Mot"), PasswordCheck::AcceptedLegacy);
    for (const char* wrong : {"ancien mot", "Ancien Mot ", "Ancien", ""})
        EXPECT_EQ(plumora::check_account_password(legacy, wrong), PasswordCheck::Rejected) << wrong;

    EXPECT_EQ(plumora::check_account_password(record_of({{"birth_year", 2010}}), ""), PasswordCheck::Rejected);
    EXPECT_EQ(plumora::check_account_password(record_of({{"password", ""}}), ""),
              PasswordCheck::AcceptedLegacy);
}

TEST(Passwords, UpgradeReplacesTheLegacyFieldAndKeepsTheOthersInPlace) {
    auto record = record_of({{"password", "Ancien"}, {"birth_year", 2010}, {"tutorial_done", true}});
    ASSERT_TRUE(plumora::upgrade_legacy_password(record, "Ancien"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : record) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"birth_year", "tutorial_done", "password_hash"}));
    EXPECT_EQ(plumora::check_account_password(record, "Ancien"), PasswordCheck::Accepted);
}

}  // namespace
