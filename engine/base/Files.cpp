/*
 * Finds resources by name and reads them, and writes files so that they are replaced as a whole.
 * Lookups try the resource root first and then the search folders in the order they were added.
 * The folders sit in one Paths, shared through lasting<Paths>(). replace() writes a temporary
 * file, syncs it and renames it over the target; removeUnfinished() clears a temporary that was
 * left behind.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <vector>

#include "engine/base/Lasting.h"

namespace fs = std::filesystem;

namespace engine::files {
namespace {

struct Paths {
    fs::path root;
    std::vector<fs::path> searched;
    fs::path writable;
};

// Errors count as no file, so a lookup goes on to the next folder and does not throw.
bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

// Beside the file itself, because a rename cannot cross file systems.
fs::path temporaryOf(const fs::path& file) {
    return file.native() + ".tmp";
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeSynced(const fs::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return lastError();

    std::error_code error;
    // write() may take fewer bytes than asked: of 10 it may take 4, and the next turn sends the
    // other 6. A call broken off by a signal is tried again.
    while (!bytes.empty() && !error) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    // Without this a crash could leave the final name on a file whose bytes had not reached the
    // disk.
    if (!error && ::fsync(descriptor) != 0) error = lastError();
    if (::close(descriptor) != 0 && !error) error = lastError();
    return error;
}

// Makes a rename in the folder durable. Some file systems cannot, and the file is whole either way.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

void setResourceRoot(const fs::path& root) {
    lasting<Paths>().root = fs::absolute(root);
}

const fs::path& resourceRoot() {
    return lasting<Paths>().root;
}

void addSearchPath(const fs::path& folder) {
    auto& searched = lasting<Paths>().searched;
    if (std::ranges::find(searched, folder) == searched.end()) searched.push_back(folder);
}

std::string_view shortName(std::string_view name) {
    for (const fs::path& folder : lasting<Paths>().searched) {
        const std::string& prefix = folder.native();
        // With the folder "res", "res/a.png" becomes "a.png", but "resx/a.png" is left alone
        // because no slash follows the folder.
        if (name.starts_with(prefix) && name.substr(prefix.size()).starts_with('/')) {
            return name.substr(prefix.size() + 1);
        }
    }
    return name;
}

std::string fullPath(std::string_view name) {
    // Both spellings of a name must find the same file.
    if (!name.starts_with('/')) name = shortName(name);
    // Appending an absolute path replaces what came before it, which is right for names and folders alike.
    const Paths& paths = lasting<Paths>();
    if (fs::path path = paths.root / name; isFile(path)) return path;
    for (const fs::path& folder : paths.searched) {
        if (fs::path path = paths.root / folder / name; isFile(path)) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !fullPath(name).empty();
}

std::optional<std::string> read(std::string_view name) {
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    // The file was opened at its end, so this is its size. A missing file gives -1 and so no
    // result; an empty one gives 0 and an empty string.
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;

    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

std::error_code setWritablePath(const fs::path& folder) {
    std::error_code error;
    lasting<Paths>().writable = fs::absolute(folder, error);
    if (!error) fs::create_directories(folder, error);
    return error;
}

const fs::path& writablePath() {
    return lasting<Paths>().writable;
}

// The old file stays untouched until the rename, so a failure before it loses only the temporary.
std::error_code replace(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = temporaryOf(file);
    std::error_code error = writeSynced(temporary, bytes);
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        ::unlink(temporary.c_str());
    } else {
        syncFolder(file.parent_path());
    }
    return error;
}

void removeUnfinished(const fs::path& file) {
    ::unlink(temporaryOf(file).c_str());
}

}  // namespace engine::files
