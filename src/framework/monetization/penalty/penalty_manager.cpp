/*
 * Counts watched and missed interstitials per session and derives a penalty status from their
 * ratio while the device is offline. Init reads the remote settings and stored counts, then hooks
 * into pause, resume and connection changes. A resume may open a new session entry, each
 * registered interstitial raises the newest entry and recomputes the status, and a pause writes
 * the counts to the store. All functions share one PenaltyState, and status changes go through
 * SetStatus, which tells the listeners.
 */
#include "framework/monetization/penalty/penalty_manager.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/base/statics.h"
#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/types/field_table.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_pair.h"
#include "framework/core/json/json_object.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/connection_listener.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/core/user/user_data.h"
#include "framework/data/remote_config/rc.h"
#include "framework/data/remote_config/remote_config_manager.h"
#include "framework/data/revenue/revenue_tracker.h"

namespace Glimmet::Vorn::Ostrel::Tools {
namespace {

constexpr std::string_view kMissedKey = "OSK.MissedInterstitialData";
constexpr std::string_view kWatchedKey = "OSK.WatchedInterstitialData";
/// Every status but None.
constexpr size_t kMostThresholds = 4;

struct PenaltyConfig {
  int session_limit = 10;
  int minimum_progress = 50;
  std::vector<int> thresholds = {10, 25, 50, 75};

