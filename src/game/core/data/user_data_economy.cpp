// The hint balance, and what the player's place in the level sequence earns.

#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/core/economy/chest_economy.h"
#include "game/services/analytics/analytics_controller.h"

namespace Glimmet::Pexo {
namespace {

constexpr char kCurrency[] = "hint";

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
  } else if (ChestEconomy::WillOpenAt(RegularLevel())) {
    IsThereOwe.Add(std::max(ChestEconomy::CurrentAmount(), 0));
  }
}

}  // namespace Glimmet::Pexo
