// Counts the heap allocations of the benchmark program.
#pragma once

#include <cstddef>

namespace bench {

// How often the calling thread has used `new` so far.
size_t allocationCount();

}  // namespace bench