  GLIMMET_FIELDS(PenaltyConfig, GLIMMET_FIELD(session_limit), GLIMMET_FIELD(minimum_progress),
                 GLIMMET_FIELD(thresholds));
};

struct PenaltyState {
  Penalty status = Penalty::None;
  ListenerPair<Penalty> onStatusChanged;
  // None means that nothing is forced, so None itself cannot be forced offline.
  Penalty forcedStatus = Penalty::None;
  // Both the most sessions kept and the number needed before a status is computed. Zero turns the
  // counting off.
  int sessionCount = 0;
  int minimumProgress = 0;
  // Shares such as 0.25, not percentages. Empty stops the grading, which is how a purchase takes
  // effect.
  std::vector<float> thresholds;
  // One count per session, oldest first; the last belongs to the current session, in step with
  // watched.
  std::vector<int> missed;
  std::vector<int> watched;
  /// Never cleared: once the counts change, every later pause stores them.
  bool dataChanged = false;
  bool initialized = false;
};

PenaltyState& State() {
  return Static<PenaltyState>();
}

std::vector<int> Load(std::string_view key) {
  std::vector<int> counts;
  for (const std::string& piece : Split(Store::GetString(key), ',')) {
    // Pieces that are not numbers are skipped, so a damaged record gives a shorter list and not an
    // error.
    if (const std::optional<int> count = ParseInt(piece)) counts.push_back(*count);
  }
  return counts;
}

void Keep(std::string_view key, const std::vector<int>& counts) {
  std::string text;
  for (const int count : counts) text += (text.empty() ? "" : ",") + std::to_string(count);
  Store::SetString(key, text);
}

void SetStatus(Penalty status) {
  // Listeners hear only real changes, and the new status is stored first, so one that calls
  // Status() sees it.
  if (State().status == status) return;
  State().status = status;
  State().onStatusChanged.Raise(status);
}

// Leaves the status as it is when online or when there is too little to judge by; clearing it is
// up to OnConnectionChanged and RegisterInAppPurchase. A forced status comes before the checks on
// sessions, progress and thresholds.
void ComputeStatus() {
  PenaltyState& state = State();
  if (Core::ConnectionListener::Reachable()) return;
  if (state.forcedStatus != Penalty::None) return SetStatus(state.forcedStatus);
  if (state.thresholds.empty() || std::ssize(state.missed) < state.sessionCount ||
      Core::UserData::GetProgress() < state.minimumProgress) {
    return;
  }
  const float ratio = PenaltyManager::GetWatchedInterstitialRatio();
  // With the default thresholds, 3 watched and 7 missed give 0.3, which is below 0.5 and 0.75 but
  // not 0.1 or 0.25: two, so Yellow. A ratio equal to a threshold is not below it, and the order
  // of the thresholds does not matter.
  const auto below = std::ranges::count_if(state.thresholds, [ratio](float threshold) { return ratio < threshold; });
  SetStatus(static_cast<Penalty>(below));
}

// Adds a zero to both lists, so that they stay in step, and drops the oldest entries beyond the
// limit: with a limit of 10, an eleventh entry pushes out the first. With a limit of 0 both lists
// end up empty.
void OpenSessionEntry() {
  PenaltyState& state = State();
  for (std::vector<int>* counts : {&state.missed, &state.watched}) {
    counts->push_back(0);
    const auto excess = std::ssize(*counts) - std::max(state.sessionCount, 0);
    if (excess > 0) counts->erase(counts->begin(), counts->begin() + excess);
  }
  state.dataChanged = true;
}

void OnResume() {
  if (Core::SessionTracker::IsNewSession() || State().missed.empty() || State().watched.empty()) OpenSessionEntry();
}

void OnPause(bool paused) {
  if (!paused || !State().dataChanged) return;
  Keep(kMissedKey, State().missed);
  Keep(kWatchedKey, State().watched);
}

void OnPauseStateChanged(bool paused) {
  if (!paused) OnResume();
}

void OnConnectionChanged(bool reachable) {
  if (reachable) return SetStatus(Penalty::None);
  ComputeStatus();
}

void Register(std::vector<int> PenaltyState::* counts) {
  PenaltyState& state = State();
  // Has to come first: with a limit of 0, OpenSessionEntry leaves the lists empty, and back() on
  // an empty vector is undefined.
  if (state.sessionCount == 0) return;
  if ((state.*counts).empty()) OpenSessionEntry();
  ++(state.*counts).back();
  state.dataChanged = true;
  ComputeStatus();
}

}  // namespace

void PenaltyManager::Init() {
  PenaltyState& state = State();
  // Later calls do nothing, so the listeners are not added twice.
  if (std::exchange(state.initialized, true)) return;
  state.onStatusChanged.ClearPlainOnSceneUnload();
  // Buyers leave here before any listener is added or count loaded; the session count of 0 then
  // makes Register do nothing.
  if (GameData::RevenueTracker::GetTotalPurchased() > 0) {
    RegisterInAppPurchase();
    state.sessionCount = 0;
    return;
  }
  // A record that lacks the progress or the thresholds keeps their defaults; one that lacks the session limit
  // counts nothing, and so does a negative limit.
  PenaltyConfig config = GameData::RemoteConfigManager::GetJsonClass(GameData::RC::OSK_penalty, PenaltyConfig());
  // The parsed settings cannot tell a missing limit from one of 10, the default, so the raw record
  // is read as well. With no record at all, the default of 10 stands.
  const std::optional<JsonObject> record =
      GameData::RemoteConfigManager::GetJsonClass<JsonObject>(GameData::RC::OSK_penalty);
  if (record && record->Kind() == JsonKind::Object && record->DictValue().Find("session_limit") == nullptr) {
    config.session_limit = 0;
  }
  state.sessionCount = std::max(config.session_limit, 0);
  state.minimumProgress = config.minimum_progress;
  state.missed = Load(kMissedKey);
  state.watched = Load(kWatchedKey);
  // Called by hand because launch is not a resume. It needs the loaded lists and the session
  // limit, since it may add an entry and trim.
  OnResume();
  Core::BaseMonoManager::AddPauseListener(Bind<&OnPause>());
  // The session tracker hears of a resume through the pause tracker, a frame after the host; this listener comes
  // after the tracker's, so that it knows whether the resume began a new session.
  Core::AppPauseTracker::AddPersistentPauseStateChangedListener(Bind<&OnPauseStateChanged>());
  Core::ConnectionListener::AddPersistentListener(Bind<&OnConnectionChanged>());
  state.thresholds.clear();
  // Thresholds after the fourth are ignored.
  for (size_t i = 0; i < std::min(config.thresholds.size(), kMostThresholds); ++i) {
    state.thresholds.push_back(static_cast<float>(config.thresholds[i]) / 100);
  }
  // Comes last, as it needs the thresholds, limit and counts set above; it covers a launch that is
  // already offline.
  ComputeStatus();
}

Penalty PenaltyManager::Status() {
  return State().status;
}

void PenaltyManager::AddListener(Listener<Penalty> listener) {
  State().onStatusChanged.plain.Add(std::move(listener));
}

void PenaltyManager::RemoveListener(const Listener<Penalty>& listener) {
  State().onStatusChanged.plain.Remove(listener);
}

void PenaltyManager::AddPersistentListener(Listener<Penalty> listener) {
  State().onStatusChanged.persistent.Add(std::move(listener));
}

void PenaltyManager::RemovePersistentListener(const Listener<Penalty>& listener) {
  State().onStatusChanged.persistent.Remove(listener);
}

void PenaltyManager::RegisterInterstitialWatched() {
  Register(&PenaltyState::watched);
}

void PenaltyManager::RegisterInterstitialMissed() {
  Register(&PenaltyState::missed);
}

void PenaltyManager::RegisterInAppPurchase() {
  // Without thresholds ComputeStatus stops early, so going offline later brings no penalty unless
  // a status is forced.
  State().thresholds.clear();
  SetStatus(Penalty::None);
}

float PenaltyManager::GetWatchedInterstitialRatio() {
  const int missed = std::accumulate(State().missed.begin(), State().missed.end(), 0);
  // Also keeps the division below from a zero divisor when nothing has been recorded.
  if (missed == 0) return 1;
  const int watched = std::accumulate(State().watched.begin(), State().watched.end(), 0);
  return static_cast<float>(watched) / static_cast<float>(missed + watched);
}

// Takes effect at once, even online, and is remembered, so the next offline computation sets it
// again. Passing None clears the status and goes back to the computed one.
void PenaltyManager::ForcePenaltyStatus(Penalty status) {
  State().forcedStatus = status;
  SetStatus(status);
}

}  // namespace Glimmet::Vorn::Ostrel::Tools
