/*
 * Reads a whole file through one descriptor. The file is opened without blocking, and fstat must
 * confirm a regular file no larger than the limit. It is then read in fixed chunks until end of
 * file, failing as soon as the bytes would pass the limit. Each failure returns the system's error
 * text, and the Descriptor wrapper closes the file on every return.
 */
#include "engine/FileRead.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

FileBytes Failure(std::string problem) {
    FileBytes result;
    result.Problem = std::move(problem);
    return result;
}

std::string KindProblem(const struct stat& info) {
    return S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
}

std::string TooLarge(std::size_t limit) {
    // The default limit gets a message naming its size; any other limit gets the system's EFBIG
    // text.
    return limit == MaxReadBytes ? "File too large (over 1 MiB)" : std::strerror(EFBIG);
}

// Owns one descriptor and closes it on destruction; copying is deleted so the close happens only
// once.
class Descriptor final {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

} // namespace

FileBytes ReadWholeFile(const std::string& path, std::size_t limit) {
    // Opening a pipe without O_NONBLOCK waits for a writer; with it, the kind check below
    // refuses the pipe at once.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        // errno is copied before the calls below, so the ENOENT test sees the open's own error.
        const int error = errno;
        FileBytes result = Failure(std::strerror(error));
        if (error == ENOENT) {
            result.Result = FileBytes::Status::Missing;
        }
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return Failure(std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure(KindProblem(info));
    }
    // An oversized file is refused before anything is read.
    if (static_cast<std::size_t>(info.st_size) > limit) {
        return Failure(TooLarge(limit));
    }
    // The size is only a hint (files in /proc say 0): read until the end, one byte past the
    // limit at most.
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Failure(std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        // This is checked before appending, so no more than `limit` bytes are ever held: with a
        // limit of 10 and 8 bytes read, a chunk of 3 fails.
        if (bytes.size() + static_cast<std::size_t>(n) > limit) {
            return Failure(TooLarge(limit));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    FileBytes result;
    result.Result = FileBytes::Status::Read;
    result.Bytes = std::move(bytes);
    return result;
}

} // namespace quorvane
