#pragma once

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// The platform's tracking authorisation.
class NativeConsentManager {
 public:
  /// Starts the load timer, since no platform of this build shows a tracking prompt.
  static void Init();
  /// Hands the ad-network conversion value to the platform.
  static void UpdateConversionValue(int value);
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal
