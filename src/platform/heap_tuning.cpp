#include "platform/heap_tuning.h"

#include <malloc.h>

namespace {
// Above the draw lists and the per-frame buffers, which would pay for fresh pages every frame.
constexpr int kOwnPagesFrom = 512 * 1024;
}  // namespace

void ReturnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom); }
