/*
 * Shows a hinted point by two markers that shrink onto it from far outside and then pulse until
 * they are closed. Both are built once, inactive, and reused: CloseIn restarts a marker from any
 * stage, and Widen sends it away again. Scale, rotation and fade run as tweens on different
 * targets (the marker, its dashes and each sprite), so each has to be stopped separately before a
 * new one starts.
 */
#include "game/core/effects/effect_hint.h"

#include "engine/render/sprite_tweens.h"
#include "engine/render/sprites.h"
#include "game/core/actions.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/play/gameplay_manager.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

/// A marker is drawn far wider than the screen, and is meant to be seen at about a tenth of that.
constexpr float kRingSize = 42;
constexpr float kDashesSize = 46;
constexpr Color kDashesColor = Color::Hex(0x7357E8);
constexpr float kAwayScale = 2;
// The ring, 42 units at full scale, thus pulses between about 3.6 and 4.8 units.
constexpr float kPulseLowScale = 0.085f;
constexpr float kPulseHighScale = 0.115f;

constexpr float kOpenSeconds = 0.5f;
constexpr float kPulseSeconds = 0.75f;
constexpr float kCloseSeconds = 0.4f;
constexpr float kTurnSeconds = 9;

Node& AddMarker(Node& parent, std::string name) {
  Node& marker = parent.AddChild(std::move(name));
  marker.SetActive(false);
  marker.Add<SpriteRenderer>(Sprites::Get("hint_marker"), SortingOrder::kHint).SetSize(Vec2(kRingSize));
  auto& dashes = marker.AddChild("Dashes").Add<SpriteRenderer>(Sprites::Get("hint_pulse"), SortingOrder::kHint);
  dashes.SetSize(Vec2(kDashesSize));
  dashes.SetColor(kDashesColor);
  return marker;
}

// Relies on AddMarker giving the marker the dashes as its first child.
Node& DashesOf(const Node& marker) {
  return marker.Child(0);
}

/// A marker is faint while it is large, so that it does not flash across the screen.
void Fade(const Node& marker, float from, float to, float seconds, Ease ease) {
  for (const auto& part : marker.GetAllInChildren<SpriteRenderer>()) {
    Tween::KillAll(part);
    part->SetColor(part->GetColor().WithAlpha(from));
    TweenAlpha(*part, to, seconds).Ease(ease);
  }
}

// Earlier tweens are killed first, or an endless pulse or a widening from before would compete for
// the same scale. The pulse begins only when the shrinking is complete, from the scale where that
// ended.
void CloseIn(Node& marker, Vec3 position) {
  Tween::KillAll(marker);
  marker.SetActive(true);
  marker.SetPosition(position);
  marker.SetLocalScale(kAwayScale);
  Tween::Scale(marker, kPulseLowScale, kOpenSeconds).Ease(Ease::OutCubic).OnComplete([&marker] {
    Tween::Scale(marker, kPulseHighScale, kPulseSeconds).Ease(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
  });
  Fade(marker, 0, 1, kOpenSeconds, Ease::InQuad);

  Node& dashes = DashesOf(marker);
  Tween::KillAll(dashes);
  // Starting from zero and turning a full circle at constant speed, the endless loop has no
  // visible seam.
  dashes.SetLocalRotation(Vec3(0));
  Tween::Rotate(dashes, {0, 0, -360}, kTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
}

// The fade starts from the present alpha, so closing a marker that is still appearing does not
// make it flash. It takes half as long as the scaling, so the marker is invisible before it is
// large again.
Tween Widen(Node& marker) {
  Tween::KillAll(marker);
  Tween::KillAll(DashesOf(marker));
  Fade(marker, marker.Require<SpriteRenderer>().GetColor().a, 0, kCloseSeconds / 2, Ease::OutQuad);
  return Tween::Scale(marker, kAwayScale, kCloseSeconds).Ease(Ease::InSine);
}

}  // namespace

void EffectHint::OpenHintEffect(Vec3 position) {
  const GameplayManager& gameplay = *GameplayManager::Instance;
  // The distance between the two copies of the picture; subtracting it moves a point to the same
  // spot on the other copy. With masks at heights 4 and -4, a hint at 5 has its second marker at
  // -3 and this node at 1.
  const Vec3 offset = gameplay.GetMask(true).Position() - gameplay.GetMask(false).Position();
  AudioManager::Instance->PlaySound(SoundName::Hint);
  // Moved before the markers are placed: they are its children and would be carried along
  // afterwards.
  GetNode().SetPosition(position - offset / 2.0f);
  CloseIn(*topHint, position);
  CloseIn(*bottomHint, position - offset);
}

void EffectHint::CloseHintEffect() {
  Widen(*topHint);
  // Both markers widen for the same time, so one handler on the second serves for the two.
  Widen(*bottomHint).OnComplete([this] {
    Actions::OnHintStatusChanged.Raise(false);
    topHint->SetActive(false);
    bottomHint->SetActive(false);
  });
}

EffectHint& AddEffectHint(Node& parent) {
  Node& node = parent.AddChild("Hint");
  EffectHint& hint = node.Add<EffectHint>();
  hint.topHint = AddMarker(node, "TopHint");
  hint.bottomHint = AddMarker(node, "BottomHint");
  return hint;
}

}  // namespace Glimmet::Pexo
