/*
 * Compares a digest kept in the store with that of the remote access code, and switches the
 * testers' tools on or off accordingly. Init reads the code, then takes one of two paths: an
 * active device configures its tools and checks the code after a fetch, while an inactive one
 * watches for the touch sequence and picks up the fetched code. The sequence ends in Activate,
 * which stores the digest, so later starts find the device unlocked as long as the code stays the
 * same. The code in force, the screen size and the running watcher are shared through mode.
 */
#include "admin/super_user/super_user_mode.h"

#include <vector>

#include "admin/console/debug_console.h"
#include "admin/panel/admin_templates.h"
#include "admin/panel/remote_config_panel.h"
#include "admin/super_user/access_code.h"
#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "engine/base/system/settings.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/routine/routine.h"
#include "engine/store/store.h"
#include "framework/core/config/ui_elements.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/analytics/analytics.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/monetization/ads/ads.h"

namespace Glimmet::Vorn::Ostrel::Admin {
namespace {

using Core::Internal::CoroutineManager;
using Core::Internal::UIElements;
using GameData::RemoteConfigManager;

struct ModeState {
  // IsUnlocked, Activate and ListenForTaps treat nullopt and an empty text alike: no code is in
  // force.
  std::optional<std::string> targetCode;
  Vec2 screenSize{1};
  RoutineHandle watcher;
  /// A caller asked for the mode before any code was in force: the first code fetched opens it.
  bool activateOnCode = false;
};

Slot<ModeState> mode;

std::optional<std::string> RemoteCode() {
  return GameData::RC::OSK_admin_key.GetStringValue();
}

/// The digest that counts as stored while the store holds none: that of the build's default code.
std::string StoredDigest() {
  if (Store::HasKey(SuperUserMode::ADMIN_KEY)) return Store::GetString(SuperUserMode::ADMIN_KEY);
  return CodeDigest(Settings::Text(SuperUserMode::DEFAULT_CODE_SETTING));
}

// Uses the size that Init measured. On a screen of 1080 by 1920, a touch at (108, 192) becomes
// (0.1, 0.1), which lies in the bottom left corner box.
Vec2 Relative(Vec2 pixels) {
  return pixels / mode->screenSize;
}

/// Waits for the presses and releases of the sequence, one after the other. A wrong press starts the sequence over
/// and keeps waiting for presses; a wrong release starts it over too.
Routine WatchSequence(std::vector<TouchStep> steps) {
  size_t next = 0;
  while (next < steps.size()) {
    if (steps[next].press) {
      co_await WaitUntil([] { return Input::GetMouseButtonDown(); });
      next = steps[next].Accepts(Relative(Input::MousePosition())) ? next + 1 : 0;
      // A refused press can still be reported as down in this frame, so without the wait the loop
      // could test the same press over and over. An accepted press needs no wait, since the next
      // step looks for a release.
      if (next == 0) co_await NextFrame();
    } else {
      co_await WaitUntil([] { return Input::GetMouseButtonUp(); });
      next = steps[next].Accepts(Relative(Input::MousePosition())) ? next + 1 : 0;
      co_await NextFrame();
    }
  }
  SuperUserMode::Activate();
}

}  // namespace

void SuperUserMode::Install() {
  RegisterAdminTemplates();
  SuperUser::Install({.init = Init,
                      .initDebugConsole = DebugConsole::Init,
                      .isUnlocked = IsUnlocked,
                      .forcedAds = []() -> std::optional<bool> {
                        if (!HasForcedAdsStatus()) return std::nullopt;
                        return GetForcedAds();
                      },
                      .forcedMediation = GetForcedMediation});
}

void SuperUserMode::Init() {
  mode->targetCode = RemoteCode();
  mode->screenSize = Screen::Size();
  if (IsActive()) {
    RemoteConfigManager::AddFetchListener(Listener<>(CheckCodeAfterFetch));
    ConfigureAdminComponents();
  } else {
    ListenForTaps();
    RemoteConfigManager::AddFetchListener(Listener<>(TakeFetchedCode));
  }
}

bool SuperUserMode::IsUnlocked() {
  const std::optional<std::string>& target = mode->targetCode;
  if (!target || target->empty()) return false;
  const std::string stored = StoredDigest();
  return !stored.empty() && stored == CodeDigest(*target);
}

bool SuperUserMode::IsActive() {
  return SuperUser::IsActive();
}

void SuperUserMode::Activate() {
  // ERASED_KEY is kept in the store, so after Deactivate neither touches nor a caller get past
  // this line, even after a restart, until CheckCodeAfterFetch deletes the key.
  if (IsActive() || Store::GetString(ERASED_KEY) == "true") return;
  if (!mode->targetCode || mode->targetCode->empty()) {
    mode->activateOnCode = true;
    return;
  }
  // The digest is stored first, so that IsUnlocked already holds when the tools are configured and
  // the listeners are notified.
  Store::SetString(ADMIN_KEY, CodeDigest(*mode->targetCode));
  ConfigureAdminComponents();
  SuperUser::NotifyAdminActivated();
}

void SuperUserMode::Deactivate() {
  CloseAdminPanel();
  UIElements::AdminPanelButton().SetActive(false);
  UIElements::HeaderArea().SetActive(false);
  Store::DeleteKey(ADMIN_KEY);
  Store::SetString(ERASED_KEY, "true");
  // An empty value deletes the mediation key, whereas the remote configuration text stays in the
  // store as an empty string.
  SetForcedMediation("");
  SetModifiedRemoteConfigString("");
  Core::Log::SetLogRate(Core::LogLevel::Suppress);
}

void SuperUserMode::CloseAdminPanel() {
  UIElements::AdminPanel().SetActive(false);
}

bool SuperUserMode::HasForcedAdsStatus() {
  return Store::HasKey(FORCED_ADS_KEY);
}

bool SuperUserMode::GetForcedAds() {
  return Store::GetInt(FORCED_ADS_KEY) == kForcedOn;
}

// Forcing ads off is stored too, as 0: the key then exists, and the framework's hook gets false
// instead of nullopt. RevokeForcedAdsStatus deletes the key to bring nullopt back.
void SuperUserMode::ForceAds(bool force) {
  Store::SetInt(FORCED_ADS_KEY, force ? kForcedOn : 0);
  Monetization::Ads::ReloadAdComponents();
}

void SuperUserMode::RevokeForcedAdsStatus() {
  Store::DeleteKey(FORCED_ADS_KEY);
  Monetization::Ads::ReloadAdComponents();
}

std::string SuperUserMode::GetForcedMediation() {
  std::string value = Store::GetString(FORCED_MEDIATION_KEY);
  EngineLog::Info("Forced mediation: " + value);
  return value;
}

void SuperUserMode::SetForcedMediation(std::string_view value) {
  EngineLog::Info("Forcing mediation: " + std::string(value));
  if (value.empty()) {
    Store::DeleteKey(FORCED_MEDIATION_KEY);
  } else {
    Store::SetString(FORCED_MEDIATION_KEY, value);
  }
}

std::string SuperUserMode::GetModifiedRemoteConfigString() {
  return Store::GetString(REMOTE_CONFIG_KEY);
}

void SuperUserMode::SetModifiedRemoteConfigString(std::string_view value) {
  Store::SetString(REMOTE_CONFIG_KEY, value);
}

void SuperUserMode::ConfigureAdminComponents() {
  RemoteConfigPanel::ParseCustomRemoteConfigParams();
  Core::Log::SetLogRate(Core::LogLevel::Info);
  UIElements::AdminPanelButton().SetActive(true);
  UIElements::HeaderArea().SetActive(true);
  UIElements::ScreenShotButton().SetActive(Store::GetInt(SCREENSHOT_KEY) == 1);
  DebugConsole::Init();
  GameData::Analytics::LogEvent("admin_activated");
}

// A device that entered "a" and now fetches "b" is deactivated, loses ERASED_KEY and waits for the
// sequence of "b". If "lockdown" arrives instead, ERASED_KEY stays and ListenForTaps starts no
// watcher.
void SuperUserMode::CheckCodeAfterFetch() {
  const std::optional<std::string> fresh = RemoteCode();
  if (fresh == mode->targetCode) return;
  // A reference into mode, so the new code may be assigned only after the comparison below. That
  // comparison uses the old code because the fresh one differs from it and would not show whether
  // this device had entered it.
  const std::optional<std::string>& old = mode->targetCode;
  if (old && !old->empty() && StoredDigest() == CodeDigest(*old)) {
    Deactivate();
    if (fresh != LOCKDOWN) Store::DeleteKey(ERASED_KEY);
  }
  mode->targetCode = fresh;
  ListenForTaps();
}

void SuperUserMode::TakeFetchedCode() {
  mode->targetCode = RemoteCode();
  if (!IsActive()) {
    ListenForTaps();
    if (mode->activateOnCode) Activate();
    return;
  }
  // The fetched code is one that this device entered before (or the build's default): it counts as entered now, as
  // it would from the next start on.
  mode->watcher.Stop();
  ConfigureAdminComponents();
  SuperUser::NotifyAdminActivated();
}

void SuperUserMode::ListenForTaps() {
  // Stopping the previous watcher first leaves at most one running, and the sequence of a replaced
  // code can no longer complete.
  mode->watcher.Stop();
  mode->watcher = {};
  const std::optional<std::string>& code = mode->targetCode;
  if (!code || code->empty() || *code == LOCKDOWN) return;
  mode->watcher = CoroutineManager::Invoke(WatchSequence(TouchSequence(*code)));
}

}  // namespace Glimmet::Vorn::Ostrel::Admin
