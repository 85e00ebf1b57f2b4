// A screen's pictures are tens of megabytes that are decoded, copied by the driver and soon freed. Fresh
// memory for each of those, a small page at a time, can cost more than the decoding.
#pragma once

namespace engine {

/// Has the allocator reuse what is freed, and ask for large pages. Nothing is taken until it is touched.
void prepareHeapForPictures();

}  // namespace engine
