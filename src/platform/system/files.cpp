/*
 * Handles files as wholes, by path. Plain reading and writing go through `OpenFile`, whose
 * failures are already worded. Replacing writes a draft beside the target, syncs it and renames it
 * over the target, and any failure on the way removes the draft.
 */
#include "platform/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/system/error.h"
#include "platform/system/open_file.h"
#include "platform/system/paths.h"

namespace lumvaro {
namespace {

void Store(std::string_view path, std::string_view content, OpenFile::Mode mode) {
    OpenFile file(path, mode);
    file.Write(content);
    // The destructor would close the file too, but without reporting an error that shows only
    // then.
    file.Close();
}

/// The native path of the file that `path` leads to; `path` itself when there is none.
std::string ThroughLinks(std::string_view path) {
    const std::string native = NativePath(path);
    std::error_code missing;
    const std::string target = std::filesystem::canonical(native, missing);
    return missing ? native : target;
}

/// The mode is asked too, as root may write to anything.
bool IsReadOnly(const std::string& native, const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           access(native.c_str(), W_OK) != 0;
}

} // namespace

bool FileExists(std::string_view path) {
    const std::string native = NativePath(path);
    struct stat status {};
    // `lstat` looks at the name itself, so a link that leads nowhere exists. ENOTDIR means that a
    // part of the path is no folder, so nothing can lie under it.
    return lstat(native.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

FileStamp StampOf(std::string_view path) {
    const std::string native = NativePath(path);
    struct stat status {};
    if (stat(native.c_str(), &status) != 0) throw FileError("read", path, errno);
    // The change time is used because programs can set the modification time back, but not this
    // one.
    return {status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

std::string ReadFile(std::string_view path) {
    OpenFile file(path, OpenFile::Mode::Read);
    std::string content;
    std::array<char, BUFSIZ> buffer;
    while (const std::size_t count = file.Read(buffer)) content.append(buffer.data(), count);
    return content;
}

void WriteFile(std::string_view path, std::string_view content) {
    Store(path, content, OpenFile::Mode::Overwrite);
}

void AppendToFile(std::string_view path, std::string_view content) {
    Store(path, content, OpenFile::Mode::Append);
}

void ReplaceFile(std::string_view path, std::string_view content) {
    const std::string target = ThroughLinks(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && IsReadOnly(target, old)) throw FileError("replace", path, EACCES);

    // The draft is in the target's folder because a rename cannot cross file systems. The process
    // id keeps the drafts of two processes apart.
    const std::string draft = target + "." + std::to_string(getpid()) + ".new";
    try {
        OpenFile file(draft, OpenFile::Mode::Overwrite);
        // Set while the draft is still empty, so that its content never stands there under wider
        // permissions.
        if (exists) chmod(draft.c_str(), old.st_mode); // a private file stays private
        file.Write(content);
        // Must come before the rename, or a crash could leave the final name on a file whose data
        // never reached the disk.
        file.Sync();
        file.Close();
        if (rename(draft.c_str(), target.c_str()) != 0) throw FileError("replace", path, errno);
    } catch (...) {
        DiscardFile(draft);
        throw;
    }
}

bool ClaimFile(std::string_view path) {
    const std::string native = NativePath(path);
    const int descriptor =
        open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    if (descriptor < 0) {
        // O_EXCL makes a taken name fail with EEXIST, even if it is a link that leads nowhere.
        if (errno == EEXIST) return false;
        throw FileError("create", path, errno);
    }
    close(descriptor);
    return true;
}

void DiscardFile(std::string_view path) {
    unlink(NativePath(path).c_str());
}

} // namespace lumvaro
