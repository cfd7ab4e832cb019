// A fresh folder for one run's files, which goes with this object.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "tools/drive/Failure.h"

namespace drive {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "pipwick-drive-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Failure("cannot make {}", pattern);
        path_ = pattern;
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace drive
