#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "engine/base/listener.h"
#include "framework/core/user/cloud_save_result.h"
#include "framework/data/analytics/event_param.h"
#include "framework/monetization/ad_types.h"
#include "framework/monetization/iap_attempt_result.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The one door to the analytics and crash-reporting service. Main thread only.
///
///     Analytics::LogEvent("chest_opened", {{"hints", 3}, {"doubled", "no"}});
///
/// It may be called from the first moment of start-up: calls are kept until the service is ready. Events are sampled
/// (`EventRate`), and debug builds log them in place of sending them.
class Analytics {
 public:
  using AdType = Monetization::AdType;

  static constexpr const char* kLevelDurationParamKey = "dur";

  static void Init();

  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const EventParams& parameters);

  /// A name that "OSK_user_property_configs" does not list, or an empty value, clears the property.
  static void SetUserProperty(const std::string& name, const std::string& value);
  static void SetUserProperty(const std::string& name, double value);
  static void SetUserProperty(const std::string& name, std::integral auto value) {
    SetUserProperty(name, std::to_string(value));
  }

  // For the next crash report.
  static void SetCustomKey(const std::string& key, const std::string& value);
  static void CrashlyticsLog(const std::string& message);
  static void LogException(const std::exception& exception);

  /// Hears the parameters of each event of that name that really reached the service. Its failure is not caught.
  static void AddEventSentListener(const std::string& eventName, Listener<const EventParams&> listener);
  static void RemoveEventSentListener(const std::string& eventName, const Listener<const EventParams&>& listener);

  /// Over the life of the install.
  static int GetImpressionCount(AdType adType);
  static std::string GetServiceLog();
  static std::string GetAppId();
  /// For the back-end, once the service is ready.
  static void SubmitQueuedObjects();

  // The recurring events (event_catalogue.cpp). Extra parameters follow the fixed ones.

  static void LogLevelStartEvent(const std::string& mode, int levelId, const EventParams& extraParams = {});
  static void LogLevelEndEvent(const std::string& mode, int levelId, bool success, float duration,
                               const EventParams& extraParams = {});
  static void LogLevelEndEvent(int levelId, bool success, float duration, const EventParams& extraParams = {});
  static void LogLastLevelPlayedEvent(const EventParams& extraParams = {});
  static void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int value,
                                         const std::string& reason, const EventParams& extraParams = {});
  static void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int diffValue,
                                         int finalValue, const std::string& reason,
                                         const EventParams& extraParams = {});

  static void LogIAPAttemptEvent(const std::string& productId, IAP::IAPAttemptResult result);
  static void LogIAPEvent(const std::string& transactionId, const std::string& name, float localRevenue,
                          const std::string& localCurrency, float usdRevenue, int purchaseCount);

  static void LogAdRequestEvent(AdType adType, double ceilingRef);
  static void LogAdLoadedEvent(AdType adType, const std::string& network, double revenue, double latencyMillis);
  static void LogInterAdAttemptEvent(AdType adType, const std::string& screenName,
                                     Monetization::AdAttemptResult result);
  static void LogRewardedAdAttemptEvent(AdType adType, const std::string& screenName,
                                        Monetization::RewardedAttemptResult result);
  /// These two also count the impression.
  static void LogFullscreenAdImpressionEvent(AdType adType, float cpm, const std::string& screen);
  static void LogBannerImpressionEvent(float cpm, int64_t latencyMillis);
  /// The service's own record of ad revenue.
  static void LogAdImpressionEvent(const std::string& platform, const std::string& source,
                                   const std::string& adUnitName, const std::string& format,
                                   std::optional<double> value, const std::string& currency);
  static void LogBannerClickEvent(const std::string& network, const std::string& placementName,
                                  const std::string& creativeId, double revenue);
  static void LogFullscreenAdClickEvent(AdType adType, const std::string& network, const std::string& placementName,
                                        const std::string& creativeId, double revenue);

  static void LogUserIdSetEvent(const std::string& id, const std::string& source);
  static void LogUserIdAttemptEvent(CloudSaveResult result, const std::string& attemptType);

 private:
  static void LogUserMadeProgressEvent(int progress);
};

}  // namespace Glimmet::Vorn::Ostrel::GameData
