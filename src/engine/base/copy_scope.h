#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace Glimmet {

/// While it exists, copying a `Ref` to one of the included objects gives a `Ref` to that object's copy, whether the
/// copy has been made yet or not. This is how plain copy constructors remap the inner references of a subtree.
class CopyScope {
 public:
  CopyScope() = default;
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;
  ~CopyScope() {
    for (const auto& life : originals) life->copy.reset();
  }

  void Include(const Object& original) {
    original.life->copy = std::make_shared<Detail::Life>();
    originals.push_back(original.life);
  }

 private:
  std::vector<std::shared_ptr<Detail::Life>> originals;
};

}  // namespace Glimmet
