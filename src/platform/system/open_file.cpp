/*
 * Owns the descriptor of one regular file and turns failed calls into a `FileError` with the path
 * and the action. The constructor opens and checks the file, and the destructor closes what
 * `Close` has not. Only `Close` reports an error in closing, so a writer has to call it.
 */
#include "platform/system/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/system/error.h"
#include "platform/system/paths.h"

namespace lumvaro {
namespace {

int OpenFlags(OpenFile::Mode mode) {
    // Without O_NONBLOCK, a pipe in the file's place would stop the thread for good.
    constexpr int Always = O_CLOEXEC | O_NONBLOCK;
    if (mode == OpenFile::Mode::Read) return Always | O_RDONLY;
    return Always | O_WRONLY | O_CREAT | (mode == OpenFile::Mode::Append ? O_APPEND : O_TRUNC);
}

} // namespace

OpenFile::OpenFile(std::string_view path, Mode mode)
    : path_(NativePath(path)),
      action_(mode == Mode::Read ? "read" : "write"),
      descriptor_(open(path_.c_str(), OpenFlags(mode), DEFFILEMODE)) {
    if (descriptor_ < 0) Fail(errno);
    struct stat status {};
    if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        // No destructor runs for an object whose constructor throws.
        close(descriptor_);
        throw FileError(action_, path_, "it is not a regular file");
    }
}

OpenFile::~OpenFile() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::size_t OpenFile::Read(std::span<char> buffer) {
    // Repeated while a signal interrupts it. A count of 0 is the end of the file.
    const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, buffer.data(), buffer.size()));
    if (count < 0) Fail(errno);
    return count;
}

void OpenFile::Write(std::string_view content) {
    while (!content.empty()) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(write(descriptor_, content.data(), content.size()));
        // A count of 0 sets no errno and would keep the loop going, so it is reported as EIO.
        if (count <= 0) Fail(count < 0 ? errno : EIO);
        // A write may take only a part: of 10 bytes with 6 taken, the next round gets 4.
        content.remove_prefix(count);
    }
}

void OpenFile::Sync() {
    if (fsync(descriptor_) != 0) Fail(errno);
}

void OpenFile::Close() {
    // The member is -1 before the result is known, so the destructor does not close the same
    // number again when this throws.
    if (close(std::exchange(descriptor_, -1)) != 0) Fail(errno);
}

void OpenFile::Fail(int error_number) const {
    throw FileError(action_, path_, error_number);
}

} // namespace lumvaro
