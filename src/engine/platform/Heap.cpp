#include "engine/platform/Heap.h"

#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

void prepareHeapForPictures() {
#ifdef __GLIBC__
    constexpr int kBytes = 128 << 20;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kBytes);
    // The advice stays with this stretch of the heap after it has been freed.
    void* stretch = std::aligned_alloc(getpagesize(), kBytes);
    if (stretch) madvise(stretch, kBytes, MADV_HUGEPAGE);
    std::free(stretch);
#endif
}

}  // namespace engine
