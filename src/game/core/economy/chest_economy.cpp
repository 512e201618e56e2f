/*
 * Applies the chest rules to the configuration and the player's counters. Progress is worked out
 * afresh on each call; only the adjustment and the debt of the last chest are kept. UpdateSegment
 * stores a new segment, but chests pay by it only after AdjustToSegment has read it.
 */
#include "game/core/economy/chest_economy.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"

namespace Glimmet::Pexo {
namespace {

/// The segment rule expects the last chest amount once in this many levels.
constexpr int kLevelsPerLateChest = 12;

int Saturated(int64_t value) {
  // Half the range, since a claim may double it.
  constexpr int64_t kLimit = std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

ChestProgress ChestAtCount(int64_t levelCount) {
  return ChestAt(*GameData::PEXO_chest_interval, levelCount);
}

}  // namespace

ChestProgress ChestEconomy::ProgressAt(int regularLevel) {
  return ChestAtCount(int64_t{regularLevel} + UserData::ExplorerLevel());
}

bool ChestEconomy::WillOpenAt(int regularLevel) {
  return ProgressAt(regularLevel).IsFull();
}

int ChestEconomy::ChestsBefore(int levelCount) {
  return ChestAtCount(levelCount).index;
}

int ChestEconomy::RewardOrder() {
  const int amountCount = static_cast<int>(GameData::PEXO_chest_hint_amounts->hintAmounts.size());
  return RewardOrderOf(ProgressAt(UserData::RegularLevel()).index, amountCount);
}

// On an opening level the count would be 0, so the length of the following chest is given instead.
// With intervals 3 and 5, level count 3 gives 5, and level count 4 gives 4.
int ChestEconomy::LevelsToNextChest() {
  const ChestProgress chest = ProgressAt(UserData::RegularLevel());
  if (chest.IsFull()) return ProgressAt(UserData::RegularLevel() + 1).target;
  return chest.target - chest.current;
}

// Added in 64 bits and then limited. The result may be negative, as the adjustment can be; callers
// deal with that.
int ChestEconomy::CurrentAmount() {
  return Saturated(int64_t{GameData::PEXO_chest_hint_amounts->hintAmounts[RewardOrder()]} + *adjustment);
}

void ChestEconomy::AdjustToSegment() {
  *owedForChest = std::max(CurrentAmount(), 0);
  // A stored value outside the enum gives no adjustment, instead of an index past the end of the
  // table.
  const EconomySegment segment = UserData::EconomySegment();
  *adjustment = IsEnumMember(segment) ? (*GameData::PEXO_economy_segment)[static_cast<size_t>(segment)] : 0;
}

// Runs only where a chest opens and the regular level has reached the sum of the intervals. The
// expected income is every listed amount once, plus the last amount for each full 12 levels
// beyond. With amounts totalling 20, the last being 4, and 30 levels beyond, that is 20 + 4 * 2 =
// 28.
void ChestEconomy::UpdateSegment() {
  const int level = UserData::RegularLevel();
  const int64_t pastSchedule = level - Sum(GameData::PEXO_chest_interval->chestIntervals);
  if (pastSchedule < 0 || !WillOpenAt(level)) return;

  const std::vector<int>& amounts = GameData::PEXO_chest_hint_amounts->hintAmounts;
  const int balance = UserData::GetHintAmount();
  const EconomySegment segment =
      SegmentOf(balance, int64_t{*GameData::PEXO_start_pack_hint_amount} + *GameData::PEXO_welcome_gift_hint_amount,
                Sum(amounts) + amounts.back() * (pastSchedule / kLevelsPerLateChest));
  UserData::EconomySegment.Set(segment);
  Logger::Log(fmt::format("EconomySegment: {} RegularLevel: {} CurrentHint: {}", segment, level, balance),
              LogTopic::GAMEECONOMY);
}

}  // namespace Glimmet::Pexo
