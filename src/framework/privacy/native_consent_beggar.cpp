/*
 * Asks players who denied tracking to enable it in the system settings, and records whether they
 * did. Init registers ShowEnableTrackingPopup for dismissed interstitials and rewarded
 * interstitials, and each dismissal checks the limits in the shared config. Going to the settings
 * adds a pause listener, TrackAuthorizationStatus, which looks at the status on return; once
 * tracking is authorised, it logs the event and removes the dismissal listeners. Stored keys carry
 * the last popup level and the shown and sent marks over to later runs.
 */
#include "framework/privacy/native_consent_beggar.h"

#include "engine/base/strings/text_util.h"
#include "engine/store/store.h"
#include "framework/core/localization/internal_localization.h"
#include "framework/core/locator/reflection_helper.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/monetization/ad_callbacks.h"
#include "framework/privacy/native_consent_manager.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

using GameData::Analytics;
using Monetization::AdCallbacks;
using Privacy::AuthorizationStatus;
using Privacy::Internal::NativeConsentManager;

Slot<NativeConsentBeggar::PopupSettings> config;

Internal::BaseNativeConsentBeggar& Instance() {
  return Core::Internal::ReflectionHelper::SharedInstance<Internal::BaseNativeConsentBeggar>();
}

bool IsAuthorized() {
  return NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Authorized;
}

void ReadConfig() {
  *config = GameData::RemoteConfigManager::GetJsonClass(NativeConsentBeggar::POPUP_PARAM_KEY,
                                                        NativeConsentBeggar::PopupSettings{});
}

void RemoveCallbacks() {
  AdCallbacks::RemovePersistentInterstitialAdDismissedListener(Bind<&NativeConsentBeggar::ShowEnableTrackingPopup>());
  AdCallbacks::RemovePersistentRewardedInterAdDismissedListener(Bind<&NativeConsentBeggar::ShowEnableTrackingPopup>());
}

void SetParamsAndCallbacks() {
  ReadConfig();
  // A negative start_level switches the popup off here: no dismissal listener stays registered.
  if (config->start_level < 0) return RemoveCallbacks();
  AdCallbacks::AddPersistentInterstitialAdDismissedListener(Bind<&NativeConsentBeggar::ShowEnableTrackingPopup>());
  AdCallbacks::AddPersistentRewardedInterAdDismissedListener(Bind<&NativeConsentBeggar::ShowEnableTrackingPopup>());
}

void LogPopupEvent(TrackingPopupStatus status) {
  Analytics::LogEvent("tracking_enable_popup", {{"status", status}});
}

void OnGoToSettings() {
  LogPopupEvent(TrackingPopupStatus::GoToSettings);
  // Marks the pause with the reason that TrackAuthorizationStatus tests on return.
  Core::AppPauseTracker::NotifyPause(Core::PauseReason::SettingsOpened);
  Core::BaseMonoManager::AddPauseListener(Bind<&NativeConsentBeggar::TrackAuthorizationStatus>());
}

void OnAskLater() {
  LogPopupEvent(TrackingPopupStatus::AskLater);
}

void ReportAccepted() {
  Analytics::LogEvent("tracking_popup_accepted");
  Store::SetInt(NativeConsentBeggar::EVENT_SENT_KEY, 1);
}

}  // namespace

void NativeConsentBeggar::Init() {
  if (IsAuthorized()) {
    // An acceptance is reported here only if the popup was shown before and the event has not been
    // sent, for example when the player enabled tracking while the game was not running.
    if (Store::GetInt(POPUP_SHOWN_KEY) != 1 || Store::GetInt(EVENT_SENT_KEY) == 1) return;
    ReportAccepted();
  }
  SetParamsAndCallbacks();
  GameData::RemoteConfigManager::AddFetchListener(Listener<>(Bind<&ReadConfig>()));
}

const NativeConsentBeggar::PopupSettings& NativeConsentBeggar::Config() {
  return *config;
}

bool NativeConsentBeggar::CanShowPopup() {
  const int progress = Core::UserData::GetProgress();
  // With start_level 5, interval 3, stop_level 20 and a last popup at level 6, progress 8 is too
  // soon (8 - 6 = 2), 9 passes and 20 does not, as stop_level is exclusive. The status and the
  // impression count must pass too.
  return NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Denied &&
         progress >= config->start_level &&
         Analytics::GetImpressionCount(Monetization::AdType::Inter) >= config->start_inter_count &&
         progress - Store::GetInt(LAST_POPUP_LEVEL_KEY) >= config->interval && progress < config->stop_level;
}

void NativeConsentBeggar::ShowEnableTrackingPopup() {
  if (!CanShowPopup()) return;
  // Stored on showing, not on an answer, so with a positive interval the next dismissal at the
  // same level shows nothing.
  Store::SetInt(LAST_POPUP_LEVEL_KEY, Core::UserData::GetProgress());
  Store::SetInt(POPUP_SHOWN_KEY, 1);
  LogPopupEvent(TrackingPopupStatus::Shown);
  Instance().ShowEnableTrackingPopup(ToUpper(Internal::InternalLocalization::GetText("EnableTrackingTitle")),
                                     Internal::InternalLocalization::GetText("EnableTrackingText"), &OnGoToSettings,
                                     &OnAskLater);
}

void NativeConsentBeggar::TrackAuthorizationStatus(bool isPaused) {
  // Only the return to the game matters, not the pause itself.
  if (isPaused) return;
  const Core::PauseReason reasons = Core::AppPauseTracker::PauseReason();
  // The reasons are tested as bit flags; a return without the settings flag leaves the listener in
  // place for a later one.
  if ((static_cast<int>(reasons) & static_cast<int>(Core::PauseReason::SettingsOpened)) == 0) return;
  Core::BaseMonoManager::RemovePauseListener(Bind<&NativeConsentBeggar::TrackAuthorizationStatus>());
  Core::AppPauseTracker::NotifyResume(Core::PauseReason::SettingsOpened);
  // Without authorisation the dismissal listeners stay, so the popup can come back after the
  // interval.
  if (!IsAuthorized()) return;
  // Stored here too, so that the next start does not report the same acceptance again.
  ReportAccepted();
  RemoveCallbacks();
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
