/*
 * Steers the price ceiling and floor of one ad format by the eCPM of the ads that fill. Each load
 * takes the best eCPM among the ads not yet shown as the reference and pushes both limits through
 * the setters, while a failed load moves the floor along the configured factors. The highest fill
 * of each session goes into a short history, whose average seeds the ceiling of a new session.
 * Pausing saves the state to the store, and resuming reads it back and decides whether the old
 * session goes on.
 */
#include "framework/monetization/ads/flow/flow_controller.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/time/date_time.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/data/remote_config/remote_config_manager.h"

namespace Glimmet::Vorn::Ostrel::Monetization::Internal {
namespace {

using GameData::RemoteConfigManager;

/// Below this a factor counts as none.
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();

int64_t Now() {
  return static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
}

}  // namespace

FlowController::FlowController(AdType adType, PriceSetter ceilingSetter, PriceSetter floorSetter,
                               ManualFlowSetter manualFlowSetter)
    : adType(adType),
      logTag("ADS_FLOW_" + std::string(EnumName(adType))),
      ecpmKey("OSK.FlowECPM." + std::string(EnumName(adType))),
      timeKey("OSK.FlowTime." + std::string(EnumName(adType))),
      fillDataKey("OSK.FlowFillData." + std::string(EnumName(adType))),
      ceilingSetter(std::move(ceilingSetter)),
      floorSetter(std::move(floorSetter)),
      manualFlowSetter(std::move(manualFlowSetter)) {
  // Must come before RestoreSession, which compares times and sets prices with these limits and
  // factors.
  ReadConfig();
  if (!RemoteConfigManager::FetchStatus())
    RemoteConfigManager::AddFetchListener(Bind<&FlowController::ReadConfig>(this));
  RemoteConfigManager::AddPeriodicFetchListener(Bind<&FlowController::ReadConfig>(this));
  RestoreSession();
  Core::BaseMonoManager::AddPauseListener(Bind<&FlowController::OnPause>(this));
}

FlowController::~FlowController() {
  // The listeners are bound to this object and must not outlive it. Binding the same method and
  // object again is what identifies them, so these lines have to match the constructor's.
  RemoteConfigManager::RemoveFetchListener(Listener<>(Bind<&FlowController::ReadConfig>(this)));
  RemoteConfigManager::RemovePeriodicFetchListener(Bind<&FlowController::ReadConfig>(this));
  Core::BaseMonoManager::RemovePauseListener(Bind<&FlowController::OnPause>(this));
}

// Runs again on remote config fetches. New factors count from the next SetCeiling or SetFloor;
// prices already set are not recomputed here.
void FlowController::ReadConfig() {
  const std::string key = "OSK_flow_" + ToLower(EnumName(adType));
  flowConfig = RemoteConfigManager::GetJsonClass(key, FlowConfig());
  if (manualFlowSetter) Tools::Internal::ListenerControlExtensions::SafeInvoke(manualFlowSetter, FloorStepIsActive());
}

bool FlowController::FloorStepIsActive() const {
  return flowConfig.GetMinimumFloorFactorForIndex(0) > kSmallestPositive;
}

// The configured minimum keeps a low or zero reference from closing the price range. With the
// default factor 5 and minimum 0.25, a reference of 2 gives 10, and 0.04 gives 0.25 instead of
// 0.2.
void FlowController::SetCeiling(double reference) {
  ceilingReferenceECPM = reference;
  const double ceiling = std::max(static_cast<double>(flowConfig.GetCeilingFactor()) * reference,
                                  static_cast<double>(flowConfig.GetMinimumCeiling()));
  Tools::Internal::ListenerControlExtensions::SafeInvoke(ceilingSetter, ceiling);
  Core::Log::Info(logTag, "ECPM ceiling is set to " + NumberText(ceiling));
}

void FlowController::SetFloor(double reference, size_t index) {
  // Keeps the raw reference, so that a later failure applies its factor to the original eCPM and
  // not to a floor already lowered.
  floorReferenceECPM = reference;
  floorECPMFactor = flowConfig.GetMinimumFloorFactorForIndex(index);
  const double floor = reference * floorECPMFactor;
  Tools::Internal::ListenerControlExtensions::SafeInvoke(floorSetter, floor);
  Core::Log::Info(logTag, "ECPM floor is set to " + NumberText(floor));
}

void FlowController::RestoreSession() {
  const int64_t now = Now();
  const std::string storedHistory = Store::GetString(fillDataKey);
  maxFillData.clear();
  for (const std::string& piece : SplitNonEmpty(storedHistory, ',')) {
    // One damaged piece must not cost the format its history on every run.
    if (const std::optional<double> ecpm = ParseDouble(piece)) maxFillData.push_back(*ecpm);
  }
  // HistoryAverage divides by the number of entries, so an empty history must not reach it.
  if (!maxFillData.empty()) averageMaxFillECPM = HistoryAverage();
  // A missing or unreadable time counts as 0. The elapsed time is then the whole span since 1970,
  // which under the default limit of 7200 seconds starts a new session.
  const int64_t elapsed = now - ParseLong(Store::GetString(timeKey, "0")).value_or(0);
  if (static_cast<double>(elapsed) < flowConfig.GetOutSessionTimeLimit()) {
    // The session goes on, so a reference of 999 or less stays as it is in memory, together with
    // its floor. Only a higher one gives way to the stored value.
    if (ceilingReferenceECPM > 999) {
      SetCeiling(ParseDouble(Store::GetString(ecpmKey, "1000")).value_or(CEILING_ECPM_RESET_VALUE));
      SetFloor(0, 0);
      initTime = now;
    }
    // The next fill competes with the last history entry instead of adding one.
    firstFillRegistered = true;
  } else {
    initTime = now;
    firstFillRegistered = false;
    SetCeiling(averageMaxFillECPM);
    SetFloor(0, 0);
  }
  Core::Log::Info(logTag, "Time passed after last impression: " + std::to_string(elapsed / 60) + "mins");
  Core::Log::Info(logTag, "Max fill ecpms loaded: " + storedHistory + "(avg=" + NumberText(averageMaxFillECPM) + ")");
  Core::Log::Info(logTag, "Highest fill ecpm loaded: " + NumberText(ceilingReferenceECPM));
}

void FlowController::Save() const {
  // An empty history leaves the stored one untouched.
  if (!maxFillData.empty()) Store::SetString(fillDataKey, HistoryText());
  // This is the time of the latest load, not of the pause, so the session limit counts from that
  // load.
  Store::SetString(timeKey, std::to_string(timeStamp));
  Store::SetString(ecpmKey, NumberText(ceilingReferenceECPM));
  Core::Log::Info(logTag, "Latest impression data is saved.");
}

void FlowController::OnPause(bool paused) {
  if (paused) {
    Save();
  } else {
    RestoreSession();
  }
}

void FlowController::OnAdLoaded(std::string_view adId, std::string_view network, double revenue) {
  const double ecpm = revenue * 1000;
  // A revenue of 0.002 for one ad is an eCPM of 2. A repeated ID replaces its earlier entry.
  filledAdData[std::string(adId)] = {std::string(adId), std::string(network), ecpm};
  const int64_t now = Now();
  timeStamp = now;
  const FlowFillData* best = nullptr;
  for (const auto& [id, fill] : filledAdData) {
    if (!best || fill.ECPM > best->ECPM) best = &fill;
  }
  // The entry just added guarantees that a best one exists. Index 0 returns the floor to the first
  // factor after any failures.
  SetFloor(best->ECPM, 0);
  // With the default limit of 3600 seconds and a start at 1000, a load at 4600 still follows the
  // best fill, and one at 4601 resets the ceiling.
  if (now - initTime > flowConfig.GetInSessionTimeLimit()) {
    initTime = now;
    Core::Log::Info(logTag, "Reset max ecpm limits due to in session time limit.");
    SetCeiling(CEILING_ECPM_RESET_VALUE);
  } else {
    Core::Log::Info(logTag, "Filled max ecpm is: " + NumberText(best->ECPM) + " (" + best->Network + ")");
    SetCeiling(best->ECPM);
  }
  RegisterMaxFill(ecpm);
}

void FlowController::RegisterMaxFill(double ecpm) {
  // Within a session the last entry only rises: after 3, a fill of 2 is ignored and one of 5
  // replaces it.
  if (firstFillRegistered && !maxFillData.empty()) {
    const double last = maxFillData.back();
    if (ecpm < last) return;
    maxFillData.back() = ecpm;
    Core::Log::Info(logTag, "Updated latest max fill ecpm: " + NumberText(ecpm) + " vs " + NumberText(last));
  } else {
    firstFillRegistered = true;
    while (maxFillData.size() >= kHistoryLength) maxFillData.erase(maxFillData.begin());
    // The loop above has dropped the oldest entries, so the history never exceeds kHistoryLength
    // here.
    maxFillData.push_back(ecpm);
    Core::Log::Info(logTag, "Registered a new max fill ecpm: " + NumberText(ecpm));
    Core::Log::Info(logTag, "New max fill ecpm array length: " + std::to_string(maxFillData.size()));
  }
  Core::Log::Info(logTag, "New average ecpm of max fills: " + NumberText(HistoryAverage()));
}

void FlowController::OnAdFailedToLoad(int failCount) {
  // Tests the factor still in force from before this failure, so it must precede SetFloor. With
  // factors 0.8 and 0.5 and a reference of 10, the first failure sets the floor to 5, the second
  // to 0, and only the third resets the ceiling.
  if (floorECPMFactor < kSmallestPositive) SetCeiling(CEILING_ECPM_RESET_VALUE);
  SetFloor(floorReferenceECPM, static_cast<size_t>(std::max(failCount, 0)));
}

void FlowController::OnAdShown(std::string_view adId) {
  // A shown ad must no longer count when the next load looks for the best fill.
  if (filledAdData.contains(adId)) return filledAdData.Remove(adId);
  Core::Log::Error(logTag, "An ad with unregistered ID is being shown: " + std::string(adId) +
                               ". Registered ad data: " + Tools::OstrelJson::Serialize(filledAdData));
}

double FlowController::HistoryAverage() const {
  return std::accumulate(maxFillData.begin(), maxFillData.end(), 0.0) / static_cast<double>(maxFillData.size());
}

// Joins the entries with the comma at which RestoreSession splits them.
std::string FlowController::HistoryText() const {
  std::string text;
  for (const double ecpm : maxFillData) text += (text.empty() ? "" : ",") + NumberText(ecpm);
  return text;
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization::Internal
