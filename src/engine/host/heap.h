#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace Glimmet {

/// Fits the C library's allocator to a game; a program calls it once, at its start. Pictures go back to the system as
/// soon as they are freed, and the scratch memory that each frame takes and frees does not.
void TuneHeap();

/// Gives the system back the free pages scattered through the heap, which the allocator only returns from its top. A
/// worker does it once the frame is over, so no frame waits for it or for the allocator's locks, which it holds; call
/// it when a large piece of work has ended and its memory is not wanted again soon, such as the building of a level.
/// Some seconds later, a worker gathers the regions of the heap that are nearly all resident into large pages, one
/// after each frame, so that a frame's walk of the objects that live there takes fewer turns through the address
/// tables.
void GiveBackFreeMemory();

/// Only the first half of that, for a single large block that has gone, whose pages the heap would keep.
void GiveBackFreePages();

/// Hands the system back the whole pages that lie within `bytes`, whose values are no longer wanted: they read as zeros
/// afterwards, and take memory again only once they are written. For a large block whose first part is done with.
void GiveBackPages(std::span<uint8_t> bytes);

/// Touches that much of the heap ahead, and keeps the allocator from giving it back while it lives, so that the
/// allocations meanwhile find their pages resident rather than take a fault on each: for a wait before work that
/// allocates much. Once it ends, what is free beyond what the heap keeps goes back as usual.
class WarmHeap {
 public:
  explicit WarmHeap(size_t bytes);
  ~WarmHeap();
  WarmHeap(const WarmHeap&) = delete;
  WarmHeap& operator=(const WarmHeap&) = delete;

 private:
  /// Taken above the rest, it keeps the touched memory from joining the free top of the heap, which goes back.
  void* cap = nullptr;
};

/// A large block of the heap whose pages a worker makes resident ahead, for a library that will allocate about that
/// much on this thread soon, such as a graphics driver making a texture's storage: handed over, the block is freed
/// just before that allocation, which takes it with its pages and so costs no fault for each of them. Made and handed
/// over on the same thread. One that is never handed over leaves a free piece in the heap when it ends, whose pages
/// `GiveBackFreePages` returns.
class ReadyMemory {
 public:
  /// As an allocation of that many bytes at that alignment would take it.
  ReadyMemory(size_t bytes, size_t alignment);
  ~ReadyMemory();
  ReadyMemory(ReadyMemory&& other) noexcept;
  ReadyMemory& operator=(ReadyMemory&& other) noexcept;

  /// Whether it holds a block, which it does not under a sanitizer, whose own allocator serves every allocation.
  bool Holds() const { return block != nullptr; }
  /// Runs `allocate` with the block freed for it.
  void HandOver(const std::function<void()>& allocate);

 private:
  void* block = nullptr;
};

}  // namespace Glimmet
