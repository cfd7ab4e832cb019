#include "shell/save/DataDirectoryLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// The directory itself is locked, so there is no lock file to create on a full disk or to leave behind. A file system
// that has no locks does not keep the game from starting.
DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory)
    : descriptor_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0) {
        const char* reason = std::strerror(errno);
        refusal_ = fmt::format("The folder for saved games, {}, cannot be opened: {}.", directory.string(), reason);
    } else if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        refusal_ =
            fmt::format("Pipwick is already running with the saved game in {}. Close it first.", directory.string());
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}
