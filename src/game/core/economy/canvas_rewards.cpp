#include "game/core/economy/canvas_rewards.h"

#include <limits>

#include "engine/render/sprites.h"
#include "game/core/buttons/button_claim.h"
#include "game/core/config/game_data.h"
#include "game/core/system/logger.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"
#include "game/ui/manager/ui_manager.h"
#include "game/ui/sorting_orders.h"

namespace Glimmet::Pexo {
namespace {

/// The segment rule expects the last chest amount once in this many levels.
constexpr int kLevelsPerLateChest = 12;

constexpr float kDimOpacity = 0.96f;
constexpr float kRaysTurnSeconds = 24;
constexpr float kCountUnderChestY = -390;
constexpr float kCountUnderHintY = -280;

int Saturated(int64_t value) {
  // Half the range, since a claim may double it.
  constexpr int64_t kLimit = std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

ChestProgress ChestAtCount(int64_t levelCount) {
  return ChestAt(*GameData::PEXO_chest_interval, levelCount);
}

}  // namespace

CanvasRewards& CanvasRewards::Get() {
  return UIManager::Instance->GetCanvas<CanvasRewards>(CanvasName::Rewards);
}

ChestProgress CanvasRewards::GetRegularRewardProgression(int level) {
  return ChestAtCount(int64_t{level} + UserData::ExplorerLevel());
}

int CanvasRewards::GetTotalChestsOpened(int level) {
  return ChestAtCount(level).index;
}

int CanvasRewards::GetRegularRewardOrder() {
  const int amountCount = static_cast<int>(GameData::PEXO_chest_hint_amounts->hintAmounts.size());
  return RewardOrderOf(GetRegularRewardProgression(UserData::RegularLevel()).index, amountCount);
}

int CanvasRewards::GetHowManyLevelsLeftForNextReward() {
  const ChestProgress chest = GetRegularRewardProgression(UserData::RegularLevel());
  if (chest.IsFull()) return GetRegularRewardProgression(UserData::RegularLevel() + 1).target;
  return chest.target - chest.current;
}

int CanvasRewards::GetCurrentRegularRewardAmount() const {
  return Saturated(int64_t{GameData::PEXO_chest_hint_amounts->hintAmounts[GetRegularRewardOrder()]} +
                   economyAdjustment);
}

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
  owedForChest = std::max(GetCurrentRegularRewardAmount(), 0);
  const EconomySegment segment = UserData::EconomySegment();
  economyAdjustment = IsEnumMember(segment) ? (*GameData::PEXO_economy_segment)[static_cast<size_t>(segment)] : 0;
}

void CanvasRewards::UpdateEconomySegment() {
  const int level = UserData::RegularLevel();
  const int64_t pastSchedule = level - Sum(GameData::PEXO_chest_interval->chestIntervals);
  if (pastSchedule < 0 || !GetRegularRewardProgression(level).IsFull()) return;

  const std::vector<int>& amounts = GameData::PEXO_chest_hint_amounts->hintAmounts;
  const int balance = UserData::GetHintAmount();
  const EconomySegment segment =
      SegmentOf(balance, int64_t{*GameData::PEXO_start_pack_hint_amount} + *GameData::PEXO_welcome_gift_hint_amount,
                Sum(amounts) + amounts.back() * (pastSchedule / kLevelsPerLateChest));
  UserData::EconomySegment.Set(segment);
  Logger::Log(fmt::format("EconomySegment: {} RegularLevel: {} CurrentHint: {}", segment, level, balance),
              LogTopic::GAMEECONOMY);
}

void CanvasRewards::ShowChest(bool isShown) const {
  openChest->SetActive(isShown);
  RectOf(*hintCount).SetAnchoredPosition({0, isShown ? kCountUnderChestY : kCountUnderHintY});
}

CanvasRewards& AddCanvasRewards(Node& parent) {
  auto& canvas = AddScreen<CanvasRewards>(parent, "Rewards", SortingOrder::kRewards);
  Node& content = *canvas.content;
  canvas.background = WithTransition(AddDim(content, kDimOpacity), AnimationStyle::Fade).GetNode();

  Node& group = AddRect(content, "Reward", Place::Center({0, 260}, Vec2(900)));
  group.Add<UITransition>(AnimationStyle::Pop);
  canvas.hintIconParent = group;
  canvas.glow = AddRect(group, "Glow", Place::Center({0, 110}, Vec2(900)));
  const Color gold = Color::Hex(0xFFD84A);
  AddThemedImage(*canvas.glow, "Halo", Place::Stretch(Insets::All(-260)), "glow", Palette::kPrimary);
  Node& rays = AddImage(*canvas.glow, "Rays", Place::Stretch(), Sprites::Get("rays"), gold.WithAlpha(0.8f)).GetNode();
  Tween::Rotate(rays, {0, 0, -360}, kRaysTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
  canvas.openChest = AddArt(group, "Chest", Place::Center({0, -90}, Vec2(440)), "chest_open").GetNode();
  canvas.hintIconOnly = AddArt(group, "Hint", Place::Center({0, 130}, Vec2(320)), "bulb");
  canvas.hintCount = AddThemedLabel(group, "Count", Place::Center(Vec2(600, 190)), UIFont::Black144, Palette::kWhite);

  WithTransition(AddButtonClaimX2(content, Place::Center({0, -380}, kWideButtonSize)), AnimationStyle::Pop);
  WithTransition(AddButtonClaim(content, Place::Center({0, -560}, kTextButtonSize)), AnimationStyle::Fade);
  return canvas;
}

}  // namespace Glimmet::Pexo
