#pragma once

#include "engine/base/event.h"

namespace Glimmet::Platform {

/// What the ad-mediation SDK tells anyone who listens about its full-screen ads, on the main thread.
struct FullscreenAdEvents {
  static inline StaticEvent<> OnInterstitialDisplayed;
  static inline StaticEvent<> OnInterstitialHidden;
  static inline StaticEvent<> OnRewardedDisplayed;
  static inline StaticEvent<> OnRewardedHidden;
};

}  // namespace Glimmet::Platform
