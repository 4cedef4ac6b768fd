#include "drive/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int64_t count = 0;
}

int64_t tarnline::drive::AllocationCount() {
    return count;
}

#if __has_feature(address_sanitizer)

// The sanitizer must keep its own `new`, to match it with `delete`.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++count;
}

#else

// The library's array and nothrow forms come down to these.
void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

#endif
