#pragma once

#include "framework/monetization/mediation/base_amazon_interpreter.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// Hands each call to the pre-bidding SDK, and its answers to the callbacks unchanged.
class AmazonInterpreterAndroid final : public BaseAmazonInterpreter {
 public:
  void Initialize(const std::string& key) override;
  /// The SDK's network value: 3 for LevelPlay, 4 for the other.
  void SetAdNetworkInfo(Mediations mediation) override;
  bool IsInitialized() override;
  void RequestBanner(const std::string& adUnit, const std::string& uuid, ParameterCallback callback,
                     bool isLeader) override;
  void RequestBanner(const std::string& uuid, NetworkDataCallback callback, bool isLeader) override;
  void RequestVideoAd(const std::string& adUnit, const std::string& uuid, ParameterCallback callback) override;
  void RequestVideoAd(const std::string& uuid, NetworkDataCallback callback, bool isRewarded) override;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
