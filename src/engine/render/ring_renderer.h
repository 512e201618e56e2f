#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Glimmet {

/// A ring around its node, with an outline on both sides and smooth edges at any scale.
/// All measures are in the node's units, so the lines grow with its scale.
class RingRenderer : public Renderer {
 public:
  explicit RingRenderer(const RingStyle& style = {}) : style(style) {}

  float Radius() const { return style.radius; }
  void SetRadius(float value) { SetVisibleField(style.radius, value); }
  float RingThickness() const { return style.ringThickness; }
  void SetRingThickness(float value) { SetVisibleField(style.ringThickness, value); }
  float OutlineThickness() const { return style.outlineThickness; }
  void SetOutlineThickness(float value) { SetVisibleField(style.outlineThickness, value); }
  Color RingColor() const { return style.ringColor; }
  void SetRingColor(Color value) { SetVisibleField(style.ringColor, value); }
  Color OutlineColor() const { return style.outlineColor; }
  void SetOutlineColor(Color value) { SetVisibleField(style.outlineColor, value); }

  void Draw(DrawList& list) override { list.AddRing(style); }

 private:
  RingStyle style;
};

}  // namespace Glimmet
