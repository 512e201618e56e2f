#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Glimmet {
class RingRenderer;
}

namespace Glimmet::Pexo {

/// The values of `PEXO_circle_version` that are special; with any other, both copies get a ring that stays.
enum class CircleVersion { NoRing = 1, Vanishing = 2, Shrinking = 3, TappedCopyOnly = 4 };

CircleVersion CurrentCircleVersion();

/// The ring around a found difference. Its node's scale is its radius; its lines grow more slowly than that.
class AnswerCircle : public Component {
 public:
  /// What is left of a `Shrinking` ring.
  static constexpr float kShrunkScale = 0.6f;

  static AnswerCircle& Build(Node& parent);

  /// Pops in from nothing.
  void StartAnimation(Vec3 targetScale);
  /// To that colour and back, each in `time`.
  void ColorTween(Color activeColor, float time);
  void FadeOut(float time, float delay);

  Ref<RingRenderer> ring;

 private:
  void LateUpdate() override;
  void FitLines();
  void Settle(Vec3 scale);
  Tween TweenRingColor(Color to, float time);

  /// A dark edge around the white outline: one of the two stands out on any picture.
  Ref<RingRenderer> shade;
  /// The scale that the lines were fitted to: it changes only while the circle pops up, pulses or settles.
  float fittedScale = 0;
};

}  // namespace Glimmet::Pexo
