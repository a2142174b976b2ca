// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What may stand where a data file should be: each must be refused unread,
// and none may make a reader wait.
enum class OddFile { Fifo, Socket, LinkToFile, DanglingLink, Device, HugeSparse, Directory };

inline const char* odd_file_name(OddFile kind) {
    switch (kind) {
    case OddFile::Fifo: return "Fifo";
    case OddFile::Socket: return "Socket";
    case OddFile::LinkToFile: return "LinkToFile";
    case OddFile::DanglingLink: return "DanglingLink";
    case OddFile::Device: return "Device";
    case OddFile::HugeSparse: return "HugeSparse";
    case OddFile::Directory: return "Directory";
    }
    return "";
}

inline constexpr OddFile all_odd_files[] = {OddFile::Fifo,         OddFile::Socket, OddFile::LinkToFile,
                                            OddFile::DanglingLink, OddFile::Device, OddFile::HugeSparse,
                                            OddFile::Directory};

// Puts `kind` at `place`. A link leads to `link_target` (a file the test
// checks stays untouched). Returns an empty text, or why the system does not
// allow it here (the test then skips).
inline std::string make_odd_file(OddFile kind, const std::filesystem::path& place,
                                 const std::filesystem::path& link_target, const std::string& valid_content) {
    switch (kind) {
    case OddFile::Fifo: return ::mkfifo(place.c_str(), 0600) == 0 ? "" : "mkfifo refused";
    case OddFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (place.native().size() >= sizeof address.sun_path) return "socket path too long";
        std::strcpy(address.sun_path, place.c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);  // the socket's entry stays on disk
        return bound ? "" : "bind refused";
    }
    case OddFile::LinkToFile:
        std::ofstream(link_target, std::ios::binary) << valid_content;
        std::filesystem::create_symlink(link_target, place);
        return "";
    case OddFile::DanglingLink:
        std::filesystem::create_symlink(place.parent_path() / "nowhere", place);
        return "";
    case OddFile::Device:
        // The same device as /dev/zero: endless content.
        return ::mknod(place.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0
                   ? ""
                   : "creating a device node needs privileges this test does not have";
    case OddFile::HugeSparse:
        std::ofstream(place, std::ios::binary) << valid_content;
        std::filesystem::resize_file(place, std::uintmax_t{3} << 30);  // no block written
        return "";
    case OddFile::Directory: std::filesystem::create_directory(place); return "";
    }
    return "unknown kind";
}
