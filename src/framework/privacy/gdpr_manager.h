#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "framework/device/location/geo_location.h"
#include "framework/privacy/consent_status.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

namespace Internal {
class BaseGdprManager;
}

/// The framework's own GDPR and CCPA consent: a popup for players in the countries with such rules and in California,
/// shown when the consent platform is not needed. The answer is stored as a `ConsentStatus` and as a US privacy
/// string. A player who refused is asked again at the next run's first request.
class GdprManager {
 public:
  static constexpr std::string_view GDPR_STATUS_KEY = "OPV.GDPRStatus";
  static constexpr std::string_view CCPA_STRING_KEY = "IABUSPrivacy_String";

  static Internal::BaseGdprManager& Instance();

  /// Starts the look-up of the player's country.
  static void Init();

  static ConsentStatus GetStatus();
  static void SetStatus(ConsentStatus status);
  static void SetCCPAString(const std::string& value);
  static bool ConsentShouldBeRequested();
  /// Also the popup's buttons.
  static void ApplyConsent();
  static void RevokeConsent();
  /// Whether the player answered the popup once.
  static bool HasBeenShownBefore();
  static void OpenPopup();
  /// Ends once the player has answered, or the popup is gone. Unforced, only where the popup applies and the
  /// player has not consented.
  static RoutineHandle AskConsentAsync(bool forced);
  static bool LoaderHoldRequired();

  /// The open popup; empty when none is.
  static Ref<Node>& PrivacyPanel();
  /// What the country look-up delivered; no country before it has.
  static const Tools::LocationData& LocationData();
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
