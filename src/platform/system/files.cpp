#include "platform/system/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/system/error.h"
#include "platform/system/open_file.h"
#include "platform/system/paths.h"

namespace lumvaro {
namespace {

void Store(std::string_view path, std::string_view content, OpenFile::Mode mode) {
    OpenFile file(path, mode);
    file.Write(content);
    file.Close();
}

} // namespace

bool FileExists(std::string_view path) {
    const std::string native = NativePath(path);
    struct stat status {};
    return lstat(native.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

FileStamp StampOf(std::string_view path) {
    const std::string native = NativePath(path);
    struct stat status {};
    if (stat(native.c_str(), &status) != 0) throw FileError("read", path, errno);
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
    const std::string target = NativePath(path);
    const std::string draft = target + "." + std::to_string(getpid()) + ".new";
    try {
        OpenFile file(draft, OpenFile::Mode::Overwrite);
        // A private file stays private.
        if (struct stat old{}; stat(target.c_str(), &old) == 0) chmod(draft.c_str(), old.st_mode);
        file.Write(content);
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
