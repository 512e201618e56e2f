#pragma once

#include "framework/core/log/log.h"
#include "framework/data/analytics/base_analytics_manager.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The back-end of a build without the analytics SDK: it logs each call, and neither keeps nor sends anything.
class AnalyticsManagerPlaceholder : public Internal::BaseAnalyticsManager {
 public:
  void InitInternal() override {}
  void SetUserProperty(const std::string& name, const std::string&) override { Refuse("User property " + name, "set"); }
  void SetUserId(const std::string&) override { Refuse("User ID", "set"); }
  void SetCustomKey(const std::string& key, const std::string&) override { Refuse("Custom key " + key, "set"); }
  void LogException(const std::exception&) override { Refuse("Crash", "logged"); }
  void CrashlyticsLog(const std::string&) override { Refuse("Message", "logged"); }
  void LogEvent(const std::string& eventName, const std::optional<EventParams>&) override {
    Refuse("Event " + eventName, "logged");
  }
  std::string GetServiceLog() const override { return "AnalyticsPlaceholder"; }
  std::string GetAppId() const override { return ""; }
  void LogIAPEvent(const Purchase&) override { Refuse("IAP Event", "logged"); }
  void LogAdImpressionEvent(const AdImpression&) override { Refuse("Ad Impression Event", "logged"); }

 private:
  static void Refuse(std::string_view what, std::string_view verb) {
    Core::Log::Info(Tag::DATA, fmt::format("{} cannot be {}. Reason: AnalyticsPlaceholder", what, verb));
  }
};

}  // namespace Glimmet::Vorn::Ostrel::GameData
