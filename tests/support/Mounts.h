// Real file systems that fail: a tiny disk that fills up, and a folder that cannot be written. They are mounted in a
// mount namespace of the test's own, and go with the object; a process that may not mount gets an error.
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace test {

class Mount {
public:
    // An empty disk of that many bytes over the folder, which must exist.
    static Mount tinyDisk(const std::filesystem::path& folder, size_t bytes) {
        Mount disk(folder);
        const std::string size = "size=" + std::to_string(bytes);
        disk.attempt(mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()));
        return disk;
    }

    // The folder, as it is, read-only: not even the superuser may write to it.
    static Mount readOnly(const std::filesystem::path& folder) {
        Mount view(folder);
        view.attempt(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr));
        view.attempt(mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr));
        return view;
    }

    Mount(Mount&& other) noexcept : folder_(std::move(other.folder_)), error_(other.error_), mounted_(other.mounted_) {
        other.mounted_ = false;
    }
    ~Mount() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }

    // Why it is not mounted.
    const std::error_code& error() const { return error_; }

private:
    explicit Mount(std::filesystem::path folder) : folder_(std::move(folder)), error_(ownNamespace()) {}

    // Once for the process, so that its mounts stay within it.
    static std::error_code ownNamespace() {
        static const std::error_code error = [] {
            if (unshare(CLONE_NEWNS) != 0) return lastError();
            return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? std::error_code() : lastError();
        }();
        return error;
    }

    static std::error_code lastError() { return {errno, std::generic_category()}; }

    void attempt(int result) {
        if (error_) return;
        if (result != 0) {
            error_ = lastError();
        } else {
            mounted_ = true;
        }
    }

    std::filesystem::path folder_;
    std::error_code error_;
    bool mounted_ = false;
};

}  // namespace test
