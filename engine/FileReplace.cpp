/*
 * Replaces a file by writing a locked temporary file in the target's folder and renaming it over
 * the target. ResolveTarget first follows any link and rejects missing folders, dangling links and
 * non-regular files. CreateTemporary picks an unused random name with O_EXCL. The write, fsync and
 * rename follow, then the folder is synced and unlocked temporaries of the same target are
 * removed. The flock taken at creation separates a live writer's temporary from a leftover. Any
 * failure after creation unlinks the temporary and reports the failing step's errno.
 */
#include "engine/FileReplace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

// Temporary files are hidden and named after their target: ".<name>.quorvane-XXXXXX". Each is
// locked (flock) while its write runs, so a leftover is one whose lock no process holds.
constexpr std::string_view TempMarker = ".quorvane-";
// Random characters are drawn from the 62 letters and digits of NameChars.
constexpr std::size_t TempRandomChars = 6;
// Keeps the temporary name within the 255 bytes a file name may have.
constexpr std::size_t LongestNamePart = 200;
// The same set is used by IsTempName to recognise leftovers.
constexpr std::string_view NameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

struct Target {
    std::string Path;   // the file itself, after any link
    std::string Folder; // where its temporary file goes
    std::string Name;   // its own name
    bool Exists = false;
    mode_t Mode = 0;
    std::string Problem;
};

std::string Error(int error) {
    return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // "a" gives ".", "/a" gives "/", and "x/y/a" gives "x/y".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    // When there is no slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of('/') + 1);
}

std::string KindProblem(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return Error(EISDIR);
    }
    // An empty text means a regular file, which is acceptable.
    return S_ISREG(info.st_mode) ? std::string() : "Not a regular file";
}

std::string DanglingLinkProblem(const std::string& link) {
    char text[PATH_MAX];
    // readlink does not add a terminator, so the returned length is used. If readlink fails, the
    // link's own path is named instead.
    const ssize_t length = ::readlink(link.c_str(), text, sizeof text - 1);
    const std::string to = length > 0 ? std::string(text, static_cast<std::size_t>(length)) : link;
    return "The link leads to " + to + ", which does not exist";
}

Target NewFile(const std::string& path) {
    // A file that does not exist yet needs a folder that exists and is a directory; Exists stays
    // false and Mode stays 0.
    Target target{path, FolderOf(path), NameOf(path), false, 0, {}};
    struct stat folder {};
    if (::stat(target.Folder.c_str(), &folder) != 0) {
        const int error = errno;
        target.Problem = error == ENOENT || error == ENOTDIR
                             ? "The folder " + target.Folder + " does not exist"
                             : Error(error);
    } else if (!S_ISDIR(folder.st_mode)) {
        target.Problem = "The folder " + target.Folder + " does not exist";
    }
    return target;
}

Target ResolveTarget(const std::string& path) {
    struct stat entry {};
    // lstat looks at the link itself rather than what it names; ENOENT here means a new file.
    if (::lstat(path.c_str(), &entry) != 0) {
        if (errno != ENOENT) {
            return Target{path, {}, {}, false, 0, Error(errno)};
        }
        return NewFile(path);
    }
    std::string real = path;
    if (S_ISLNK(entry.st_mode)) {
        char resolved[PATH_MAX];
        // realpath resolves the whole chain of links; ENOENT means the last target is missing.
        if (::realpath(path.c_str(), resolved) == nullptr) {
            const int error = errno;
            return Target{path,  {}, {},
                          false, 0,  error == ENOENT ? DanglingLinkProblem(path) : Error(error)};
        }
        real = resolved;
    }
    struct stat info {};
    if (::stat(real.c_str(), &info) != 0) {
        return Target{path, {}, {}, false, 0, Error(errno)};
    }
    // Path, folder and name all come from the resolved path, so the temporary sits beside the real
    // file and the rename replaces that file rather than the link.
    return Target{real, FolderOf(real), NameOf(real), true, info.st_mode, KindProblem(info)};
}

bool IsReadOnly(const Target& target) {
    if ((target.Mode & 0222) == 0) {
        return true; // no one may write it, whoever we are
    }
    // Only EACCES counts as read-only; any other failure of access does not.
    return ::access(target.Path.c_str(), W_OK) != 0 && errno == EACCES;
}

