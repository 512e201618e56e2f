#pragma once

#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The base of a mediation's real interstitial controller, which its manager keeps for the whole run.
class BaseInterstitialController : public IInterstitialController {
 public:
  /// Once, when it has been made.
  virtual void Initialize() = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
