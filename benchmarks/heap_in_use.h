#pragma once

#include <cstddef>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The bytes the process holds allocated on its heap (not what the allocator
// keeps free for later): the GNU C library's own count; nothing where there is
// no such count.
inline std::optional<std::size_t> heapInUse() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return std::nullopt;
#endif
}
