#pragma once

#include "platform/attribution/attribution_sdk.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// Writes to `sdk/attribution.jsonl` what the service would receive. After each start it reports an organic install,
/// or the JSON object in the option "conversion"; a launch link is reported as well. Can fail "conversion" and
/// "app_open".
class AttributionStandIn : public AttributionSdk {
 public:
  void SetHost(std::string_view prefix, std::string_view name) override;
  void SetDebug(bool isDebug) override;
  void Initialize(std::string_view developerKey, std::string_view storeId, Receiver newReceiver) override;
  void EnableTcfDataCollection() override;
  void SetOutOfStore(std::string_view storeName) override;
  void WaitForTrackingAuthorization(int timeoutSeconds) override;
  std::string InstallId() override;
  void Start() override;

  void SendEvent(std::string_view name, const EventValues& values) override;
  void LogAdRevenue(const AdRevenue& revenue, const Extras& extras) override;

  void WriteLog(std::string_view source, std::string_view text) override;
  std::optional<SdkMap> ParseCallback(std::string_view text) const override;

 private:
  void ReportConversion();
  void ReportLaunchLink() const;

  StandIn standIn{"attribution"};
  Receiver receiver;
};

}  // namespace Glimmet::Platform
