#pragma once

#include "engine/ui/ui_component.h"

namespace Glimmet {

class DrawList;

/// What a canvas draws in a node's rectangle; a node has at most one. It catches no touches unless it is asked to.
class Graphic : public UiComponent {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

  /// A ray-cast target catches the touches in its rectangle, however transparent it is.
  bool IsRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  /// Whether it is on a canvas, not faded out, and at least partly inside its masks and the screen. It may be covered.
  bool IsVisible() const;

  /// The list's transform is the node's. `opacity` is that of the groups.
  virtual void Draw(DrawList& list, float opacity) const = 0;

 protected:
  explicit Graphic(Color color) : color(color) {}

 private:
  Color color;
  bool raycastTarget = false;
};

}  // namespace Glimmet
