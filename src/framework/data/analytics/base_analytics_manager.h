#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "framework/data/analytics/event_param.h"
#include "framework/data/analytics/user_properties.h"
#include "framework/monetization/ad_types.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// What the back-ends of `Analytics` share: the calls that wait for the service, the user properties, the listeners for
/// sent events and the impression counters.
class BaseAnalyticsManager {
 public:
  static constexpr std::string_view kServiceType = "Vorn.Ostrel.Data.FirebaseAnalyticsManager";

  struct Purchase {
    std::string transactionId;
    std::string name;
    float localRevenue = 0;
    std::string localCurrency;
    float usdRevenue = 0;
    int purchaseCount = 0;
  };

  struct AdImpression {
    std::string platform;
    std::string source;
    std::string adUnitName;
    std::string format;
    std::optional<double> value;
    std::string currency;
  };

  virtual ~BaseAnalyticsManager() = default;

  /// Starts the service.
  virtual void InitInternal() = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void LogException(const std::exception& exception) = 0;
  virtual void CrashlyticsLog(const std::string& message) = 0;
  virtual void LogEvent(const std::string& eventName, const std::optional<EventParams>& parameters) = 0;
  virtual std::string GetServiceLog() const = 0;
  virtual std::string GetAppId() const = 0;
  virtual void LogIAPEvent(const Purchase& purchase) = 0;
  virtual void LogAdImpressionEvent(const AdImpression& impression) = 0;

  /// Reads the settings, now and after the first fetch, and sets the values of the last run again.
  void InitUserProperties();
  /// Makes the calls that have waited, kind after kind.
  void SubmitQueuedObjects();

  void AddEventSentListener(const std::string& eventName, Listener<const EventParams&> listener);
  void RemoveEventSentListener(const std::string& eventName, const Listener<const EventParams&>& listener);

  static int GetImpressionCount(Monetization::AdType adType);
  /// Returns the new count.
  static int IncreaseImpressionCount(Monetization::AdType adType);

 protected:
  using TextPairs = std::vector<std::pair<std::string, std::string>>;

  /// What arrived before the service was ready.
  struct Queues {
    TextPairs userProperties;
    std::string userId;
    std::vector<std::pair<std::string, std::optional<EventParams>>> events;
    TextPairs customKeys;
    std::vector<std::string> crashLines;
    std::vector<std::string> exceptionMessages;
  };

  void NotifySent(const std::string& eventName, const EventParams& parameters) const;

  Queues queued;
  UserProperties userProperties;

 private:
  std::map<std::string, Event<const EventParams&>> sentListeners;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
