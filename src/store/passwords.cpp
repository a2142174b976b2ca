#include "store/passwords.h"

#include <sodium.h>

namespace plumora {

namespace {

bool sodium_ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Hashing both sides first gives equal-length inputs, so the comparison
// time says nothing about the stored password, not even its length.
bool equal_in_constant_time(std::string_view a, std::string_view b) {
    unsigned char digest_a[crypto_generichash_BYTES];
    unsigned char digest_b[crypto_generichash_BYTES];
    crypto_generichash(digest_a, sizeof digest_a, reinterpret_cast<const unsigned char*>(a.data()),
                       a.size(), nullptr, 0);
    crypto_generichash(digest_b, sizeof digest_b, reinterpret_cast<const unsigned char*>(b.data()),
                       b.size(), nullptr, 0);
    return sodium_memcmp(digest_a, digest_b, sizeof digest_a) == 0;
}

}  // namespace

std::optional<std::string> hash_password(std::string_view password) {
    if (!sodium_ready()) return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool verify_password_hash(std::string_view hash, std::string_view password) {
    // libsodium reads the hash as a C string of bounded length.
    if (!sodium_ready() || hash.size() >= crypto_pwhash_STRBYTES ||
        hash.find('\0') != std::string_view::npos)
        return false;
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

PasswordCheck check_account_password(const json::Object& record, std::string_view password) {
    if (const json::Value* hash = record.find("password_hash")) {
        const std::string* text = hash->as_string();
        return text && verify_password_hash(*text, password) ? PasswordCheck::Accepted
                                                             : PasswordCheck::Rejected;
    }
    if (const json::Value* legacy = record.find("password")) {
        const std::string* text = legacy->as_string();
        return text && sodium_ready() && equal_in_constant_time(*text, password)
                   ? PasswordCheck::AcceptedLegacy
                   : PasswordCheck::Rejected;
    }
    return PasswordCheck::Rejected;
}

bool upgrade_legacy_password(json::Object& record, std::string_view password) {
    auto hash = hash_password(password);
    if (!hash) return false;
    record.set("password_hash", std::move(*hash));
    record.erase("password");
    return true;
}

}  // namespace plumora
