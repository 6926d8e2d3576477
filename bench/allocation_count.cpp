#include "bench/allocation_count.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>

namespace {
// Each thread counts its own: a benchmark measures its own thread's work, not
// what a worker (the autosave's writer) allocates at the same time. The
// counter lives in the program itself, so reaching it never allocates.
thread_local std::uint64_t allocations = 0;
inline void counted() {
    ++allocations;
}
}  // namespace

#if defined(__GLIBC__)

// glibc's allocator under its second names; the program's own malloc and
// friends below take the place of the library's for every shared library.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* old, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
    counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    counted();
    return __libc_calloc(count, size);
}
void* realloc(void* old, std::size_t size) noexcept {
    counted();
    return __libc_realloc(old, size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    counted();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}

namespace quarnel::bench {
std::uint64_t allocationCount() {
    return allocations;
}
bool allocationsCounted() {
    return true;
}
}  // namespace quarnel::bench

#else

namespace quarnel::bench {
std::uint64_t allocationCount() {
    return 0;
}
bool allocationsCounted() {
    return false;
}
}  // namespace quarnel::bench

#endif
