/*
 * Fulfils the attribution interface without an SDK. Purchases, events and ad revenue all end in
 * `Refuse`, which writes one log line, and starting up does nothing.
 */
#pragma once

#include "framework/core/log/log.h"
#include "framework/data/attribution/base_attribution_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// The back-end of a build without the attribution SDK: it logs each event and sends nothing.
class AttributionManagerPlaceholder : public GameData::Internal::BaseAttributionManager {
 public:
  void EarlyInit() override {}
  void Init() override {}
  std::string GetInstallID() override { return ""; }
  // Drops only the copy in memory, so the next `GetConversionData` reads the stored record again.
  // Waiting listeners are not told.
  void SetConversionData(const Platform::SdkMap&) override { ForgetCachedConversionData(); }
  void LogPurchaseEvent(const std::string&, const std::string&, float, const std::string&) override {
    Refuse("purchase");
  }
  // For "level_up" the log reads "Cannot log level_up event to attribution SDK. Reason:
  // Placeholder". The overload below ends here too, and its parameters are not logged.
  void LogEvent(const std::string& eventName) override { Refuse(eventName + " event"); }
  void LogEvent(const std::string& eventName, const GameData::EventParams&) override { LogEvent(eventName); }
  void LogAdRevenue(const std::string&, Monetization::Mediations, double, const std::string&, const Extras&) override {
    Refuse("AdRevenue event");
  }

 private:
  static void Refuse(std::string_view what) {
    Core::Log::Info(Tag::DATA, fmt::format("Cannot log {} to attribution SDK. Reason: Placeholder", what));
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Data
