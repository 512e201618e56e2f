#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "framework/data/analytics/event_param.h"
#include "framework/data/attribution/conversion_data.h"
#include "framework/monetization/ad_types.h"
#include "platform/attribution/attribution_sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData::Internal {

/// What the back-ends of `AppsFlyer` share: the install's stored conversion data, and those who wait for it.
class BaseAttributionManager {
 public:
  static constexpr std::string_view kServiceType = "Vorn.Ostrel.Data.AppsflyerAttributionManager";

  using Extras = Platform::AttributionSdk::Extras;

  virtual ~BaseAttributionManager() = default;

  virtual void EarlyInit() = 0;
  virtual void Init() = 0;
  virtual std::string GetInstallID() = 0;
  virtual void SetConversionData(const Platform::SdkMap& conversion) = 0;
  virtual void LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                                const std::string& currency) = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const EventParams& parameters) = 0;
  virtual void LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                            const std::string& currency, const Extras& extraParams) = 0;

  ConversionData GetConversionData();
  void AddConversionDataListener(Listener<const ConversionData&> listener);
  void RemoveConversionListener(const Listener<const ConversionData&>& listener);

 protected:
  /// False, with nothing changed, when this very record is stored already.
  bool StoreConversionData(const ConversionData& data);
  /// Tells those who wait, and forgets them.
  void NotifyConversionListeners();
  void ForgetCachedConversionData() { cached.reset(); }

 private:
  Event<const ConversionData&> onConversionDataReceived;
  std::optional<ConversionData> cached;
};

}  // namespace Glimmet::Vorn::Ostrel::GameData::Internal
