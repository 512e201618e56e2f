#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// Settles consent, and then releases the framework's post-consent phase. The game asks while it loads; if it does
/// not, the first scene's unloading does. This build has no consent screen, so a request settles at once.
class PrivacyManager {
 public:
  static void Init();

  /// A revisit, from the settings, opens the privacy policy.
  static void AskConsent(bool isRevisiting) { AskConsentAsync(isRevisiting); }
  static RoutineHandle AskConsentAsync(bool isRevisiting);

  /// Whether the loading screen must wait for a privacy decision.
  static bool LoaderHoldRequired();

  static void OpenPrivacyPolicyURL();
  /// The last advertising id that the platform reported; empty when there is none.
  static std::string GetIDFA();
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
