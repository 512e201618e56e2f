// The hint balance, and what the player's place in the level sequence earns and means.

#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/canvas_rewards.h"
#include "game/core/level_end/canvas_regular_level_end.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/bundles/buffer_controller.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/analytics/analytics_controller.h"

namespace Glimmet::Pexo {
namespace {

constexpr char kCurrency[] = "hint";
/// Regular level positions that carry a fixed tag.
constexpr int kRateUsPosition = 31;
constexpr int kNoAdsPosition = 39;

/// The stored balance may be any integer.
int ClampedSum(int64_t balance, int change) {
  return static_cast<int>(std::clamp<int64_t>(balance + change, INT32_MIN, INT32_MAX));
}

}  // namespace

void UserData::AddHint(int amount, GameCurrencyChangeReason reason) {
  Hint.Set(ClampedSum(Hint(), amount));
  AnalyticsController::LogEvent_CurrencyChange(kCurrency, amount, Hint(), reason, GameCurrencyChangeType::earn);
}

void UserData::RemoveHint(int amount, GameCurrencyChangeReason reason) {
  Hint.Set(ClampedSum(Hint(), -amount));
  AnalyticsController::LogEvent_CurrencyChange(kCurrency, -amount, Hint(), reason, GameCurrencyChangeType::spend);
}

void UserData::GiveStartPack() {
  if (!IsStartPackOwed()) return;
  IsStartPackOwed.Set(false);
  AddHint(*GameData::PEXO_start_pack_hint_amount, GameCurrencyChangeReason::startPack);
}

void UserData::AddOwe() {
  // Explorer wins leave the regular level where it is, which may be on the gift's.
  if (RegularLevel() == *GameData::PEXO_welcome_gift_level && ExplorerLevel() == 0) {
    IsThereOwe.Add(*GameData::PEXO_welcome_gift_hint_amount);
  } else if (CanvasRegularLevelEnd::WillChestOpen(RegularLevel())) {
    IsThereOwe.Add(std::max(CanvasRewards::Get().GetCurrentRegularRewardAmount(), 0));
  }
}

std::vector<LevelType> UserData::GetLevelType() {
  const int position = RegularLevel();
  const int number = position + 1;
  const LevelDifficulty& difficulty = *GameData::PEXO_level_difficulty;
  const std::pair<LevelType, bool> candidates[] = {
      {LevelType::TutorialLevel, TutorialManager::IsTutorialLevel()},
      {LevelType::WelcomeGift, number == *GameData::PEXO_welcome_gift_level},
      {LevelType::Chest, CanvasRegularLevelEnd::WillChestOpen(number)},
      {LevelType::FirstBanner, position == AdController::BannerMinLevel()},
      {LevelType::FirstInter, number == AdController::InterMinLevel()},
      {LevelType::NoAds, position == kNoAdsPosition},
      {LevelType::RateUs, position == kRateUsPosition},
      {LevelType::LastBinaryLevel, std::ssize(BufferController::Instance->androidBufferLevelIDs) == position + 2},
      {LevelType::FirstHardLevel, number == difficulty.hard_start_level},
      {LevelType::FirstVeryHardLevel, number == difficulty.very_hard_start_level},
  };

  std::vector<LevelType> tags;
  for (const auto& [tag, applies] : candidates) {
    if (applies) tags.push_back(tag);
  }
  if (tags.empty()) tags.push_back(LevelType::None);
  return tags;
}

}  // namespace Glimmet::Pexo
