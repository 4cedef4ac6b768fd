#include "engine/platform/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnFreedBlocksFrom(int bytes, int keptBytes) {
#if defined(__GLIBC__)
    // Setting the first bar fixes the second at its default, which is smaller than what one picture takes and frees.
    mallopt(M_MMAP_THRESHOLD, bytes);
    mallopt(M_TRIM_THRESHOLD, keptBytes);
#else
    static_cast<void>(bytes);
    static_cast<void>(keptBytes);
#endif
}

}  // namespace engine
