/*
 * Spreads numbered jobs over forked processes, at most one per core at a time, and hands each
 * result back in the parent. A child writes its bytes into a slice of shared memory, and the
 * parent reads that slice once the child has exited well. Both counts must be above zero, since
 * mmap refuses an empty mapping.
 */
#include "tools/levels/Workers.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <system_error>
#include <thread>

namespace levels {
namespace {

// Must directly follow the call it checks, before anything else can change errno.
void require(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// Leaves without running destructors: what the child inherited is still the parent's.
[[noreturn]] void runChild(const std::function<void()>& work) {
    try {
        work();
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "\n{}\n", failure.what());
        _exit(EXIT_FAILURE);
    }
}

}  // namespace

void runInChildren(size_t count, size_t resultSize, const JobStep& work, const JobStep& take) {
    const size_t size = count * resultSize;
    // Shared, so that a child's writes reach the parent; a private mapping would be copied on
    // write.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    require(memory != MAP_FAILED, "mmap");
    const std::shared_ptr<void> mapping(memory, [size](void* start) { munmap(start, size); });
    const auto bytesOf = [&](size_t index) {
        return std::span(static_cast<std::byte*>(memory) + index * resultSize, resultSize);
    };

    // hardware_concurrency() may return 0, which would leave the loop waiting with no child
    // started.
    const size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    std::map<pid_t, size_t> running;
    for (size_t started = 0, done = 0; done < count;) {
        if (started < count && running.size() < cores) {
            const pid_t child = fork();
            require(child >= 0, "fork");
            // The child never returns from here, so it cannot go on to fork jobs itself.
            if (child == 0) runChild([&] { work(started, bytesOf(started)); });
            running[child] = started++;
            continue;
        }
        int status = 0;
        // Takes whichever child ends first, so results arrive in no fixed order. The process must
        // have no other children, as their ids are not in the map.
        const pid_t child = wait(&status);
        require(child >= 0, "wait");
        const size_t index = running.extract(child).mapped();
        if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) take(index, bytesOf(index));
        // A failed job counts as done too, but its result is never taken.
        ++done;
        fmt::print(stderr, "\r{} of {}{}", done, count, done == count ? "\n" : "");
    }
}

}  // namespace levels
