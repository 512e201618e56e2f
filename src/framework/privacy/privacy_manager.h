#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace Glimmet::Vorn::Ostrel::Privacy {

/// Decides once a run which consent screens the player sees, and then releases the framework's post-consent phase.
///
/// The game asks once its loading screen may go on; if it does not, the first scene's unloading does. The first
/// request waits for the consent managers' holds, at most `_TimeToWait` seconds after `Init`, and then asks the
/// consent platform, and the own popup only when the platform is not needed. While one request runs, others are
/// dropped. A revisit, from a privacy button, reopens what the player answered before.
class PrivacyManager {
 public:
  static constexpr std::string_view IDFA_KEY = "OSK.LastIDFA";

  static void Init();

  static void AskConsent(bool isRevisiting) { AskConsentAsync(isRevisiting); }
  static RoutineHandle AskConsentAsync(bool isRevisiting);

  /// Whether the loading screen must wait for a privacy decision.
  static bool LoaderHoldRequired();

  static void OpenPrivacyPolicyURL();
  /// The last advertising id that the platform reported; empty when there is none.
  static std::string GetIDFA();
  static void SetIDFA(const std::string& value);
};

}  // namespace Glimmet::Vorn::Ostrel::Privacy