std::string TempPrefix(const Target& target) {
    // The name is cut to 200 bytes, so "." + 200 + 10 + 6 random characters stays within 255.
    return "." + target.Name.substr(0, LongestNamePart) + std::string(TempMarker);
}

bool IsTempName(std::string_view name, std::string_view prefix) {
    // The name must be the exact prefix followed by exactly six characters from NameChars.
    if (name.size() != prefix.size() + TempRandomChars || !name.starts_with(prefix)) {
        return false;
    }
    return name.substr(prefix.size()).find_first_not_of(NameChars) == std::string_view::npos;
}

// A new temporary file, created with `mode` (the umask applies) and locked. Returns -1 with
// errno set when it cannot be made.
int CreateTemporary(const Target& target, mode_t mode, std::string& tempPath) {
    // The generator is seeded once per process.
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, NameChars.size() - 1);
    const std::string prefix = target.Folder + "/" + TempPrefix(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = prefix;
        for (std::size_t i = 0; i < TempRandomChars; ++i) {
            tempPath += NameChars[pick(random)];
        }
        // O_EXCL with O_NOFOLLOW never opens an existing file or link. EEXIST moves on to another
        // name, for up to 100 tries.
        const int fd =
            ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    // When all 100 names are taken, EEXIST is reported.
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write of nothing for bytes still pending is given EIO, so the caller's errno means
            // something.
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Removes the temporary files of earlier writes of `target` that were killed before their
// rename: ours by name and owner, and locked by no live writer.
void RemoveLeftovers(const Target& target) {
    DIR* folder = ::opendir(target.Folder.c_str());
    if (folder == nullptr) {
        return;
    }
    const std::string prefix = TempPrefix(target);
    const int folderFd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTempName(entry->d_name, prefix)) {
            continue;
        }
        // O_NONBLOCK keeps a FIFO with a matching name from blocking the open, and O_NOFOLLOW
        // skips links.
        const int fd =
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // Only a regular file owned by this user whose lock is free is removed; a live writer's
        // LOCK_EX makes the non-blocking flock fail.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(folder);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // fsync on the folder makes the rename durable; a failure here is ignored because the write
    // has already succeeded.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

FileWrite Failed(std::string problem) {
    FileWrite result;
    result.Problem = std::move(problem);
    return result;
}

// Closes and removes the temporary file after a failed step, keeping that step's error.
FileWrite Abandon(int fd, const std::string& tempPath) {
    // errno is saved before unlink and close can change it.
    const int error = errno;
    ::unlink(tempPath.c_str());
    ::close(fd);
    return Failed(Error(error));
}

} // namespace

FileWrite ReplaceFile(const std::string& path, std::string_view bytes, ReadOnlyFiles readOnly) {
    const Target target = ResolveTarget(path);
    if (!target.Problem.empty()) {
        return Failed(target.Problem);
    }
    if (target.Exists && readOnly == ReadOnlyFiles::Refuse && IsReadOnly(target)) {
        return Failed("The file is read-only");
    }
    std::string tempPath;
    // A replaced file's temporary starts at 0600, so its bytes are never readable more widely, and
    // fchmod below copies the old mode. A new file starts at 0666 less the umask.
    const int fd = CreateTemporary(target, target.Exists ? 0600 : 0666, tempPath);
    if (fd < 0) {
        return Failed(Error(errno));
    }
    // The order is mode, bytes, fsync, then rename. The data reaches the disk before the name
    // points at it, and any failure leaves the old file in place.
    if ((target.Exists && ::fchmod(fd, target.Mode & 07777) != 0) || !WriteAll(fd, bytes) ||
        ::fsync(fd) != 0 || ::rename(tempPath.c_str(), target.Path.c_str()) != 0) {
        return Abandon(fd, tempPath);
    }
    ::close(fd);
    SyncFolder(target.Folder);
    // Leftovers are only cleared after a successful write.
    RemoveLeftovers(target);
    FileWrite result;
    result.Written = true;
    return result;
}

bool IsReadOnlyFile(const std::string& path) {
    const Target target = ResolveTarget(path);
    // Any problem resolving the path counts as not read-only.
    return target.Problem.empty() && target.Exists && IsReadOnly(target);
}

std::string UnableToWrite(const std::string& path, const std::string& problem) {
    return "Unable to Write\n " + path + "\n\n" + problem;
}

} // namespace quorvane
