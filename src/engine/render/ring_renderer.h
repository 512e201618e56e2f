#pragma once

#include "engine/base/math.h"
#include "engine/render/renderer.h"

namespace Glimmet {

/// A ring around its node, with an outline on both sides and smooth edges at any scale.
/// All measures are in the node's units, so the lines grow with its scale.
class RingRenderer : public Renderer {
 public:
  /// To the middle of the ring's line.
  float Radius() const { return radius; }
  void SetRadius(float value) { SetVisibleField(radius, value); }
  float RingThickness() const { return ringThickness; }
  void SetRingThickness(float value) { SetVisibleField(ringThickness, value); }
  /// Of each of the two outlines.
  float OutlineThickness() const { return outlineThickness; }
  void SetOutlineThickness(float value) { SetVisibleField(outlineThickness, value); }
  Color RingColor() const { return ringColor; }
  void SetRingColor(Color value) { SetVisibleField(ringColor, value); }
  Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color value) { SetVisibleField(outlineColor, value); }

  void Draw(DrawList& list) override;

 private:
  float radius = 0.5f;
  float ringThickness = 0.08f;
  float outlineThickness = 0.03f;
  Color ringColor;
  Color outlineColor;
};

}  // namespace Glimmet
