#pragma once

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// The platform's tracking authorisation.
class NativeConsentManager {
 public:
  /// Starts the load timer, unless the player must first answer the platform's prompt.
  static void Init();
  static bool LoaderHoldRequired();
  /// Hands the ad-network conversion value to the platform.
  static void UpdateConversionValue(int value);
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal
