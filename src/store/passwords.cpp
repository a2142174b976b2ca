// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/passwords.h"

#include <charconv>
#include <sodium.h>

namespace plumora {

namespace {

// Verified in place of a missing hash; made with the interactive limits, so
// it costs what a real verification costs.
constexpr const char* dummy_hash =
    "$argon2id$v=19$m=65536,t=2,p=1$nALBAgb+ZCGfWnxS03VnRQ$t8kgakyZY6AX5sMXq+n/p5unHNpOG9ZZ66Wrjf24VKE";

// The static runs sodium_init on the first call and keeps its result for later ones. A repeated
// initialisation returns 1, not 0, hence the test for a non-negative result.
bool sodium_ready() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Hashing both sides first gives equal-length inputs, so the comparison
// time says nothing about the stored password, not even its length.
bool equal_in_constant_time(std::string_view a, std::string_view b) {
    unsigned char digest_a[crypto_generichash_BYTES];
    unsigned char digest_b[crypto_generichash_BYTES];
    crypto_generichash(digest_a, sizeof digest_a, reinterpret_cast<const unsigned char*>(a.data()), a.size(),
                       nullptr, 0);
    crypto_generichash(digest_b, sizeof digest_b, reinterpret_cast<const unsigned char*>(b.data()), b.size(),
                       nullptr, 0);
    return sodium_memcmp(digest_a, digest_b, sizeof digest_a) == 0;
}

// Reads "<name>=<digits>" followed by `end` at the front of `text`.
std::optional<unsigned long long> take_parameter(std::string_view& text, std::string_view name, char end) {
    // When the text ends right after the name, substr gives an empty view, so that case is refused
    // as well.
    if (!text.starts_with(name) || text.substr(name.size(), 1) != "=") return std::nullopt;
    text.remove_prefix(name.size() + 1);
    unsigned long long value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // stop is compared with the end before it is read: digits that run to the end of the text lack
    // their closing character and are refused.
    if (error != std::errc() || stop == text.data() + text.size() || *stop != end) return std::nullopt;
    // Drops the digits and the closing character, leaving the view at the next parameter:
    // "65536,t=2" becomes "t=2".
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()) + 1);
    return value;
}

void spend_one_verification(std::string_view password) {
    // Only the time it takes matters.
    [[maybe_unused]] const bool matched =
        crypto_pwhash_str_verify(dummy_hash, password.data(), password.size()) == 0;
}

}  // namespace

// Nothing when libsodium cannot start or the hashing fails, for instance for lack of memory. The
// text returned carries its own salt and limits, so verifying needs nothing else stored.
std::optional<std::string> hash_password(std::string_view password) {
    if (!sodium_ready()) return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    // The buffer has a fixed size and the hash in it ends with a zero byte; the string takes only
    // what comes before.
    return std::string(hash);
}

// "$argon2id$v=19$m=65536,t=2,p=1$<salt>$<digest>" (argon2i too, "v=" optional).
bool is_usable_hash(std::string_view hash) {
    // libsodium reads the hash as a C string of bounded length.
    if (hash.size() >= crypto_pwhash_STRBYTES || hash.find('\0') != std::string_view::npos) return false;
    std::string_view rest = hash;
    if (rest.starts_with("$argon2id$")) rest.remove_prefix(10);
    else if (rest.starts_with("$argon2i$"))
        rest.remove_prefix(9);
    else
        return false;
    if (rest.starts_with("v=") && !take_parameter(rest, "v", '$')) return false;
    // Each call moves rest forward, so the parameters must come in the order m, t, p; once one
    // fails, those after it are not tried.
    const auto memory_kib = take_parameter(rest, "m", ',');
    const auto passes = memory_kib ? take_parameter(rest, "t", ',') : std::nullopt;
    const auto lanes = passes ? take_parameter(rest, "p", '$') : std::nullopt;
    // Bounds the time and memory that a stored hash can make a verification take. The hash counts
    // memory in KiB and libsodium's limit is in bytes, hence the division.
    return lanes && *passes <= crypto_pwhash_OPSLIMIT_MODERATE &&
           *memory_kib <= crypto_pwhash_MEMLIMIT_MODERATE / 1024;
}

bool verify_password_hash(std::string_view hash, std::string_view password) {
    if (!sodium_ready() || !is_usable_hash(hash)) return false;
    // A view need not end with a zero byte, which the C function relies on; the copy adds one.
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

// A stored hash decides alone: when there is one, a plain password beside it is not looked at. An
// unusable hash is reported as Damaged, apart from a wrong password.
PasswordCheck check_account_password(const Account* account, std::string_view password) {
    if (!sodium_ready()) return PasswordCheck::Rejected;
    if (account && account->password_hash) {
        const std::string& hash = *account->password_hash;
        if (!is_usable_hash(hash)) return PasswordCheck::Damaged;
        if (!verify_password_hash(hash, password)) return PasswordCheck::Rejected;
        // The password was right, but the hash was made with limits other than those hash_password
        // uses now.
        const bool outdated = crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                             crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0;
        return outdated ? PasswordCheck::AcceptedOutdated : PasswordCheck::Accepted;
    }
    // Done before looking at what the account holds, so that an unknown name takes about as long
    // to refuse as a wrong password.
    spend_one_verification(password);
    const bool legacy = account && account->password && equal_in_constant_time(*account->password, password);
    // A matching plain password is accepted as outdated, which tells the caller that a hash should
    // take its place.
    return legacy ? PasswordCheck::AcceptedOutdated : PasswordCheck::Rejected;
}

// Installs the new hash only if both credentials still equal those in checked, so a password
// changed since the check is not overwritten. On a mismatch it returns false and leaves the
// account as it was; on success the plain password is cleared.
bool replace_checked_credential(Account& account, const Account& checked, std::string hash) {
    if (account.password_hash != checked.password_hash || account.password != checked.password) return false;
    account.password_hash = std::move(hash);
    account.password.reset();
    return true;
}

}  // namespace plumora
