#pragma once

#include <memory>

#include "platform/prebid/prebid_sdk.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// Writes to `sdk/prebid.jsonl` what the SDK is asked. It starts a frame after `Initialize`, and answers each bid a
/// frame later with a response, or with an error for a slot that is not known or when "bid" fails.
/// Can fail "initialize" (it never reports itself started) and "bid".
class PrebidStandIn : public PrebidSdk {
 public:
  /// What a bid answer holds; the mediation SDK reads it as an object it does not look into.
  struct Answer {
    std::string slotId;
    Size size;
    std::string price;
  };

  PrebidStandIn() = default;
  ~PrebidStandIn() override { *alive = false; }

  void Initialize(const std::string& appKey) override;
  bool IsInitialized() const override { return initialized; }
  void SetAdNetworkInfo(int network) override;
  void RequestBannerBid(const std::string& slotId, Size size, Listeners listeners) override;
  void RequestVideoBid(const std::string& slotId, Size size, Listeners listeners) override;

  std::string NetworkKey() const override { return "test_prebid"; }
  std::string BannerNetworkData(const std::string& slotId, const std::any& response) const override;
  std::string VideoNetworkData(const std::string& slotId, const std::any& response, bool isRewarded) const override;

 private:
  void Request(std::string_view kind, const std::string& slotId, Size size, Listeners listeners);

  StandIn standIn{"prebid"};
  bool initialized = false;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Glimmet::Platform
