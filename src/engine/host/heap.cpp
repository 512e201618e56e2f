#include "engine/host/heap.h"

#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "engine/routine/tasks.h"

namespace Glimmet {
namespace {

/// Left to itself, the allocator raises this to the largest block that was ever freed. Every thread that has decoded
/// a picture then keeps a picture's worth of memory for good.
constexpr int kOwnMappingBytes = 256 << 10;
constexpr int kKeptFreeBytes = 8 << 20;
/// What a frame takes and frees again at once, which stays at the top of the heap when the rest goes back.
constexpr int kFrameScratchBytes = 1 << 20;
/// Under the size that gets a mapping of its own, so that it comes from the heap.
constexpr size_t kWarmingBlockBytes = 128 << 10;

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

WarmHeap::WarmHeap(size_t bytes) {
  if (!kOwnsTheHeap) return;
  const size_t page = sysconf(_SC_PAGESIZE);
  std::vector<void*> blocks;
  for (size_t taken = 0; taken < bytes; taken += kWarmingBlockBytes) {
    auto* block = static_cast<volatile char*>(malloc(kWarmingBlockBytes));
    if (!block) break;
    for (size_t offset = 0; offset < kWarmingBlockBytes; offset += page) block[offset] = 0;
    blocks.push_back(const_cast<char*>(block));
  }
  if (blocks.empty()) return;
  // The blocks lie one above the other, the last at the top.
  cap = blocks.back();
  blocks.pop_back();
  for (void* block : blocks) free(block);
}

WarmHeap::~WarmHeap() {
  free(cap);
}

}  // namespace Glimmet
