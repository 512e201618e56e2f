/*
 * Decides when the remote-config values are read and whether a tester is playing. `Init` starts a
 * routine that waits for a fetch, a later session or a time-out, records how long it took, has
 * `AssignValues` fill the fields and then sets `isInitialized`. A fetch event starts a second
 * routine, which waits for that flag and reads just the timeline again if the first wait ended
 * without a fetch. The wait is measured through `Timer`, so its instance must exist before `Init`.
 */
#include "game/core/config/game_data.h"

#include <algorithm>

#include "engine/base/strings/number_text.h"
#include "engine/base/system/system_info.h"
#include "framework/core/startup/super_user.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "game/core/actions.h"
#include "game/core/admin_hooks.h"
#include "game/core/clock/timer.h"
#include "game/core/data/user_data.h"
#include "game/core/system/logger.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {
namespace {

using Vorn::Ostrel::GameData::RC;
using Vorn::Ostrel::GameData::RemoteConfigManager;
using FirebaseSDK = SDKManager::FirebaseSDK;

constexpr float kMaxWaitSeconds = 8;
constexpr char kProcessName[] = "GameData";

void IdentifyPlayer() {
  FirebaseSDK::Analytics::SetUserProperty(UserPropertyName::UserID, SystemInfo::DeviceId());
  FirebaseSDK::Analytics::SetUserProperty(UserPropertyName::IsAdmin, BoolText(GameData::IsAdmin()));
  FirebaseSDK::Crashlytics::SetCustomKey(CrashlyticsCustomKey::UserID, SystemInfo::DeviceId());
}

}  // namespace

void GameData::Init() {
  StartRoutine(ReadWhenFetched());
  AddListener();
}

bool GameData::IsAdmin() {
  const auto& isInGameBarActive = *AdminHooks::isInGameBarActive;
  // The hook may be unset, so it is tested before the call. Version 1.2.3 has two dots and counts
  // as a tester's; 1.2 does not.
  return Vorn::Ostrel::Admin::SuperUser::IsActive() || (isInGameBarActive && isInGameBarActive()) ||
         std::ranges::count(SystemInfo::AppVersion(), '.') > 1;
}

void GameData::OnEnable() {
  Subscribe<&GameData::UpdateValues>(SDKManager::Actions::OnRemoteConfigFetched);
}

void GameData::AddListener() {
  for (const Listener<>& listener : SDKManager::Actions::OnRemoteConfigFetched.Get().Listeners()) {
    RemoteConfigManager::AddFetchListener(listener);
  }
}

bool GameData::FetchStatus() {
  // All three are worked out at each test, without stopping at the first, because the log line and
  // the late read use them afterwards.
  isLaterSession = UserData::SessionCountThisVersion() > 1;
  isFetched = FirebaseSDK::RemoteConfig::FetchStatus();
  isTimedOut = Timer::Instance->GetElapsedTime(ApplicationTime::GameData) >= kMaxWaitSeconds;
  return isLaterSession || isFetched || isTimedOut;
}

Routine GameData::ReadWhenFetched() {
  // Must come before the wait: without this stopwatch the elapsed time reads -1 and the 8 s are
  // not reached.
  Timer::Instance->StartTimer(ApplicationTime::GameData);
  Actions::OnProcessStarted.Raise(kProcessName);
  Timer::LogTimeSpent(LogTimeState::Start, kProcessName);
  co_await WaitUntil([this] { return FetchStatus(); });

  // The two means share one count, so they take a sample together or not at all.
  const float realSeconds = Timer::GetMultipleTime(kProcessName);
  if (isFetched && realSeconds != Timer::kNotMeasured) {
    UserData::RCRealTimeAvg.AddSample(realSeconds);
    UserData::RCGameTimeAvg.AddSample(Timer::Instance->GetElapsedTime(ApplicationTime::GameData));
  }
  // Ends the span, as the next line ends the stopwatch, so both readings are taken above.
  Actions::OnProcessFinished.Raise(kProcessName);
  Timer::Instance->RemoveTimer(ApplicationTime::GameData);
  Timer::LogTimeSpent(LogTimeState::End, kProcessName);
  Logger::Log(fmt::format("SessionCountThisVersion > 1: {}, FetchStatus: {}, Timeout: {}", BoolText(isLaterSession),
                          BoolText(isFetched), BoolText(isTimedOut)),
              LogTopic::GAMEDATA, ImportanceDegree::Medium);

  AssignValues();
  AnalyticsController::LogEvent_FirstSessionRCFetch();
  isInitialized = true;
}

void GameData::UpdateValues() {
  StartRoutine(ReadLateValues());
}

Routine GameData::ReadLateValues() {
  co_await WaitUntil([this] { return isInitialized; });
  // The flag as it stood when the wait ended: if set, the first read came after the fetch.
  if (isFetched) co_return;

  const auto timeline = RemoteConfigManager::GetJsonClass<RegularLevelTimeline>(RC::PEXO_regular_level_timeline);
  // A missing or empty timeline leaves the one from start-up in place.
  if (timeline && !timeline->regularLevelTimeline.empty()) *PEXO_regular_level_timeline = *timeline;
  IdentifyPlayer();
  Actions::OnGameDataChangeAfterPreload.Raise(GameMode::Regular);
  Logger::Log("After Preload", LogTopic::GAMEDATA);
}

}  // namespace Glimmet::Pexo
