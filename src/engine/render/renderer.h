#pragma once

#include "engine/scene/component.h"

namespace Glimmet {

class DrawList;

/// The base of all that a camera draws: sprites, rings, particles and whole canvases.
///
/// Enabled renderers are drawn by rising sorting order; within one order from far to near
/// (falling z), then in the order of the tree. One that lies below a `SpriteMask` is clipped by it. A frame is only
/// drawn when something has changed, so a subclass reports every change of its look.
class Renderer : public Component {
 public:
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order);

  /// Whether a mask above it clips it; true by default.
  bool IsMasked() const { return masked; }
  void SetMasked(bool value);

  /// Adds the shapes. The list's transform is that of this renderer's node on entry.
  virtual void Draw(DrawList& list) = 0;

 protected:
  /// A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;

  /// Sets a field that shows, and reports it when that is a change.
  template <class T>
  void SetVisibleField(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }
  void MarkChanged() const;

 private:
  int sortingOrder = 0;
  bool masked = true;
};

}  // namespace Glimmet
