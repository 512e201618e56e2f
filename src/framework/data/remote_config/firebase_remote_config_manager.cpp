/*
 * Runs the remote-configuration SDK for the shared base class: it applies the settings, fetches,
 * records the outcome and hands out values. Init chains the first fetch to the settings, and a
 * pause starts later ones through PeriodicFetch. Both kinds end in OnFetchAnswered, which sets the
 * status that WaitForFetch waits for.
 */
#include "framework/data/remote_config/firebase_remote_config_manager.h"

#include <cmath>

#include "engine/base/system/system_info.h"
#include "engine/store/store.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "platform/remote_config/remote_config_sdk.h"
#include "platform/sdk.h"

namespace Glimmet::Vorn::Ostrel::Data {
namespace {

using Core::Log;
using Core::Internal::CoroutineManager;
using Platform::LastFetchStatus;

constexpr std::string_view kFetchPeriodKey = "OSK_rc_fetch_interval";
// Both the SDK's fetch timeout and the delay before the callbacks, so a change moves both.
constexpr int64_t kTimeoutSeconds = 60;

Platform::RemoteConfigSdk& Sdk() {
  return Platform::Sdk<Platform::RemoteConfigSdk>::Get();
}

// Compares whole hours: with an interval of 6, a gap of 6.9 hours is cut to 6 and is not due,
// while 7 hours is. The absolute value also covers a fetch time that lies ahead of the clock.
bool IsRefetchDue() {
  const int intervalHours = GameData::RemoteConfigManager::GetIntValue(kFetchPeriodKey);
  try {
    return std::trunc(std::abs((DateTime::UtcNow() - Sdk().FetchTime()).TotalHours())) > intervalHours;
  } catch (const std::exception& exception) {
    Log::Error(Tag::DATA, fmt::format("Handled:{}", exception.what()));
    // Without a readable fetch time a fetch counts as due.
    return true;
  }
}

}  // namespace

// The callbacks hold a bare pointer to this manager, so it has to outlive them.
void FirebaseRemoteConfigManager::Init() {
  // A minimum interval of 0 leaves the spacing of fetches to IsRefetchDue.
  Sdk()
      .SetSettings({.timeoutMilliseconds = kTimeoutSeconds * 1000, .minimumIntervalMilliseconds = 0})
      .Then([this](const Task<>&) { Fetch(); });
  CoroutineManager::Invoke(WaitForFetch());
  CoroutineManager::InvokeAfterSecondsRealtime([this] { InvokeCallbacks(); }, kTimeoutSeconds);
  Core::BaseMonoManager::AddPauseListener(Bind<&FirebaseRemoteConfigManager::PeriodicFetch>(this));
}

void FirebaseRemoteConfigManager::Fetch() {
  Sdk().FetchAndActivate().Then([this](const Task<>&) { OnFetchAnswered(); });
}

std::optional<std::string> FirebaseRemoteConfigManager::GetValueInternal(std::string_view key) const {
  std::optional<std::string> value = Sdk().Value(key);
  return value ? value : GetDefaultValue(key);
}

std::string FirebaseRemoteConfigManager::SerializeLastFetchedValues() const {
  return GameData::SerializeValues(Sdk().AllValues());
}

void FirebaseRemoteConfigManager::OnFetchAnswered() {
  const LastFetchStatus status = Sdk().Status();
  switch (status) {
    case LastFetchStatus::Success:
      Log::InfoSilent(Tag::DATA, "Remote config fetch completed");
      // Written on success only, so a failed fetch keeps the version stored earlier.
      Store::SetString(kLastSuccessfulFetchVersionKey, SystemInfo::AppVersion());
      break;
    case LastFetchStatus::Failure:
      Log::Info(Tag::DATA, "Remote config fetch failed");
      break;
    case LastFetchStatus::Pending:
      Log::Info(Tag::DATA, "Remote config fetch is pending");
      break;
  }
  // Pending becomes false, just as a failure does.
  SetFetchStatus(status == LastFetchStatus::Success);
}

void FirebaseRemoteConfigManager::PeriodicFetch(bool paused) {
  // Acts when the pause begins, not when it ends.
  if (!paused || !IsRefetchDue()) return;
  // The earlier status still stands, so this stores the values as they are before the new answer. It starts first
  // because that answer may be waiting in the very first frame after the pause.
  CoroutineManager::Invoke(WaitForFetch());
  Fetch();
  CoroutineManager::InvokeAfterSecondsRealtime([this] { InvokePeriodicFetchCallbacks(); }, kTimeoutSeconds);
}

}  // namespace Glimmet::Vorn::Ostrel::Data
