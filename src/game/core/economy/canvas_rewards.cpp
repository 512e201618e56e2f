/*
 * Builds the rewards screen and tells how much the current reward is worth. The static methods
 * hand their questions to ChestEconomy, while GetCurrentRewardAmount picks its source by
 * rewardsState. AddCanvasRewards creates the nodes and keeps those that change later in the
 * canvas's fields, which ShowChest then relies on.
 */
#include "game/core/economy/canvas_rewards.h"

#include "engine/render/sprites.h"
#include "engine/ui/rect_mask.h"
#include "game/core/buttons/button_claim.h"
#include "game/core/config/game_data.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kRaysTurnSeconds = 24;
constexpr float kCountUnderChestY = -420;
constexpr float kCountUnderHintY = -280;
/// In the reward group, which stands 260 above the middle.
const Vec2 kCardCentre{0, -300};
const Vec2 kCardSize{940, 1320};
const Vec2 kGlowCentre{0, 110};
constexpr float kCardRadius = 72;

}  // namespace

// Goes through UIManager::Instance, so the UI manager must exist before the first call.
CanvasRewards& CanvasRewards::Get() {
  return UIManager::Instance->GetCanvas<CanvasRewards>(CanvasName::Rewards);
}

ChestProgress CanvasRewards::GetRegularRewardProgression(int level) {
  return ChestEconomy::ProgressAt(level);
}

int CanvasRewards::GetTotalChestsOpened(int level) {
  return ChestEconomy::ChestsBefore(level);
}

int CanvasRewards::GetRegularRewardOrder() {
  return ChestEconomy::RewardOrder();
}

int CanvasRewards::GetHowManyLevelsLeftForNextReward() {
  return ChestEconomy::LevelsToNextChest();
}

int CanvasRewards::GetCurrentRegularRewardAmount() {
  return ChestEconomy::CurrentAmount();
}

// The amount is looked up anew at each call. In the Owes state it follows the stored debt, so read
// it before reducing that debt.
int CanvasRewards::GetCurrentRewardAmount() const {
  switch (rewardsState) {
    case RewardsState::Regular:
      return GetCurrentRegularRewardAmount();
    case RewardsState::WelcomeGift:
      return *GameData::PEXO_welcome_gift_hint_amount;
    case RewardsState::Auto:
      return autoHintAmount;
    case RewardsState::Owes:
      return UserData::IsThereOwe();
    case RewardsState::None:
      break;
  }
  return 0;
}

void CanvasRewards::EconomyAdjustment() {
  ChestEconomy::AdjustToSegment();
}

void CanvasRewards::UpdateEconomySegment() {
  ChestEconomy::UpdateSegment();
}

void CanvasRewards::ShowChest(bool isShown) const {
  openChest->SetActive(isShown);
  // The chest is centred at -90 and 440 high, so it ends at -310. The count, 190 high, then has
  // its top at -420 + 95 = -325, just below. Without the chest it moves up towards the hint icon.
  RectOf(*hintCount).SetAnchoredPosition({0, isShown ? kCountUnderChestY : kCountUnderHintY});
}

CanvasRewards& AddCanvasRewards(Node& parent) {
  auto& canvas = AddScreen<CanvasRewards>(parent, "Rewards", SortingOrder::kRewards);
  Node& content = *canvas.content;
  canvas.background = WithTransition(AddDim(content), AnimationStyle::Fade).GetNode();

  Node& group = AddRect(content, "Reward", Place::Center({0, 260}, Vec2(900)));
  // One transition on the group moves the card, chest, hint and count together. The dim and the
  // claim buttons lie outside it and need their own.
  group.Add<UITransition>(AnimationStyle::Pop);
  canvas.hintIconParent = group;
  // A card like every popup's, so that the level end behind it stays behind it; it reaches down to the claims.
  AddCard(group, "Card", Place::Center(kCardCentre, kCardSize), kCardRadius);
  // The rays stay on the card.
  Node& window = AddRect(group, "Window", Place::Center(kCardCentre, kCardSize));
  window.Add<RectMask>(kCardRadius);
  // The glow's centre is given in the group, but its parent is the window, so the window's centre
  // is subtracted: 110 - (-300) = 410. Its top edge, 410 + 450 = 860, lies above the window's at
  // 660, and the mask cuts it there.
  canvas.glow = AddRect(window, "Glow", Place::Center(kGlowCentre - kCardCentre, Vec2(900)));
  const Color gold = Color::Hex(0xFFD84A);
  AddThemedImage(*canvas.glow, "Halo", Place::Stretch(Insets::All(-60)), "glow", Palette::kPrimary);
  Node& rays = AddImage(*canvas.glow, "Rays", Place::Stretch(), Sprites::Get("rays"), gold.WithAlpha(0.8f)).GetNode();
  // A full turn ends where it began and the speed is constant, 15 degrees a second, so the loop
  // shows no jump or pause.
  Tween::Rotate(rays, {0, 0, -360}, kRaysTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
  canvas.openChest = AddArt(group, "Chest", Place::Center({0, -90}, Vec2(440)), "chest_open").GetNode();
  canvas.hintIconOnly = AddArt(group, "Hint", Place::Center({0, 130}, Vec2(320)), "bulb");
  // Placed without an offset; ShowChest gives it its height on the card.
  canvas.hintCount = AddThemedLabel(group, "Count", Place::Center(Vec2(600, 190)), UIFont::Black144, Palette::kAccent);

  // The claims are placed from the content's middle, not the group's. There the card is centred at
  // 260 - 300 = -40 and reaches down to -700, so both buttons, at -380 and -560, are on it.
  WithTransition(AddButtonClaimX2(content, Place::Center({0, -380}, kWideButtonSize)), AnimationStyle::Pop);
  WithTransition(AddButtonClaim(content, Place::Center({0, -560}, kTextButtonSize)), AnimationStyle::Fade);
  return canvas;
}

}  // namespace Glimmet::Pexo
