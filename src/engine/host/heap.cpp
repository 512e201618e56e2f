#include "engine/host/heap.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <malloc.h>
#include <sys/mman.h>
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

/// A frame in which nothing moves touches a hundred pages of the heap after the rest between frames, and each costs a
/// walk of the address tables; in large pages the heap takes one such walk for each 2 MB. A large page is resident
/// whole, so only a region that is nearly all resident already goes into one.
constexpr size_t kLargePageBytes = 2 << 20;
constexpr size_t kMostMissingPages = 16;
/// The system's synchronous gathering of a region into a large page, which the C library's headers do not name yet.
constexpr int kCollapseAdvice = 25;
/// After a level's build, once its frames are over: while the system copies a region, a fresh page that a frame takes
/// waits for it.
constexpr float kCalmSeconds = 5;

/// The most that the allocator lets come from the heap rather than a mapping of its own.
constexpr int kLargestHeapBlock = 32 << 20;

/// An aligned allocation asks the allocator for room to align its start and for a piece to split off at each end.
constexpr size_t kAlignedAllocationPieces = 8 * sizeof(size_t);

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

struct Span {
  uintptr_t begin = 0;
  uintptr_t end = 0;
};

/// Where the allocator's main heap lies now, from the system's list of this process's mappings.
Span FindHeap() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (!line.ends_with("[heap]")) continue;
    const size_t dash = line.find('-');
    return {std::stoul(line.substr(0, dash), nullptr, 16), std::stoul(line.substr(dash + 1), nullptr, 16)};
  }
  return {};
}

/// Gathers the first region from `from` on that is nearly all resident, one a frame: while the system copies a region,
/// a frame that touches it waits, so each is gathered while the main thread rests between frames.
void GatherHeapIntoLargePages(uintptr_t from) {
  const Span heap = FindHeap();
  const size_t page = sysconf(_SC_PAGESIZE);
  std::vector<unsigned char> resident(kLargePageBytes / page);
  for (uintptr_t region = std::max(from, (heap.begin + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes);
       region + kLargePageBytes <= heap.end; region += kLargePageBytes) {
    auto* start = reinterpret_cast<void*>(region);
    if (mincore(start, kLargePageBytes, resident.data()) != 0) continue;
    size_t missing = 0;
    for (const unsigned char state : resident) missing += (state & 1) == 0;
    // A region that is a large page already is left as it is.
    if (missing > kMostMissingPages) continue;
    (void)madvise(start, kLargePageBytes, kCollapseAdvice);
    const uintptr_t next = region + kLargePageBytes;
    Tasks::Post([next] { Tasks::RunAfterFrame([next] { GatherHeapIntoLargePages(next); }); });
    return;
  }
}

/// Several pieces of work may ask in one frame; one pass after it gives back what all of them left.
std::atomic<bool> isTrimAsked = false;

}  // namespace

void TuneHeap() {
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

void GiveBackFreePages() {
  if (!kOwnsTheHeap || isTrimAsked.exchange(true)) return;
  // It holds each of the allocator's locks in turn while it walks that heap, and a frame's allocations would wait.
  Tasks::RunAfterFrame([] {
    isTrimAsked = false;
    malloc_trim(kFrameScratchBytes);
  });
}

void GiveBackFreeMemory() {
  if (!kOwnsTheHeap) return;
  GiveBackFreePages();
  Tasks::Delay(kCalmSeconds).Then([](const Task<>&) { Tasks::RunAfterFrame([] { GatherHeapIntoLargePages(0); }); });
}

ReadyMemory::ReadyMemory(size_t bytes, size_t alignment) {
  if (!kOwnsTheHeap || bytes >= static_cast<size_t>(kLargestHeapBlock)) return;
  // A mapping of its own would be unmapped when freed, and the allocation after it would get fresh pages again.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  // The allocator gives the free piece that fits best, and once this one is freed it fits the aligned allocation best:
  // that takes room to align its start and a piece to split off at each end.
  block = malloc(bytes + alignment + kAlignedAllocationPieces);
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  if (!block) return;
  const size_t page = sysconf(_SC_PAGESIZE);
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + page - 1) / page * page;
  const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) / page * page;
  // The kernel faults the pages in without writing to them, so it does no harm once the block has been handed over.
  // Run beside a frame, it would take a core from the frame's own threads.
  Tasks::RunAfterFrame(
      [begin, end] { (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE); });
}

ReadyMemory::~ReadyMemory() {
  free(block);
}

ReadyMemory::ReadyMemory(ReadyMemory&& other) noexcept : block(std::exchange(other.block, nullptr)) {}

ReadyMemory& ReadyMemory::operator=(ReadyMemory&& other) noexcept {
  std::swap(block, other.block);
  return *this;
}

void ReadyMemory::HandOver(const std::function<void()>& allocate) {
  if (!block) {
    allocate();
    return;
  }
  // Freed at the top of the heap, the block would go back to the system at once.
  mallopt(M_TRIM_THRESHOLD, kLargestHeapBlock);
  free(std::exchange(block, nullptr));
  allocate();
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

void GiveBackPages(std::span<uint8_t> bytes) {
  const uintptr_t page = sysconf(_SC_PAGESIZE);
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(bytes.data()) + page - 1) / page * page;
  const uintptr_t end = (reinterpret_cast<uintptr_t>(bytes.data()) + bytes.size()) / page * page;
  if (begin < end) (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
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
