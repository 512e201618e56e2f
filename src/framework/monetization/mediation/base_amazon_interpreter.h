#pragma once

#include <any>
#include <functional>
#include <string>

#include "framework/monetization/ad_types.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// Every call that the mediation adapter makes to the ad pre-bidding SDK.
class BaseAmazonInterpreter {
 public:
  /// Hears (ad unit, parameter name, value): "amazon_ad_response" with the SDK's bid, or "amazon_ad_error" with its
  /// error.
  using ParameterCallback = std::function<void(const std::string&, const std::string&, const std::any&)>;
  /// Hears (network key, network data, success) for a mediation that takes the bid as network data.
  using NetworkDataCallback = std::function<void(const std::string&, const std::string&, bool)>;

  virtual ~BaseAmazonInterpreter() = default;

  virtual void Initialize(const std::string& key) = 0;
  virtual void SetAdNetworkInfo(Mediations mediation) = 0;
  virtual bool IsInitialized() = 0;
  /// For 728 x 90 when `isLeader`, else 320 x 50.
  virtual void RequestBanner(const std::string& adUnit, const std::string& uuid, ParameterCallback callback,
                             bool isLeader) = 0;
  virtual void RequestBanner(const std::string& uuid, NetworkDataCallback callback, bool isLeader) = 0;
  /// For the size of the screen at the time of the call.
  virtual void RequestVideoAd(const std::string& adUnit, const std::string& uuid, ParameterCallback callback) = 0;
  virtual void RequestVideoAd(const std::string& uuid, NetworkDataCallback callback, bool isRewarded) = 0;
};

/// Where no pre-bidding SDK is: started from the first, and its requests are never answered.
class AmazonInterpreterPlaceholder final : public BaseAmazonInterpreter {
 public:
  void Initialize(const std::string& /*key*/) override {}
  void SetAdNetworkInfo(Mediations /*mediation*/) override {}
  bool IsInitialized() override { return true; }
  void RequestBanner(const std::string& /*adUnit*/, const std::string& /*uuid*/, ParameterCallback /*callback*/,
                     bool /*isLeader*/) override {}
  void RequestBanner(const std::string& /*uuid*/, NetworkDataCallback /*callback*/, bool /*isLeader*/) override {}
  void RequestVideoAd(const std::string& /*adUnit*/, const std::string& /*uuid*/,
                      ParameterCallback /*callback*/) override {}
  void RequestVideoAd(const std::string& /*uuid*/, NetworkDataCallback /*callback*/, bool /*isRewarded*/) override {}
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
