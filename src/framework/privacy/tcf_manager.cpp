#include "framework/privacy/tcf_manager.h"

#include "engine/base/strings/text_util.h"
#include "engine/base/system/system_info.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/config/ostrel_data.h"
#include "framework/core/config/resource_data.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/startup/initializer.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/device/location/geo_location.h"
#include "framework/device/location/precise_locale.h"
#include "framework/privacy/base_cmp.h"
#include "framework/privacy/didomi_cmp.h"
#include "framework/privacy/gdpr_manager.h"
#include "framework/privacy/native_consent_manager.h"

namespace Glimmet::Vorn::Ostrel::Privacy {
namespace {

using Core::Log;
using Core::Internal::Initializer;
using GameData::Analytics;
using GameData::EventParams;

constexpr std::string_view kConsentManagerKey = "OSK_consent_manager";
constexpr std::string_view kConsentManagerDefault = "didomi";

struct State {
  TCFStatus status = TCFStatus::None;
  std::unique_ptr<BaseCMP> cmp;
};

Slot<State> state;

/// With the status, the count and the adapter's name; a show adds how long it took and why.
void LogStatusEvent(EventParams extra = {}) {
  EventParams parameters{{"status", state->status},
                         {"value", TCFManager::GetShowCount()},
                         {"type", state->cmp ? state->cmp->Name() : std::string()}};
  parameters.insert(parameters.end(), extra.begin(), extra.end());
  Analytics::LogEvent("tcf_status", parameters);
}

void Show(float loadTime) {
  Log::Info(Tag::PRIVACY, "TCF will be shown");
  state->cmp->Show();
  GdprManager::SetStatus(ConsentStatus::TCFHandled);
  LogStatusEvent({{"dur", loadTime}, {"reason", std::string("auto")}});
}

void ForcedShow(float loadTime) {
  Log::Info(Tag::PRIVACY, "TCF will be shown");
  state->cmp->ForceShow();
  LogStatusEvent({{"dur", loadTime}, {"reason", std::string("forced")}});
}

void LogNotLoaded() {
  Log::Info(Tag::PRIVACY, fmt::format("TCF not loaded: {}", state->status));
}

bool IsShowing() {
  return state->status == TCFStatus::Showing;
}

Routine RunAutomatic() {
  if (state->status == TCFStatus::None) state->status = TCFStatus::Loading;
  // Once the loading screen stops waiting, the load timer no longer runs out: this bound stands in for it.
  float waited = 0;
  while (state->status == TCFStatus::Loading) {
    if (Core::AppPauseTracker::PauseReason() != Core::PauseReason::None) {
      co_await NextFrame();
      continue;
    }
    if (Initializer::HasTimeToLoad() && waited <= TCFManager::MAX_AUTOMATIC_WAIT_TIME) {
      co_await NextFrame();
      waited += Time::UnscaledDelta();
      continue;
    }
    Log::Info(Tag::PRIVACY, "TCF timed out");
    state->status = TCFStatus::TimedOut;
    if (state->cmp) LogStatusEvent();
    co_return;
  }
  if (state->status != TCFStatus::Loaded) co_return LogNotLoaded();
  state->status = TCFStatus::Showing;
  Show(Initializer::PassedLoadTime());
  // A platform that reports anew while its notice shows (an error, say) may never close it: the flow goes on then too.
  co_await WaitUntil([] { return !IsShowing(); });
}

Routine RunForced() {
  Node* blocker = nullptr;
  if (state->status == TCFStatus::TimedOut) {
    blocker = &Core::Internal::UIElements::LoadingBlocker();
    blocker->SetActive(true);
    state->status = TCFStatus::Loading;
  }
  const auto hideBlocker = [&blocker] {
    if (blocker) Core::Internal::UIElements::LoadingBlocker().SetActive(false);
  };
  float waitTime = 0;
  while (state->status == TCFStatus::Loading) {
    if (waitTime > TCFManager::MAX_FORCED_WAIT_TIME) co_return hideBlocker();
    waitTime += Time::UnscaledDelta();
    co_await NextFrame();
  }
  hideBlocker();
  if (state->status != TCFStatus::Loaded && state->status != TCFStatus::Completed) co_return LogNotLoaded();
  state->status = TCFStatus::Showing;
  ForcedShow(waitTime);
  co_await WaitUntil([] { return !IsShowing(); });
}

void AddShowCount() {
  Store::SetInt(TCFManager::SHOW_COUNT_KEY, TCFManager::GetShowCount() + 1);
}

void LoadIfAuthorized(AuthorizationStatus status) {
  if (status == AuthorizationStatus::Authorized) TCFManager::LoadCMP();
}

}  // namespace

const std::set<std::string, std::less<>>& TCFManager::TCFCountries() {
  static const std::set<std::string, std::less<>> countries{
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
      "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI", "UK"};
  return countries;
}

TCFStatus TCFManager::Status() {
  return state->status;
}

void TCFManager::Init() {
  const AuthorizationStatus status = Internal::NativeConsentManager::GetAuthorizationStatus();
  if (status == AuthorizationStatus::NotDetermined) {
    Internal::NativeConsentManager::AddAuthorizationStatusChangedListener(Bind<&LoadIfAuthorized>());
  } else if (status == AuthorizationStatus::Authorized) {
    LoadCMP();
  }
}

void TCFManager::LoadCMP() {
  if (!Core::ConnectionListener::Reachable()) {
    Log::Info(Tag::PRIVACY, "No internet connection, CMP will not be loaded");
    state->status = TCFStatus::FailedToLoad;
    return;
  }
  if (IsLoaded()) return Log::Info(Tag::PRIVACY, "CMP already loaded");
  state->status = TCFStatus::None;
  const std::string manager = GameData::RemoteConfigManager::GetStringValue(kConsentManagerKey, kConsentManagerDefault);
  const bool usePlaceholder = SystemInfo::CurrentPlatform() == RuntimePlatform::Editor || !IsUserInTCFCountry() ||
                              Core::ResourceData::GetStore() == Core::Store::Arcade ||
                              Core::OstrelData::Instance().DidomiApiKey.empty() || manager != "didomi";
  if (usePlaceholder) {
    Log::Info(Tag::PRIVACY, "Using placeholder CMP");
    state->cmp = std::make_unique<CMPPlaceholder>();
  } else {
    Log::Info(Tag::PRIVACY, "Using Didomi as CMP");
    state->cmp = std::make_unique<DidomiCMP>();
  }
  state->cmp->onLoadCompleted = Bind<&TCFManager::OnLoadCompleted>();
  state->cmp->onClosed = Bind<&TCFManager::OnClosed>();
  state->cmp->Load();
}

bool TCFManager::IsLoaded() {
  return state->cmp != nullptr;
}

bool TCFManager::IsUserInTCFCountry() {
  const std::string country = Tools::GeoLocation::IsFresh() ? Tools::GeoLocation::GetLocationData().CountryCode
                                                            : Tools::PreciseLocale::GetRegion();
  return TCFCountries().contains(ToUpper(country));
}

RoutineHandle TCFManager::AskConsentAsync(bool forced) {
  if (!IsLoaded()) LoadCMP();
  return Core::Internal::CoroutineManager::Invoke(forced ? RunForced() : RunAutomatic());
}

bool TCFManager::LoaderHoldRequired() {
  return (state->status == TCFStatus::None || state->status == TCFStatus::Loading) && !HasBeenShownBefore();
}

bool TCFManager::HasBeenShownBefore() {
  return GetShowCount() > 0;
}

int TCFManager::GetShowCount() {
  return Store::GetInt(SHOW_COUNT_KEY);
}

void TCFManager::OnLoadCompleted(TCFStatus status) {
  const TCFStatus previous = std::exchange(state->status, status);
  if (status == TCFStatus::FailedToLoad) LogStatusEvent();
  if (previous != TCFStatus::TimedOut) return Log::Info(Tag::PRIVACY, fmt::format("TCF status: {}", status));
  if (status == TCFStatus::FailedToLoad) return Log::Warning(Tag::PRIVACY, "TCF failed to load after timeout");
  Log::Warning(Tag::PRIVACY, fmt::format("TCF loaded after timeout, status: {}", status));
}

void TCFManager::OnClosed() {
  Log::Info(Tag::PRIVACY, "TCF completed");
  state->status = TCFStatus::Completed;
  LogStatusEvent();
  AddShowCount();
}

}  // namespace Glimmet::Vorn::Ostrel::Privacy
