#include "platform/memory/allocator_policy.h"

#include <cstdlib> // defines __GLIBC__ where it is that library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool AllocatorPolicy::keepFreedMemory() {
#if defined(__GLIBC__)
    // Either setting also stops the library from moving both limits by itself.
    const bool direct = mallopt(M_MMAP_THRESHOLD, int(directBytes)) == 1;
    const bool kept = mallopt(M_TRIM_THRESHOLD, int(keptBytes)) == 1;
    return direct && kept;
#else
    return true;
#endif
}
