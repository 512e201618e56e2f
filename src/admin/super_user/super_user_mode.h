#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Glimmet::Vorn::Ostrel::Admin {

/// The testers' hidden mode. A tester enters it by a touch sequence derived from the access code in remote
/// configuration ("OSK_admin_key"); it then stays on across restarts until it is left for good. What the rest of the
/// program asks of it goes through the framework's `SuperUser`, whose hooks `Install` fills.
///
/// The access code never appears in the clear: the store keeps its digest under "OSK.Admin", and nothing logs,
/// shows or sends the code or its sequence. Main thread only.
class SuperUserMode {
 public:
  static constexpr std::string_view ADMIN_KEY = "OSK.Admin";
  static constexpr std::string_view ERASED_KEY = "OSK.FullyErasedAdmin";
  static constexpr std::string_view FORCED_ADS_KEY = "Ostrel.Admin.ForcedAds";
  static constexpr std::string_view FORCED_MEDIATION_KEY = "Ostrel.Admin.ForceMediation";
  static constexpr std::string_view REMOTE_CONFIG_KEY = "Ostrel.Admin.RemoteConfig";
  static constexpr std::string_view SCREENSHOT_KEY = "OSK.ScreenShot.Active";
  /// The code in force that means: no touch entry, and a deactivation stays final.
  static constexpr std::string_view LOCKDOWN = "lockdown";
  /// The setting that holds the code which counts as entered while nothing is stored.
  static constexpr std::string_view DEFAULT_CODE_SETTING = "admin.default_code";
  static constexpr int kForcedOn = 9999;

  /// Fills the framework's hooks and registers the tools' templates; before start-up.
  static void Install();

  static void Init();
  /// Whether the stored code matches the one in force; the framework adds debug builds and the editor.
  static bool IsUnlocked();
  static bool IsActive();
  static void Activate();
  static void Deactivate();
  static void CloseAdminPanel();

  static bool HasForcedAdsStatus();
  static bool GetForcedAds();
  static void ForceAds(bool force);
  static void RevokeForcedAdsStatus();

  static bool HasForcedMediation() { return !GetForcedMediation().empty(); }
  static std::string GetForcedMediation();
  static void SetForcedMediation(std::string_view value);

  static std::string GetModifiedRemoteConfigString();
  static void SetModifiedRemoteConfigString(std::string_view value);

 private:
  static void ConfigureAdminComponents();
  static void CheckCodeAfterFetch();
  /// On a device where the mode was off at the start: the first fetch of the run brings the code that touches enter.
  static void TakeFetchedCode();
  static void ListenForTaps();
};

}  // namespace Glimmet::Vorn::Ostrel::Admin
