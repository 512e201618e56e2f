#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace Glimmet::Vorn::Brask::View {

/// Where a view controller gets its view from, and gives it back to. A context binds it for each view type.
template <class T>
class IViewSource {
 public:
  virtual ~IViewSource() = default;
  /// A view as a child of `parent`.
  virtual T* Spawn(Ref<Node> parent) = 0;
  virtual void Despawn(T& item) = 0;
};

}  // namespace Glimmet::Vorn::Brask::View
