#include "engine/base/statics.h"

#include <mutex>
#include <optional>
#include <vector>

namespace Glimmet {
namespace {

struct FilledSlot {
  std::atomic<void*>* slot;
  void (*destroy)(void*);
};

struct Registry {
  // Recursive, because one slot's constructor may use another slot.
  std::recursive_mutex mutex;
  std::vector<FilledSlot> filled;
};

Registry& TheRegistry() {
  // Never destroyed: slots may be used while the process exits.
  static auto* registry = new Registry;
  return *registry;
}

std::optional<FilledSlot> TakeNewest() {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  if (registry.filled.empty()) return std::nullopt;
  const FilledSlot newest = registry.filled.back();
  registry.filled.pop_back();
  return newest;
}

}  // namespace

void* Detail::FillSlot(std::atomic<void*>& slot, void* (*make)(), void (*destroy)(void*)) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  if (!slot.load()) {
    slot.store(make());
    registry.filled.push_back({&slot, destroy});
  }
  return slot.load();
}

void ClearStatics() {
  // The lock is not held while a value is destroyed, since that may wait for a thread that fetches a slot.
  while (const auto newest = TakeNewest()) {
    newest->destroy(newest->slot->load());
    newest->slot->store(nullptr);
  }
}

}  // namespace Glimmet
