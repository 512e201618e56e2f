#pragma once

#include <utility>

#include "engine/ui/rect_transform.h"

namespace Glimmet {

/// The base of the components that shape the look of a canvas. It gives its node a rectangle when there is none.
class UiComponent : public Component {
 public:
  RectTransform& GetRect() const { return *rectTransform; }

 protected:
  /// A subclass that overrides these calls them too.
  void OnAttach() override { rectTransform = GetNode().GetOrAdd<RectTransform>(); }
  void OnEnable() override { GetNode().MarkChanged(); }
  void OnDisable() override { GetNode().MarkChanged(); }

  /// Sets a field that shows, and tells whether it changed.
  template <class T>
  bool Change(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    GetNode().MarkChanged();
    return true;
  }

 private:
  Ref<RectTransform> rectTransform;
};

/// The node's first `T` if that is enabled, else null.
template <class T>
T* FindEnabled(const Node& node) {
  T* component = node.FindComponent<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace Glimmet
