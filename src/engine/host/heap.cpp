#include "engine/host/heap.h"

#include <malloc.h>

#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

/// Left to itself, the allocator raises this to the largest block that was ever freed. Every thread that has decoded
/// a picture then keeps a picture's worth of memory for good.
constexpr int kOwnMappingBytes = 256 << 10;
constexpr int kKeptFreeBytes = 8 << 20;

}  // namespace

void TuneHeap() {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

void GiveBackFreeMemory() {
  // What a frame frees again at once sits at the top of the heap, which this keeps as the threshold above asks.
  (void)Tasks::Run([] { malloc_trim(kKeptFreeBytes); });
}

}  // namespace Glimmet
