#pragma once

#include "engine/ui/ui_component.h"

namespace Glimmet {

/// A rim around the image on the same node: the image's own shape, tinted, drawn larger behind it. Labels have
/// `TextEffects` for this.
class Outline : public UiComponent {
 public:
  explicit Outline(Color color = Color::Black(), float width = 2) : color(color), width(width) {}

  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }
  /// In canvas units.
  float Width() const { return width; }
  void SetWidth(float value) { Change(width, value); }

 private:
  Color color;
  float width;
};

}  // namespace Glimmet
