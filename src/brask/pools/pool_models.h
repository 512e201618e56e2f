#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {
class Context;
}  // namespace Glimmet::Vorn::Brask::ServiceLocator

namespace Glimmet::Vorn::Brask::Pool {

/// What a pool's binding hands to `Build`.
struct PoolModel {
  /// Made at build time, and kept by `Clear(false)`.
  int MinimumCount = 0;
  /// Reaches the pool; nothing shrinks by it.
  int AutoShrinkPeriod = 60;
  ServiceLocator::Context* OwnerContext = nullptr;
};

struct ClassPoolModel : PoolModel {};

template <class TModel>
struct ArgumentClassPoolModel : PoolModel {
  /// The argument of the items made at build time.
  TModel DefaultModel{};
};

template <class TObject>
struct ObjectPoolModel : PoolModel {
  std::function<TObject*()> TemplateGetter;
  /// Where parked objects wait, and where build-time objects are made.
  Ref<Node> ParentTransform;
};

}  // namespace Glimmet::Vorn::Brask::Pool
