#pragma once

#include <optional>
#include <string>

#include "engine/base/listener.h"
#include "framework/data/analytics/event_param.h"
#include "framework/data/attribution/conversion_data.h"
#include "framework/monetization/ad_types.h"
#include "platform/attribution/attribution_sdk.h"

namespace Glimmet::Vorn::Ostrel::GameData {

/// The door to the attribution service, which tells where an install came from and receives its key events and
/// revenue. Events are sampled (`EventRate`), and debug builds log them in place of sending them. Main thread only.
class AppsFlyer {
 public:
  /// Sets the SDK up.
  static void EarlyInit();
  /// Starts it, once consent is settled.
  static void Init();

  static std::string GetInstallID();
  /// An empty record until the service has answered in this or an earlier run.
  static GameData::ConversionData ConversionData();
  /// Hears the conversion data once; at once, when it is known already.
  static void AddConversionListener(Listener<const GameData::ConversionData&> listener);
  static void RemoveConversionListener(const Listener<const GameData::ConversionData&>& listener);
  /// For the receiver of the SDK's callbacks.
  static void SetConversionData(const Platform::SdkMap& conversion);

  static void LogEvent(const std::string& eventName);
  /// An event that repeats a parameter name is logged as an error, and not sent.
  static void LogEvent(const std::string& eventName, const EventParams& parameters);
  static void LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                               const std::string& currency);
  /// Never sampled, and sent by debug builds too.
  static void LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                           const std::string& currency, const Platform::AttributionSdk::Extras& extraParams);
};

}  // namespace Glimmet::Vorn::Ostrel::GameData
