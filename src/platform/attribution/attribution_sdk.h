#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/listener.h"
#include "engine/base/types/enum_table.h"
#include "platform/sdk_value.h"

namespace Glimmet::Platform {

GLIMMET_ENUM(MediationNetwork, Max, LevelPlay);

/// The mobile attribution SDK: it learns where an install came from, and receives its key events and revenue.
class AttributionSdk {
 public:
  static constexpr std::string_view kEntryType = "AttributionSdk";
  static constexpr std::string_view kStandardHost = "attribution.example";

  /// Called on the main thread, any time after `Start`.
  struct Receiver {
    Listener<const std::string&> onConversionDataSuccess;
    Listener<const std::string&> onConversionDataFail;
    Listener<const std::string&> onAppOpenAttribution;
    Listener<const std::string&> onAppOpenAttributionFailure;
  };

  struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Max;
    std::string currency;
    double amount = 0;
  };

  using EventValues = std::vector<std::pair<std::string, std::optional<std::string>>>;
  using Extras = std::vector<std::pair<std::string, std::string>>;

  virtual ~AttributionSdk() = default;

  virtual void SetHost(std::string_view prefix, std::string_view name) = 0;
  virtual void SetDebug(bool isDebug) = 0;
  virtual void Initialize(std::string_view developerKey, std::string_view storeId, Receiver receiver) = 0;
  virtual void EnableTcfDataCollection() = 0;
  virtual void SetOutOfStore(std::string_view storeName) = 0;
  virtual void WaitForTrackingAuthorization(int timeoutSeconds) = 0;
  virtual std::string InstallId() = 0;
  virtual void Start() = 0;

  virtual void SendEvent(std::string_view name, const EventValues& values) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Extras& extras) = 0;

  // For the receiver.
  virtual void WriteLog(std::string_view source, std::string_view text) = 0;
  /// Nothing for a text that is not callback data.
  virtual std::optional<SdkMap> ParseCallback(std::string_view text) const = 0;
};

}  // namespace Glimmet::Platform
