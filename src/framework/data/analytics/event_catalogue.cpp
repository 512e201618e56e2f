// The recurring events of `Analytics`, built in one place so that every sender uses the same names.

#include <algorithm>

#include "engine/base/strings/text_util.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/analytics/base_analytics_manager.h"
#include "framework/data/attribution/apps_flyer.h"
#include "framework/data/social/facebook_sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

using Monetization::AdType;

EventParams Joined(EventParams fixed, const EventParams& extra) {
  fixed.insert(fixed.end(), extra.begin(), extra.end());
  return fixed;
}

EventParams LevelEndParams(int levelId, bool success, float duration, const EventParams& extra) {
  return Joined({{"id", levelId}, {"status", success ? 1 : -1}, {Analytics::kLevelDurationParamKey, duration}}, extra);
}

std::string AdEventName(AdType adType, std::string_view suffix) {
  return fmt::format("{}_{}", adType, suffix);
}

bool IsMilestone(const std::vector<int>& milestones, int count) {
  return std::ranges::find(milestones, count) != milestones.end();
}

int CountImpression(AdType adType) {
  const int count = Internal::BaseAnalyticsManager::IncreaseImpressionCount(adType);
  Analytics::SetUserProperty(EnumName(adType) + "Seen", count);
  return count;
}

void LogImpressionMilestones(AdType adType, int count, const std::vector<int>& analyticsCounts,
                             const std::vector<int>& socialCounts, const std::vector<int>& attributionCounts) {
  const std::string name = fmt::format("{}_Reached_{}", adType, count);
  if (IsMilestone(analyticsCounts, count)) Analytics::LogEvent(name);
  if (IsMilestone(socialCounts, count)) FacebookSDK::LogEvent(ToLower(name));
  if (IsMilestone(attributionCounts, count)) AppsFlyer::LogEvent(ToLower(name));
}

}  // namespace

void Analytics::LogLevelStartEvent(const std::string& mode, int levelId, const EventParams& extraParams) {
  LogEvent("level_start", Joined({{"mode", mode}, {"id", levelId}}, extraParams));
}

void Analytics::LogLevelEndEvent(const std::string& mode, int levelId, bool success, float duration,
                                 const EventParams& extraParams) {
  LogEvent("level_advanced", Joined({{"mode", mode}}, LevelEndParams(levelId, success, duration, extraParams)));
}

void Analytics::LogLevelEndEvent(int levelId, bool success, float duration, const EventParams& extraParams) {
  LogEvent("level_advanced", LevelEndParams(levelId, success, duration, extraParams));
}

void Analytics::LogLastLevelPlayedEvent(const EventParams& extraParams) {
  LogEvent("last_level_played", Joined({{"level", Core::UserData::GetProgress()}}, extraParams));
  AppsFlyer::LogEvent("Last_Level_Played");
}

void Analytics::LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int value,
                                           const std::string& reason, const EventParams& extraParams) {
  LogEvent("game_currency_change",
           Joined({{"screen", screen}, {"cur", currency}, {"value", value}, {"reason", reason}}, extraParams));
}

void Analytics::LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int diffValue,
                                           int finalValue, const std::string& reason, const EventParams& extraParams) {
  const EventParams fixed{
      {"screen", screen}, {"cur", currency}, {"value", diffValue}, {"final", finalValue}, {"reason", reason}};
  LogEvent("game_currency_change", Joined(fixed, extraParams));
}

void Analytics::LogIAPAttemptEvent(const std::string& productId, IAP::IAPAttemptResult result) {
  LogEvent("IAP_Attempt", {{"productId", productId},
                           {"status", static_cast<int>(result)},
                           {"store", EnumName(Core::ResourceData::GetStore())}});
}

void Analytics::LogAdRequestEvent(AdType adType, double ceilingRef) {
  LogEvent(AdEventName(adType, "Request"), {{"ceiling", ceilingRef}});
}

void Analytics::LogAdLoadedEvent(AdType adType, const std::string& network, double revenue, double latencyMillis) {
  LogEvent(AdEventName(adType, "Loaded"), {{"network", network}, {"revenue", revenue}, {"latency", latencyMillis}});
}

void Analytics::LogInterAdAttemptEvent(AdType adType, const std::string& screenName,
                                       Monetization::AdAttemptResult result) {
  LogEvent(AdEventName(adType, "Attempt"), {{"screen", screenName}, {"status", static_cast<int>(result)}});
}

void Analytics::LogRewardedAdAttemptEvent(AdType adType, const std::string& screenName,
                                          Monetization::RewardedAttemptResult result) {
  LogEvent(AdEventName(adType, "Attempt"), {{"screen", screenName}, {"status", static_cast<int>(result)}});
}

void Analytics::LogFullscreenAdImpressionEvent(AdType adType, float cpm, const std::string& screen) {
  LogEvent(AdEventName(adType, "Impression"), {{"cpm", cpm}, {"screen", screen}});
  const int count = CountImpression(adType);

  const Core::OstrelData& data = Core::OstrelData::Instance();
  if (adType == AdType::Rewarded) {
    LogImpressionMilestones(adType, count, data.FirebaseRewardedEventLevels, data.FacebookRewardedEventLevels,
                            data.AppsflyerRewardedEventLevels);
  } else if (adType == AdType::Inter) {
    LogImpressionMilestones(adType, count, data.FirebaseInterstitialEventLevels, data.FacebookInterstitialEventLevels,
                            data.AppsflyerInterstitialEventLevels);
  }
}

void Analytics::LogBannerImpressionEvent(float cpm, int64_t latencyMillis) {
  LogEvent("Banner_Impression", {{"cpm", cpm}, {"revenue", cpm / 1000}, {"latency", latencyMillis}});
  CountImpression(AdType::Banner);
}

void Analytics::LogBannerClickEvent(const std::string& network, const std::string& placementName,
                                    const std::string& creativeId, double revenue) {
  LogFullscreenAdClickEvent(AdType::Banner, network, placementName, creativeId, revenue);
}

void Analytics::LogFullscreenAdClickEvent(AdType adType, const std::string& network, const std::string& placementName,
                                          const std::string& creativeId, double revenue) {
  LogEvent(AdEventName(adType, "Clicked"),
           {{"network", network}, {"placement", placementName}, {"creative", creativeId}, {"revenue", revenue}});
}

void Analytics::LogUserIdSetEvent(const std::string& id, const std::string& source) {
  LogEvent("user_id_set", {{"id", id}, {"source", source}});
}

void Analytics::LogUserIdAttemptEvent(CloudSaveResult result, const std::string& attemptType) {
  LogEvent("user_id_attempt", {{"result", static_cast<int>(result)}, {"type", attemptType}});
}

void Analytics::LogUserMadeProgressEvent(int progress) {
  const Core::OstrelData& data = Core::OstrelData::Instance();
  const std::string reached = fmt::format("level_reached_{}", progress);
  if (IsMilestone(data.AppsflyerProgressEventLevels, progress)) AppsFlyer::LogEvent(reached);
  if (IsMilestone(data.FirebaseProgressEventLevels, progress)) LogEvent(reached);
  for (const int step : data.FirebaseRecurringProgressEventLevels) {
    if (step > 0 && progress % step == 0) LogEvent(fmt::format("level_recurred_{}", step), {{"level", progress}});
  }
  if (IsMilestone(data.FacebookProgressEventLevels, progress)) FacebookSDK::LogEvent(reached);
  SetUserProperty("currentLevel", progress);
}

}  // namespace Glimmet::Vorn::Ostrel::GameData
