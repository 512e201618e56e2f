#pragma once

#include <string>

#include "engine/base/listener.h"
#include "engine/base/types/enum_table.h"
#include "framework/core/json/json_markers.h"

namespace Glimmet::Vorn::Ostrel::Tools {

/// Reminds a player who refused tracking, after an interstitial, that it can still be allowed in the system's
/// settings, as often as the remote rule lets it; and reports when it finds tracking allowed after a reminder.
class NativeConsentBeggar {
 public:
  static constexpr std::string_view POPUP_PARAM_KEY = "OSK_tracking_enable_popup";
  static constexpr std::string_view POPUP_SHOWN_KEY = "OSK.TrackingPopup.Shown";
  static constexpr std::string_view EVENT_SENT_KEY = "OSK.TrackingPopup.EventSent";
  static constexpr std::string_view LAST_POPUP_LEVEL_KEY = "OSK.TrackingPopup.LastLevel";

  /// The remote rule. A negative `start_level` switches the reminder off.
  struct PopupSettings {
    int start_level = -1;
    int start_inter_count = -1;
    int interval = -1;
    int stop_level = -1;

    GLIMMET_FIELDS(PopupSettings, GLIMMET_FIELD(start_level), GLIMMET_FIELD(start_inter_count), GLIMMET_FIELD(interval),
                   GLIMMET_FIELD(stop_level));
  };

  /// The post-consent step.
  static void Init();

  static const PopupSettings& Config();
  static bool CanShowPopup();
  /// The listener of the ad-dismissed events.
  static void ShowEnableTrackingPopup();
  /// The pause listener while the player is in the settings.
  static void TrackAuthorizationStatus(bool isPaused);
};

/// The values of the event parameter "status".
GLIMMET_ENUM(TrackingPopupStatus, AskLater = -1, Shown = 0, GoToSettings = 1, ATTEnabled = 2);

namespace Internal {

/// The platform's side of the reminder: a native popup with a positive and a negative button.
class BaseNativeConsentBeggar {
 public:
  virtual ~BaseNativeConsentBeggar() = default;
  virtual void ShowEnableTrackingPopup(const std::string& title, const std::string& message, Callback positiveCallback,
                                       Callback negativeCallback) = 0;
};

class NativeConsentBeggarPlaceholder final : public BaseNativeConsentBeggar {
 public:
  void ShowEnableTrackingPopup(const std::string&, const std::string&, Callback, Callback) override {}
};

}  // namespace Internal

}  // namespace Glimmet::Vorn::Ostrel::Tools
