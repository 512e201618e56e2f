#include "game/core/play/answer_circle.h"

#include "engine/render/ring_renderer.h"
#include "game/core/config/game_data.h"
#include "game/core/play/difference_looks.h"
#include "game/levels/model/play_field.h"

namespace Glimmet::Pexo {
namespace {

constexpr Color kRingColor = Color::Hex(0x22C566);
constexpr float kRingThickness = 0.18f;
constexpr float kOutlineThickness = 0.055f;
/// The share of the ring's growth that is taken back from its lines.
constexpr float kAdjuster = 0.5f;

constexpr float kPopSeconds = 0.3f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kVanishingScale = 1.3f;
constexpr float kVanishingDelay = 0.5f;
constexpr float kVanishingFadeSeconds = 0.2f;

}  // namespace

CircleVersion CurrentCircleVersion() {
  return static_cast<CircleVersion>(*GameData::PEXO_circle_version);
}

AnswerCircle& AnswerCircle::Build(Node& parent) {
  Node& node = parent.AddChild("Circle");
  auto& ring = node.AddChild("Ring").Add<RingRenderer>();
  ring.SetSortingOrder(PlayField::kRingOrder);
  ring.SetRadius(1);
  ring.SetRingThickness(kRingThickness);
  ring.SetOutlineThickness(kOutlineThickness);
  ring.SetRingColor(kRingColor);
  ring.SetOutlineColor(Color::White());
  auto& circle = node.Add<AnswerCircle>();
  circle.ring = ring;
  return circle;
}

void AnswerCircle::LateUpdate() {
  const float growth = Lerp(std::abs(GetNode().LocalScale().x), 1.0f, kAdjuster);
  ring->SetRingThickness(kRingThickness / growth);
  ring->SetOutlineThickness(kOutlineThickness / growth);
}

void AnswerCircle::StartAnimation(Vec3 targetScale) {
  if (CurrentCircleVersion() == CircleVersion::Vanishing) targetScale *= kVanishingScale;
  GetNode().SetLocalScale(0);
  Tween::Scale(GetNode(), targetScale, kPopSeconds).Ease(Ease::OutBack).OnComplete([=, this] { Settle(targetScale); });
}

void AnswerCircle::Settle(Vec3 scale) {
  if (CurrentCircleVersion() == CircleVersion::Shrinking) {
    Tween::Scale(GetNode(), scale * kShrunkScale, kSettleSeconds).Ease(Ease::InOutSine);
  } else if (CurrentCircleVersion() == CircleVersion::Vanishing) {
    Tween::Scale(GetNode(), 0, kSettleSeconds).Ease(Ease::InSine).Delay(kVanishingDelay);
    FadeOut(kVanishingFadeSeconds, kVanishingDelay);
  }
}

void AnswerCircle::ColorTween(Color activeColor, float time) {
  if (FindsEraseTheDifference()) return;
  const Color resting = ring->RingColor();
  TweenRingColor(activeColor.WithAlpha(resting.a), time).Ease(Ease::InSine).OnComplete([=, this] {
    TweenRingColor(resting, time).Ease(Ease::OutSine);
  });
}

void AnswerCircle::FadeOut(float time, float delay) {
  const Color outline = ring->OutlineColor();
  TweenRingColor(ring->RingColor().WithAlpha(0), time).Ease(Ease::InSine).Delay(delay);
  Tween::Value(this, outline, outline.WithAlpha(0), time, [this](Color color) { ring->SetOutlineColor(color); })
      .Ease(Ease::InSine)
      .Delay(delay);
}

Tween AnswerCircle::TweenRingColor(Color to, float time) {
  return Tween::Value(this, ring->RingColor(), to, time, [this](Color color) { ring->SetRingColor(color); });
}

}  // namespace Glimmet::Pexo
