/*
 * Shows a number on a heart and animates its changes; `shownHealth` is the number on display. A
 * loss shakes the icon, fades the number over to one less and drops a broken heart. A refill runs
 * as a chain: `SendHeart` beats the popup's heart, releases a copy of the icon through `FlyHeart`
 * and calls itself for the next, and each arrival adds one. `EndRefill` cleans up after the last
 * arrival.
 */
#include "game/core/hud/health.h"

#include "engine/ui/ui_tweens.h"
#include "game/core/audio/haptic_handler.h"
#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/play/gameplay_manager.h"
#include "game/ui/base/ui_button.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/popups/popup_fail.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr ShakeSettings kShake{.strength = {10, 0, 0}, .vibrato = 8, .randomness = 10, .snapping = true};
constexpr float kNumberFadeSeconds = 0.2f;
constexpr float kDropSeconds = 0.7f;
constexpr float kDropDistance = 130;

constexpr float kFlightSeconds = 0.5f;
constexpr float kPopupHeartPulse = 1.1f;
/// A flying heart starts about as large as the popup's.
constexpr float kFlyingHeartScale = 4;

Node& HeartOnPopup() {
  return *UIManager::Instance->GetPopup<PopupFail>(PopupName::Fail).heartOnPopup;
}

}  // namespace

void Health::Init() {
  _defaultPosition = RectOf(*this).AnchoredPosition();
}

void Health::ResetHealth() {
  // Completing the countdown first lets its pending decrement happen now, not on top of the number
  // set below.
  countDown.Complete();
  // A level that is not new resumes with its stored mistakes: with a setting of 3 and one mistake,
  // it shows 2.
  const int mistakes = GameplayManager::Instance->IsNewLevel() ? 0 : UserData::RegularMistakeCount();
  RefreshHealth(*GameData::PEXO_health - mistakes);
}

void Health::RefreshHealth(int health) {
  shownHealth = health;
  amountText->SetText(std::to_string(health));
}

// Both earlier animations are finished before new ones start. The icon is then back at rest, so
// shakes do not add up to a shift, and a pending decrement is not lost: two quick losses from 3
// end at 1.
void Health::LoseHealthAnimation() {
  Tween::CompleteAll(icon);
  countDown.Complete();
  Tween::ShakePosition(icon, kShakeSeconds, kShake);
  countDown = Tween::Sequence(this)
                  .Append(TweenAlpha(amountText, 0, kNumberFadeSeconds))
                  .AppendCallback([this] { RefreshHealth(shownHealth - 1); })
                  .Append(TweenAlpha(amountText, 1, kNumberFadeSeconds));
  DropBrokenHeart();
}

void Health::DropBrokenHeart() const {
  Image& broken = AddArt(GetNode(), "BrokenHeart", Place::Stretch(), "heart_broken");
  Node& node = broken.GetNode();
  // The first sibling is drawn first, so the broken heart falls behind the whole heart and the
  // number.
  node.SetSiblingIndex(0);
  Tween::Sequence(node)
      .Append(Tween::LocalMove(node, Axis::Y, node.LocalPosition().y - kDropDistance, kDropSeconds))
      .Join(Tween::Scale(node, 0.6f, kDropSeconds))
      .Join(TweenAlpha(broken, 0, kDropSeconds).Ease(Ease::InCubic))
      .OnComplete([&node] { node.Destroy(); });
}

void Health::RefreshHealthWithAnimation(Callback callback) {
  // Sets the flag and tests its old value in one step, so only the first request gets through
  // until `EndRefill` clears it.
  if (std::exchange(isGiveHealthAnimationPlaying, true)) return;
  UIButton::SetGlobalInput(false);
  countDown.Complete();
  // The added canvas gives this display and the hearts flying under it a sorting order of their
  // own. `EndRefill` removes it.
  Canvas& layer = GetNode().Add<Canvas>();
  layer.SetOverrideSorting(true);
  layer.SetSortingOrder(SortingOrder::kRefill);
  SendHeart(1, std::move(callback));
}

/// The popup's heart beats once and lets heart `number` go; the next beat follows at once.
void Health::SendHeart(int number, Callback callback) {
  // `number` counts from 1. A beat takes 0.25 + 0.125 = 0.375 seconds and a flight 0.5, so a heart
  // can leave while the one before is still in the air. With a setting of 3, hearts leave at
  // 0.375, 0.75 and 1.125 seconds, and the last lands at about 1.625.
  const auto release = [this, number, callback = std::move(callback)] {
    const bool isLast = number >= *GameData::PEXO_health;
    Node& heart = *flyingHearts.emplace_back(icon->Copy(GetNode()));
    // Puts the heart just below the number, which stays readable as hearts land.
    heart.SetSiblingIndex(amountText->GetNode().SiblingIndex());
    FlyHeart(heart, [this, isLast, callback] {
      RefreshHealth(shownHealth + 1);
      HapticHandler::Instance->Vibrate(HapticReason::FindDiff);
      if (!isLast) return;
      EndRefill();
      CallIfSet(callback);
    });
    if (!isLast) SendHeart(number + 1, callback);
  };
  Tween::Sequence(this)
      .Append(Tween::Scale(HeartOnPopup(), kPopupHeartPulse, kFlightSeconds / 2).Ease(Ease::Linear))
      .Append(Tween::Scale(HeartOnPopup(), 1, kFlightSeconds / 4).Ease(Ease::Linear))
      .OnComplete(release);
}

void Health::FlyHeart(Node& heart, Callback onArrived) const {
  const Vec3 from = HeartOnPopup().Position();
  const Vec3 to = icon->Position();
  Image& image = heart.Require<Image>();
  // Hidden before it is moved, since the copy begins at the icon's own place.
  image.SetAlpha(0);
  heart.SetPosition(from);
  heart.SetLocalScale(kFlyingHeartScale);
  TweenAlpha(image, 1, kFlightSeconds / 5).Delay(kFlightSeconds / 10);
  Tween::Scale(heart, icon->LocalScale(), kFlightSeconds).Delay(kFlightSeconds / 10);
  // The middle point has the target's x but only half the climb, which bends the flight. From (0,
  // 0) to (4, 6) it passes through (4, 3).
  const Vec3 swing(to.x, (from.y + to.y) / 2, (from.z + to.z) / 2);
  Tween::Path(heart, {swing, to}, kFlightSeconds).OnComplete(std::move(onArrived));
}

void Health::EndRefill() {
  isGiveHealthAnimationPlaying = false;
  GetNode().Require<Canvas>().RemoveNow();
  // Landed hearts stay on the icon until the last one arrives, and are then removed together.
  for (const Ref<Node>& heart : std::exchange(flyingHearts, {})) heart->DestroyNow();
}

Health& AddHealth(Node& parent, const Place& place) {
  Node& node = AddRect(parent, "Health", place);
  Health& health = node.Add<Health>();
  health.icon = AddArt(node, "Icon", Place::Stretch(), "heart").GetNode();
  health.amountText = AddThemedLabel(node, "Amount", Place::Center({0, 6}, {84, 80}), UIFont::Black60, Palette::kWhite);
  return health;
}

}  // namespace Glimmet::Pexo
