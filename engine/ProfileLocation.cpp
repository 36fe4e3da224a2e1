/*
 * Turns a profile name into a path inside the per-user configuration folder, and creates the
 * folders that path needs. ConfigFolder tries an absolute XDG_CONFIG_HOME first, then HOME, then
 * the home folder in the password database, and finally /tmp. ResolveProfilePath joins a bare name
 * onto that folder, and MakeParentFolder creates each missing folder before the file is written.
 */
#include "engine/ProfileLocation.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over, and so is an empty one, because neither begins
    // with a slash.
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/quorvane";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "/tmp";
    }
    return std::string(home) + "/.config/quorvane";
}

std::string ResolveProfilePath(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return name;
    }
    return ConfigFolder() + "/" + name;
}

bool MakeParentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // A path with no slash, or with only its leading slash, has a parent that is the current
    // folder or the root, and both already exist.
    if (slash == std::string::npos || slash == 0) {
        return true;
    }
    const std::string folder = path.substr(0, slash);
    // Creates each prefix of the folder in turn. For "/a/b/c" the search starts past the leading
    // slash and gives "/a", then "/a/b", then "/a/b/c" once find returns npos and substr takes the
    // whole folder. A prefix that already exists (EEXIST) is passed over.
    for (std::size_t next = 1; next != std::string::npos;) {
        next = folder.find('/', next + 1);
        const std::string part = folder.substr(0, next);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // EEXIST is also the error when a file of that name exists, so this stat confirms that the
    // folder really is a directory.
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace quorvane
