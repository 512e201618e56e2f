#pragma once

#include "framework/monetization/ads/ad_interfaces.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {

/// The base of a mediation's real banner controller, which its manager keeps for the whole run.
class BaseBannerController : public IBannerController {
 public:
  /// Once, when it has been made.
  virtual void Initialize() = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
