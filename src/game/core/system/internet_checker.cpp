#include "game/core/system/internet_checker.h"

#include <cmath>
#include <utility>

#include "engine/base/statics.h"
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

/// From the end of the start on, game time is counted as online or offline, the side of the last completed check. In
/// double, since a float that adds a sixtieth a frame drifts by seconds within hours.
struct CountedTime {
  double online = 0;
  double offline = 0;
  bool isCounting = false;
  bool isOnline = false;
  /// `Time::DeltaSum` when the time was last counted.
  double countedUpTo = 0;
};

Slot<CountedTime> counted;

}  // namespace

double InternetChecker::UnsavedSeconds(bool online) {
  CountUpToNow();
  return online ? counted->online : counted->offline;
}

void InternetChecker::CountUpToNow() {
  if (!counted->isCounting) return;
  const double now = Time::DeltaSum();
  (counted->isOnline ? counted->online : counted->offline) += now - std::exchange(counted->countedUpTo, now);
}

void InternetChecker::Init() {
  StartRoutine(CheckInternetStatus());
}

void InternetChecker::OnEnable() {
  Subscribe<&InternetChecker::SaveTime>(Actions::OnAppHoldStart);
  ResumeUpdates();
}

void InternetChecker::OnDisable() {
  CountUpToNow();
  counted->isCounting = false;
}

void InternetChecker::Update() {
  if (!PreloadManager::HasFinished()) return;
  // Counted from this frame on, as the connection changes and whenever the time is asked for.
  counted->isCounting = true;
  counted->isOnline = isConnected;
  counted->countedUpTo = Time::DeltaSum() - Time::Delta();
  PauseUpdates();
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
  if (isConnected == isOnline) return;
  CountUpToNow();
  isConnected = counted->isOnline = isOnline;
  Actions::OnInternetStatusChanged.Raise(isOnline);
}

void InternetChecker::SaveTime() {
  if (!PreloadManager::HasFinished()) return;
  // The whole seconds are saved and the fraction stays to count on, so that short visits add up.
  CountUpToNow();
  const double online = std::floor(counted->online);
  const double offline = std::floor(counted->offline);
  UserData::SaveOnlineOfflineTimes(static_cast<int>(online), static_cast<int>(offline));
  counted->online -= online;
  counted->offline -= offline;
}

}  // namespace Glimmet::Pexo
