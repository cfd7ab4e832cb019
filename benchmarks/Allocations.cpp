/*
 * Replaces the global new and delete with malloc and free, and counts each call of new for its own
 * thread, without locks.
 */
#include "benchmarks/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

size_t bench::allocationCount() {
    return allocations;
}

void* operator new(size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
