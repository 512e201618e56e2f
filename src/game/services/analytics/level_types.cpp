// The tags of the level being played, which analytics sends. They ask the tutorial, the ads and the built-in levels,
// so they stand here rather than with the saved data.

#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/chest_economy.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/levels/bundles/buffer_controller.h"
#include "game/services/ads/ad_controller.h"

namespace Glimmet::Pexo {
namespace {

/// Regular level positions that carry a fixed tag.
constexpr int kRateUsPosition = 31;
constexpr int kNoAdsPosition = 39;

}  // namespace

std::vector<LevelType> UserData::GetLevelType() {
  const int position = RegularLevel();
  const int number = position + 1;
  const LevelDifficulty& difficulty = *GameData::PEXO_level_difficulty;
  const std::pair<LevelType, bool> candidates[] = {
      {LevelType::TutorialLevel, TutorialManager::IsTutorialLevel()},
      {LevelType::WelcomeGift, number == *GameData::PEXO_welcome_gift_level},
      {LevelType::Chest, ChestEconomy::WillOpenAt(number)},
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
