// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/user_folder_removal.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "store/data_folder.h"
#include "store/paths.h"
#include "store/settings_file.h"
#include "store/shared_file.h"
#include "store/subject_files.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// Hidden, of a fixed length whatever the user name, and never "user_…".
constexpr std::string_view leftover_prefix = ".plumora-supprime-";
constexpr std::size_t mark_digits = 16;

// Far longer than a deletion takes from setting a folder aside to putting it
// back, lock wait included.
constexpr std::chrono::minutes leftover_settle_time{1};

// What tells an account from a later one of the same name: its password hash
// is salted afresh when the account is made. A digest keeps the leftover's
// name short and the hash out of it.
std::string account_mark(const Account& account) {
    const std::optional<std::string>& secret =
        account.password_hash ? account.password_hash : account.password;
    std::uint64_t digest = 14695981039346656037ull;  // FNV-1a
    for (const char byte : secret ? std::string_view(*secret) : std::string_view())
        digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    char text[mark_digits + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

// The account mark a leftover's name carries; nothing for a folder of no
// account, or one an older version set aside without its name.
std::optional<std::string> owner_mark(std::string_view entry) {
    entry.remove_prefix(leftover_prefix.size());
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos || entry.size() - dash - 1 != mark_digits) return std::nullopt;
    return std::string(entry.substr(dash + 1));
}

// The user folder a leftover holds under its own name, when it is one of ours.
std::optional<std::string> held_user_name(const fs::path& leftover) {
    const std::vector<fs::path> entries = list_folder(leftover);
    if (entries.size() != 1) return std::nullopt;
    const std::string name = entries.front().string();
    if (!name.starts_with(DataFolder::user_folder_prefix)) return std::nullopt;
    return name.substr(DataFolder::user_folder_prefix.size());
}

bool has_settled(const fs::path& leftover, std::chrono::system_clock::time_point now) {
    // Setting aside is a rename into the leftover, which stamps its change time.
    struct stat info {};
    if (::lstat(leftover.c_str(), &info) != 0) return false;
    return now - std::chrono::system_clock::from_time_t(info.st_ctim.tv_sec) >= leftover_settle_time;
}

}  // namespace

bool is_leftover_name(std::string_view entry) {
    return entry.starts_with(leftover_prefix) && entry.size() > leftover_prefix.size();
}

SetAside set_user_folder_aside(const fs::path& data, std::string_view user_name,
                               const json::Object* account) {
    const fs::path folder = user_folder(data, user_name);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return {SetAside::Status::Failed, {}, errno_text(errno)};
    }
    const std::string owner = account ? "-" + account_mark(Account::read(*account)) : std::string();
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "%.*s%016llx%s", static_cast<int>(leftover_prefix.size()),
                      leftover_prefix.data(), static_cast<unsigned long long>(random()), owner.c_str());
        const fs::path leftover = data / name;
        if (::mkdir(leftover.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            return {SetAside::Status::Failed, {}, errno_text(errno)};
        }
        // Whatever stands there goes aside as itself, a link or a file included.
        if (rename_without_replacing(folder, leftover / folder.filename()))
            return {SetAside::Status::Moved, leftover, {}};
        const int error = errno;
        ::rmdir(leftover.c_str());
        return {SetAside::Status::Failed, {}, errno_text(error)};
    }
    return {SetAside::Status::Failed, {}, "aucun nom libre dans le dossier de données"};
}

bool put_user_folder_back(const fs::path& data, const fs::path& leftover, std::string_view user_name) {
    const fs::path folder = user_folder(data, user_name);
    if (!rename_without_replacing(data / leftover.filename() / folder.filename(), folder)) return false;
    ::rmdir((data / leftover.filename()).c_str());
    return true;
}

SettledLeftovers settle_leftovers(const fs::path& data, std::chrono::system_clock::time_point now) {
    SettledLeftovers settled;
    std::vector<fs::path> to_erase;
    const auto settle = [&](json::Value& accounts) {
        for (const fs::path& entry : list_folder(data)) {
            if (!is_leftover_name(entry.string())) continue;
            const fs::path leftover = data / entry;
            if (!has_settled(leftover, now)) continue;
            const std::optional<std::string> mark = owner_mark(entry.string());
            const std::optional<std::string> name = mark ? held_user_name(leftover) : std::nullopt;
            const json::Object* users = accounts.as_object();
            const std::optional<Account> account = name && users ? find_account(*users, *name) : std::nullopt;
            if (!account || account_mark(*account) != *mark) {
                to_erase.push_back(leftover);
            } else if (put_user_folder_back(data, leftover, *name)) {
                settled.put_back.push_back(*name);
            }
            // An account that stands, whose name is taken again: its folder waits.
        }
        return ChangeVerdict::keep();
    };
    // Accounts that cannot be read say nothing of whose a folder is: all waits.
    if (!change_shared_file(DataFolder(data).users(), settle).ok()) return {};
    for (const fs::path& leftover : to_erase) {
        const std::vector<std::string> stayed = remove_for_good(leftover);
        settled.failures.insert(settled.failures.end(), stayed.begin(), stayed.end());
    }
    return settled;
}

}  // namespace plumora
