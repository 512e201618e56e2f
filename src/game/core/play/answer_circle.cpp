/*
 * Draws and animates the ring that marks a found difference, as a coloured ring with an outline
 * and a dark shade beneath. StartAnimation pops it up by scaling the node and then hands over to
 * Settle, which shrinks it, makes it vanish or leaves it, by the circle version. While the scale
 * changes, LateUpdate refits the line widths through FitLines.
 */
#include "game/core/play/answer_circle.h"

#include "engine/render/ring_renderer.h"
#include "game/core/config/game_data.h"
#include "game/core/play/difference_looks.h"
#include "game/levels/model/play_field.h"

namespace Glimmet::Pexo {
namespace {

constexpr Color kRingColor = Color::Hex(0x22C566);
constexpr float kInitialRingThickness = 0.17f;
constexpr float kInitialOutlineThickness = 0.07f;
constexpr Color kShadeColor = Color::Hex(0x1B1733).WithAlpha(0.7f);
constexpr float kShadeThickness = 0.065f;
/// The share of the ring's growth that is taken back from its lines.
constexpr float kAdjuster = 0.5f;

constexpr float kPopSeconds = 0.3f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kVanishingScale = 1.3f;
constexpr float kVanishingDelay = 0.5f;
constexpr float kVanishingFadeSeconds = 0.2f;

}  // namespace

// An enum class can hold any int, so a configured number without a name is still valid here and
// simply equals none of the named versions.
CircleVersion CurrentCircleVersion() {
  return static_cast<CircleVersion>(*GameData::PEXO_circle_version);
}

AnswerCircle& AnswerCircle::Build(Node& parent) {
  Node& node = parent.AddChild("Circle");
  auto& circle = node.Add<AnswerCircle>();
  circle.shade = node.AddChild("Shade").Add<RingRenderer>(RingStyle{.outlineThickness = 0, .ringColor = kShadeColor});
  circle.shade->SetSortingOrder(PlayField::kRingOrder - 1);
  circle.ring = node.AddChild("Ring").Add<RingRenderer>(
      RingStyle{.radius = 1, .ringColor = kRingColor, .outlineColor = Color::White()});
  circle.ring->SetSortingOrder(PlayField::kRingOrder);
  // The styles above leave out the ring thicknesses, so the lines are fitted once before the first
  // late update.
  circle.FitLines();
  return circle;
}

void AnswerCircle::LateUpdate() {
  // An exact comparison is enough, as fittedScale is a copy of this same value. The first frame
  // without a change puts the updates to sleep.
  if (GetNode().LocalScale().x != fittedScale) return FitLines();
  PauseLateUpdatesUntilChange();
}

void AnswerCircle::FitLines() {
  fittedScale = GetNode().LocalScale().x;
  // Halfway between the scale and 1. At scale 2 growth is 1.5, so the ring's line is 0.17 / 1.5 *
  // 2 = 0.23 wide instead of 0.34. The absolute value serves mirrored nodes, and growth never
  // falls below 0.5, so scale 0 divides safely.
  const float growth = Lerp(std::abs(fittedScale), 1.0f, kAdjuster);
  ring->SetRingThickness(kInitialRingThickness / growth);
  ring->SetOutlineThickness(kInitialOutlineThickness / growth);
  // The shade's inner half lies under the outline, so that no gap shows between them.
  shade->SetRadius(ring->Radius() + ring->RingThickness() / 2 + ring->OutlineThickness());
  shade->SetRingThickness(2 * kShadeThickness / growth);
}

void AnswerCircle::StartAnimation(Vec3 targetScale) {
  // Enlarged before the tween, so Settle receives the enlarged scale too.
  if (CurrentCircleVersion() == CircleVersion::Vanishing) targetScale *= kVanishingScale;
  GetNode().SetLocalScale(0);
  Tween::Scale(GetNode(), targetScale, kPopSeconds).Ease(Ease::OutBack).OnComplete([=, this] { Settle(targetScale); });
}

void AnswerCircle::Settle(Vec3 scale) {
  if (CurrentCircleVersion() == CircleVersion::Shrinking) {
    Tween::Scale(GetNode(), scale * kShrunkScale, kSettleSeconds).Ease(Ease::InOutSine);
  } else if (CurrentCircleVersion() == CircleVersion::Vanishing) {
    // The ring has faded after 0.2 seconds, before this shrinking of 0.4 seconds ends.
    Tween::Scale(GetNode(), 0, kSettleSeconds).Ease(Ease::InSine).Delay(kVanishingDelay);
    FadeOut(kVanishingFadeSeconds, kVanishingDelay);
  }
}

void AnswerCircle::ColorTween(Color activeColor, float time) {
  if (FindsEraseTheDifference()) return;
  // Read before the first tween, which overwrites it. Its alpha is kept, so the pulse changes the
  // hue and not the opacity.
  const Color resting = ring->RingColor();
  TweenRingColor(activeColor.WithAlpha(resting.a), time).Ease(Ease::InSine).OnComplete([=, this] {
    TweenRingColor(resting, time).Ease(Ease::OutSine);
  });
}

void AnswerCircle::FadeOut(float time, float delay) {
  TweenRingColor(ring->RingColor().WithAlpha(0), time).Ease(Ease::InSine).Delay(delay);
  const auto fadeEdges = [this](float alpha) {
    ring->SetOutlineColor(ring->OutlineColor().WithAlpha(alpha));
    // The shade is translucent to begin with, so its own alpha is multiplied: at half way it is
    // 0.7 * 0.5 = 0.35.
    shade->SetRingColor(kShadeColor.WithAlpha(kShadeColor.a * alpha));
  };
  Tween::Value(this, ring->OutlineColor().a, 0, time, fadeEdges).Ease(Ease::InSine).Delay(delay);
}

Tween AnswerCircle::TweenRingColor(Color to, float time) {
  return Tween::Value(this, ring->RingColor(), to, time, [this](Color color) { ring->SetRingColor(color); });
}

}  // namespace Glimmet::Pexo
