// Keeps a second game out of the data directory, where the two would overwrite each other's progress. main() holds
// one for as long as the game runs. The system lets go of it however the process ends.
#pragma once

#include <filesystem>
#include <string>

class DataDirectoryLock {
public:
    // The directory must exist.
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Why the game must not start, in words for the player; empty when it may.
    const std::string& refusal() const { return refusal_; }

private:
    int descriptor_;
    std::string refusal_;
};
