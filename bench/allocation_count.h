#pragma once

#include <cstdint>

namespace quarnel::bench {

// Heap allocations (malloc, calloc, realloc and the aligned forms, so C++ and
// Qt's own containers alike) made by the calling thread since it started.
// Counted where the C library lets a program wrap its allocator (glibc);
// elsewhere allocationsCounted() is false and the count stays 0.
std::uint64_t allocationCount();
bool allocationsCounted();

}  // namespace quarnel::bench
