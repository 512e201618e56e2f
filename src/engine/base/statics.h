#pragma once

/// State that looks static but belongs to the running application: made on first use and destroyed with it, so that
/// a test can stop and restart the game in one process. A facade keeps its state like this:
///
///     namespace {
///     struct SessionState { int count = 0; };
///     SessionState& State() { return Static<SessionState>(); }
///     }
///
/// and a single public value is a `static inline Slot<bool> isReady;`, read and written as `*isReady`.
/// Any thread may fetch a slot; guarding what is in it is up to its owner.

#include <atomic>

namespace Glimmet {

namespace Detail {

void* FillSlot(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*));

}  // namespace Detail

/// A value-initialised `T` for each run of the application. Declare slots with static storage only.
template <class T>
class Slot {
 public:
  constexpr Slot() = default;

  T& operator*() const {
    void* found = value.load(std::memory_order_acquire);
    if (!found) {
      found =
          Detail::FillSlot(value, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(found);
  }
  T* operator->() const { return &**this; }

 private:
  mutable std::atomic<void*> value = nullptr;
};

/// The running application's one `T`.
template <class T>
T& Static() {
  static constinit Slot<T> slot;
  return *slot;
}

/// Destroys the contents of all slots, newest first. The runtime calls it when the application ends.
void ClearStatics();

}  // namespace Glimmet
