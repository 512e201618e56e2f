/*
 * Builds the mark for a missed tap, and plays it once on every copy. A copy needs no further calls
 * after it is activated: its tweens start in OnCreate, and the longest of them destroys the node.
 */
#include "game/core/effects/effect_miss_click.h"

#include "engine/render/sprite_tweens.h"
#include "engine/render/sprites.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kCrossSize = 1.9f;
constexpr float kCircleSize = 1.5f;
constexpr Color kCircleColor = Color::Hex(0xFF5A70, 0.85f);

// The whole life of a mark; the other tweens must end within it, since they act on children of the
// node.
constexpr float kLifeSeconds = 0.75f;
constexpr ShakeSettings kShake{.strength = {0, 0, 60}, .vibrato = 5, .randomness = 30};
constexpr float kRippleSeconds = 0.7f;
constexpr float kRippleScale = 3;
constexpr float kCrossPopSeconds = 0.15f;

}  // namespace

void EffectMissClick::OnCreate() {
  // The shake also serves as the timer that removes the mark.
  Tween::ShakeRotation(GetNode(), kLifeSeconds, kShake).Ease(Ease::InOutExpo).OnComplete([this] {
    GetNode().Destroy();
  });
  Tween::Scale(circle->GetNode(), kRippleScale, kRippleSeconds);
  TweenAlpha(*circle, 0, kRippleSeconds);

  cross->GetNode().SetLocalScale(0.5f);
  Tween::Scale(cross->GetNode(), 1, kCrossPopSeconds).Ease(Ease::OutBack);
  // Starts after 0.6 seconds, so the cross is gone exactly when the node is.
  TweenAlpha(*cross, 0, kCrossPopSeconds).Delay(kLifeSeconds - kCrossPopSeconds);
}

Node& AddMissClickTemplate(Node& parent) {
  Node& node = parent.AddChild("MissClick");
  // Made inactive before the component is added, because OnCreate uses the circle and the cross,
  // which are set only below.
  node.SetActive(false);
  EffectMissClick& effect = node.Add<EffectMissClick>();
  effect.circle = node.AddChild("Circle").Add<SpriteRenderer>(Sprites::Get("circle"), SortingOrder::kMiss);
  effect.circle->SetSize(Vec2(kCircleSize));
  effect.circle->SetColor(kCircleColor);
  effect.cross = node.AddChild("Cross").Add<SpriteRenderer>(Sprites::Get("miss_mark"), SortingOrder::kMiss);
  effect.cross->SetSize(Vec2(kCrossSize));
  return node;
}

}  // namespace Glimmet::Pexo
