#pragma once

#include "framework/data/attribution/base_attribution_manager.h"

namespace Glimmet::Vorn::Ostrel::Data {

/// The back-end over the attribution SDK. It also reports the install's id and its conversion data to analytics.
class AppsflyerAttributionManager : public GameData::Internal::BaseAttributionManager {
 public:
  void EarlyInit() override;
  void Init() override;
  std::string GetInstallID() override;
  void SetConversionData(const Platform::SdkMap& conversion) override;
  void LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                        const std::string& currency) override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const GameData::EventParams& parameters) override;
  void LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                    const std::string& currency, const Extras& extraParams) override;
};

}  // namespace Glimmet::Vorn::Ostrel::Data
