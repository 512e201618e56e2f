#pragma once

#include "engine/base/listener.h"
#include "framework/privacy/consent_status.h"

namespace Glimmet::Vorn::Ostrel::Privacy::Internal {

/// The platform's tracking authorisation, and the advertising id that comes with it.
///
/// Where the platform's system asks the player, a pre-prompt of the game's or the framework's may explain the question
/// first. A platform without a prompt counts as authorised: then the load timer starts and the id is asked for during
/// `Init`, and a status listener is called at once instead of being kept.
class NativeConsentManager {
 public:
  using StatusListener = Listener<AuthorizationStatus>;

  static void Init();
  static AuthorizationStatus GetAuthorizationStatus();
  static bool LoaderHoldRequired();

  static void AddAuthorizationStatusChangedListener(StatusListener listener);
  static void RemoveAuthorizationStatusChangedListener(const StatusListener& listener);

  /// Hands the ad-network conversion value to the platform.
  static void UpdateConversionValue(int value);
  /// For a control of the game's: the system's settings of the application, unless tracking is authorised.
  static void OpenSettingsIfDeclined();

  // The platform's answers.
  static void InvokeAuthorizationStatusChanged(AuthorizationStatus status);
  static void HandleAdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                                  const std::string& errorMsg);
  /// Shows one of the pre-prompts, which calls `callback` once the player goes on.
  static void ShowPreATTPopup(Callback callback);
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy::Internal
