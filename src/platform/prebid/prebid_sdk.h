#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace Glimmet::Platform {

/// The ad pre-bidding SDK. It answers each bid request once, on the main thread on a later frame, with an opaque
/// response or error object that only the mediation SDK reads.
class PrebidSdk {
 public:
  static constexpr std::string_view kEntryType = "PrebidSdk";

  struct Size {
    int width = 0;
    int height = 0;
  };
  /// Exactly one of the two is called.
  struct Listeners {
    std::function<void(const std::any& response)> onSuccess;
    std::function<void(const std::any& error)> onFailure;
  };

  virtual ~PrebidSdk() = default;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual bool IsInitialized() const = 0;
  /// The SDK's own number for the mediation that receives the bids.
  virtual void SetAdNetworkInfo(int network) = 0;
  virtual void RequestBannerBid(const std::string& slotId, Size size, Listeners listeners) = 0;
  virtual void RequestVideoBid(const std::string& slotId, Size size, Listeners listeners) = 0;

  /// For the mediation that turns a response into its own network data.
  virtual std::string NetworkKey() const = 0;
  virtual std::string BannerNetworkData(const std::string& slotId, const std::any& response) const = 0;
  virtual std::string VideoNetworkData(const std::string& slotId, const std::any& response, bool isRewarded) const = 0;
};

}  // namespace Glimmet::Platform
