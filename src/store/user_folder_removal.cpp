#include "store/user_folder_removal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "store/data_folder.h"
#include "store/paths.h"
#include "store/subject_files.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// Hidden, of a fixed length whatever the user name, and never "user_…".
constexpr std::string_view leftover_prefix = ".plumora-supprime-";

// Far longer than a deletion takes from setting a folder aside to putting it
// back, lock wait included.
constexpr std::chrono::minutes leftover_settle_time{1};

}  // namespace

bool is_leftover_name(std::string_view entry) {
    return entry.starts_with(leftover_prefix) && entry.size() > leftover_prefix.size();
}

SetAside set_user_folder_aside(const fs::path& data, std::string_view user_name) {
    const fs::path folder = user_folder(data, user_name);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT) return {};
        return {SetAside::Status::Failed, {}, errno_text(errno)};
    }
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[64];
        std::snprintf(name, sizeof name, "%.*s%016llx", static_cast<int>(leftover_prefix.size()),
                      leftover_prefix.data(), static_cast<unsigned long long>(random()));
        const fs::path leftover = data / name;
        if (rename_without_replacing(folder, leftover)) return {SetAside::Status::Moved, leftover, {}};
        if (errno == EEXIST) continue;
        return {SetAside::Status::Failed, {}, errno_text(errno)};
    }
    return {SetAside::Status::Failed, {}, "aucun nom libre dans le dossier de données"};
}

bool put_user_folder_back(const fs::path& data, const fs::path& leftover, std::string_view user_name) {
    // Whatever was set aside goes back as it was, a link or a file included.
    return rename_without_replacing(data / leftover.filename(), user_folder(data, user_name));
}

std::vector<std::string> erase_leftovers(const fs::path& data, std::chrono::system_clock::time_point now) {
    std::vector<std::string> failures;
    for (const fs::path& entry : list_folder(data)) {
        if (!is_leftover_name(entry.string())) continue;
        // Setting aside is a rename, which stamps the folder's change time.
        struct stat info {};
        if (::lstat((data / entry).c_str(), &info) != 0) continue;
        const auto set_aside_at = std::chrono::system_clock::from_time_t(info.st_ctim.tv_sec);
        if (now - set_aside_at < leftover_settle_time) continue;
        const std::vector<std::string> stayed = remove_for_good(data / entry);
        failures.insert(failures.end(), stayed.begin(), stayed.end());
    }
    return failures;
}

}  // namespace plumora
