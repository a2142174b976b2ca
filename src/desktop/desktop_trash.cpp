// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktop_trash.h"

#include <cerrno>
#include <fcntl.h>
#include <gio/gio.h>
#include <memory>
#include <stdio.h>
#include <sys/stat.h>

#include "desktop/trash_record.h"
#include "store/system_error_text.h"

namespace plumora {

namespace fs = std::filesystem;

namespace {

// The trash names an entry "<name>.trashinfo" in its info folder, and may add
// ".<number>" to both when the name is taken: what is left for the name.
constexpr std::size_t longest_trashed_name = 200;
constexpr std::string_view cut_mark = "…";
constexpr std::size_t longest_kept_extension = 16;

struct Trashed {
    bool moved = false;
    int code = 0;  // a GIOErrorEnum when not moved
};

Trashed gio_trash(const fs::path& entry) {
    const std::unique_ptr<GFile, void (*)(gpointer)> file(g_file_new_for_path(entry.c_str()), g_object_unref);
    GError* error = nullptr;
    if (g_file_trash(file.get(), nullptr, &error)) return {true, 0};
    const Trashed failed{false, error->domain == G_IO_ERROR ? error->code : G_IO_ERROR_FAILED};
    g_error_free(error);
    return failed;
}

// GIO's own wording is English, and a technical one.
TrashOutcome refusal(int code) {
    const auto failed = [](std::string why) {
        return TrashOutcome{TrashOutcome::Status::Failed, std::move(why)};
    };
    switch (code) {
    // A file system of its own (a USB key, a system mount) on which no trash
    // can be found or made.
    case G_IO_ERROR_NOT_SUPPORTED: return {TrashOutcome::Status::NoTrash, {}};
    case G_IO_ERROR_PERMISSION_DENIED: return failed("accès refusé");
    case G_IO_ERROR_NO_SPACE: return failed("disque plein");
    case G_IO_ERROR_READ_ONLY: return failed("support en lecture seule");
    case G_IO_ERROR_NOT_FOUND: return failed("il n'est plus à sa place");
    case G_IO_ERROR_BUSY: return failed("il est en cours d'utilisation");
    default: return failed("la corbeille l'a refusé");
    }
}

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Where a cut at `size` bytes or before falls between two whole characters.
std::size_t character_boundary(const std::string& text, std::size_t size) {
    while (size > 0 && size < text.size() && is_continuation(text[size])) --size;
    return size;
}

// A free name beside `entry` to move it to before trashing; the first is the
// shortened name itself, then "… (2)" and so on.
TrashOutcome trash_under_short_name(const fs::path& entry) {
    const std::string name = entry.filename().native();
    for (int number = 1; number < 100; ++number) {
        const std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
        std::string short_name = shortened_name(name, longest_trashed_name - suffix.size());
        const std::size_t cut = short_name.rfind(cut_mark);
        short_name.insert(cut == std::string::npos ? short_name.size() : cut + cut_mark.size(), suffix);
        const fs::path shorter = entry.parent_path() / short_name;
        if (::renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, shorter.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) continue;
            return {TrashOutcome::Status::Failed, "son nom, trop long, n'a pas pu être raccourci : " +
                                                      system_error_text({errno, std::system_category()})};
        }
        const Trashed trashed = gio_trash(shorter);
        if (trashed.moved) {
            // So that a restore brings it back under its own name. When the
            // record cannot be rewritten, it keeps the shortened name, which
            // still restores the file.
            static_cast<void>(name_original_in_trash_record(shorter, entry));
            return {TrashOutcome::Status::Trashed, {}};
        }
        ::renameat2(AT_FDCWD, shorter.c_str(), AT_FDCWD, entry.c_str(), RENAME_NOREPLACE);
        return refusal(trashed.code);
    }
    return {TrashOutcome::Status::Failed, "aucun nom plus court n'est libre à côté de lui"};
}

}  // namespace

std::string shortened_name(const std::string& name, std::size_t most) {
    if (name.size() <= most) return name;
    const std::size_t dot = name.rfind('.');
    std::string extension;
    if (dot != std::string::npos && dot > 0 && name.size() - dot <= longest_kept_extension)
        extension = name.substr(dot);
    const std::size_t room = most - extension.size() - cut_mark.size();
    return name.substr(0, character_boundary(name, room)) + std::string(cut_mark) + extension;
}

TrashOutcome move_to_desktop_trash(const fs::path& entry) {
    struct stat info {};
    if (::lstat(entry.c_str(), &info) != 0)
        return {TrashOutcome::Status::Failed, system_error_text({errno, std::system_category()})};
    const Trashed trashed = gio_trash(entry);
    if (trashed.moved) return {TrashOutcome::Status::Trashed, {}};
    if (trashed.code == G_IO_ERROR_FILENAME_TOO_LONG) return trash_under_short_name(entry);
    return refusal(trashed.code);
}

}  // namespace plumora
