#pragma once

#include "framework/data/analytics/base_analytics_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// The back-end over the analytics and crash-reporting SDK. It queues every call until `FirebaseSDK` is initialised,
/// samples events and adds their user properties. A debug build sends everything but events.
class FirebaseAnalyticsManager : public GameData::Internal::BaseAnalyticsManager {
 public:
  void InitInternal() override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& userId) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void LogException(const std::exception& exception) override;
  void CrashlyticsLog(const std::string& message) override;
  void LogEvent(const std::string& eventName, const std::optional<GameData::EventParams>& parameters) override;
  std::string GetServiceLog() const override;
  std::string GetAppId() const override;
  void LogIAPEvent(const Purchase& purchase) override;
  void LogAdImpressionEvent(const AdImpression& impression) override;

 private:
  /// Nothing for an event that has no parameters and carries no property.
  std::optional<GameData::EventParams> WithUserProperties(const std::string& eventName,
                                                          std::optional<GameData::EventParams> parameters);
};

}  // namespace Glimmet::Vorn::Ostrel::Data
