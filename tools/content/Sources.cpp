/*
 * Finds, reads and writes files, and spreads a loop over threads. File errors become exceptions
 * that name the file. Errors in a loop body are kept until every index has had its turn.
 */
#include "tools/content/Sources.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace content {

namespace fs = std::filesystem;

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // An empty extension fits every name.
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension)) files.push_back(entry);
    }
    // The iterator gives no fixed order, so the list is sorted to be the same on each run.
    std::ranges::sort(files);
    return files;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing brings out a late write error while it can still be thrown; the destructor would
    // swallow it.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

std::string_view shortName(std::string_view name) {
    constexpr std::string_view kPrefix = "res/";
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

void parallelFor(size_t count, const std::function<void(size_t)>& body) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                body(i);
            } catch (...) {
                // An exception that left a thread would end the program. Each index has its own
                // slot, so no lock is needed.
                failures[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> others;
        // The caller works too, hence the 1: three indices on eight cores start two threads. An
        // unknown core count is 0 and starts none.
        while (others.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
            others.emplace_back(work);
        }
        work();
    }
    // The threads were joined at the brace above, so the slots are final.
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace content
