#include "engine/host/heap.h"

#include <malloc.h>

#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

/// Left to itself, the allocator raises this to the largest block that was ever freed. Every thread that has decoded
/// a picture then keeps a picture's worth of memory for good.
constexpr int kOwnMappingBytes = 256 << 10;
constexpr int kKeptFreeBytes = 8 << 20;
/// What a frame takes and frees again at once, which stays at the top of the heap when the rest goes back.
constexpr int kFrameScratchBytes = 1 << 20;

/// Under a sanitizer, memory comes from the sanitizer's own allocator, and the C library's heap was never set up.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kOwnsTheHeap = false;
#else
constexpr bool kOwnsTheHeap = true;
#endif
#else
constexpr bool kOwnsTheHeap = true;
#endif

}  // namespace

void TuneHeap() {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

void GiveBackFreeMemory() {
  if (!kOwnsTheHeap) return;
  (void)Tasks::Run([] { malloc_trim(kFrameScratchBytes); });
}

}  // namespace Glimmet
