#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/state/game_status.h"
#include "game/services/analytics/currency_change.h"
#include "game/services/analytics/event_name.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {

/// Builds the game's analytics events, and keeps the finds and misses that the level events report in the player data.
/// The names, order and kinds of the parameters are what the analytics service relies on.
class AnalyticsController {
 public:
  /// `LevelStart` or `LevelEnd`; `result` is whether the level was won.
  static void LogEvent_Level(EventName eventName, bool result);
  static void LogEvent_CurrencyChange(const std::string& currency, int diffValue, int finalValue,
                                      GameCurrencyChangeReason reason, GameCurrencyChangeType type);
  static void LogEvent_NotificationReturn(int id, int order);
  static void LogEvent_NotificationSeen(const std::vector<int>& orders, const std::vector<int>& ids);
  /// Only at a few milestone levels.
  static void LogEvent_UserInfo();
  static void LogEvent_IAP(IAPProduct product, ProductType productType, float defaultPrice, const std::string& currency,
                           float localPrice, bool restorePurchase);
  /// Once per install, when the regular list has been played through.
  static void LogEvent_LastLevelPlayed();
  static void LogEvent_RateUs();
  /// `time` is the milestone of total session time that was passed.
  static void LogEvent_TimeSpent(float time);
  static void LogEvent_Explorer();
  /// Only in the first session, after a successful fetch.
  static void LogEvent_FirstSessionRCFetch();

  static void AddFoundDifference(GameMode gameMode, int index, bool isHintUsed);
  static void AddMissClick(GameMode gameMode, Vec2 missClickPosition);
  static void ResetFoundDifferenceData(GameMode gameMode);
  static void ResetMissClickData(GameMode gameMode);

  /// The numbers joined by "/".
  static std::string ConvertToString(const std::vector<int>& numbers);
};

}  // namespace Glimmet::Pexo
