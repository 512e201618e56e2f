#include "game/core/system/internet_checker.h"

#include <cmath>

#include "engine/base/system/settings.h"
#include "engine/net/http.h"
#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/data/user_data.h"
#include "game/core/startup/preload_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kWaitSeconds = 2;
constexpr int kExpectedHttpStatusCode = 204;

}  // namespace

void InternetChecker::Init() {
  StartRoutine(CheckInternetStatus());
}

void InternetChecker::OnEnable() {
  Subscribe<&InternetChecker::SaveTime>(Actions::OnAppHoldStart);
}

void InternetChecker::Update() {
  if (!PreloadManager::HasFinished()) return;
  *(isConnected ? onlineTime : offlineTime) += double{Time::Delta()};
}

Routine InternetChecker::CheckInternetStatus() {
  while (true) {
    // Not awaited: a check that hangs must not hold up the next ones.
    StartRoutine(Check());
    co_await WaitSeconds(kWaitSeconds);
  }
}

Routine InternetChecker::Check() {
  const Task<HttpResponse> request = Http::Get(Settings::Text("connectivity.url"));
  co_await request;
  status = request.Result().status == kExpectedHttpStatusCode ? NetStatus::Connected : NetStatus::WalledGarden;
  SetIsConnected();
}

void InternetChecker::SetIsConnected() {
  const bool isOnline = !internetOverride && status == NetStatus::Connected;
  if (std::exchange(isConnected, isOnline) != isOnline) Actions::OnInternetStatusChanged.Raise(isOnline);
}

void InternetChecker::SaveTime() {
  if (!PreloadManager::HasFinished()) return;
  // The whole seconds are saved and the fraction stays to count on, so that short visits add up.
  const double online = std::floor(*onlineTime);
  const double offline = std::floor(*offlineTime);
  UserData::SaveOnlineOfflineTimes(static_cast<int>(online), static_cast<int>(offline));
  *onlineTime -= online;
  *offlineTime -= offline;
}

}  // namespace Glimmet::Pexo
