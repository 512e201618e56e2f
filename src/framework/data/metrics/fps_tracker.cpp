#include "framework/data/metrics/fps_tracker.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/strings/number_text.h"
#include "engine/base/strings/text_util.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/json/ostrel_json.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/tracking/app_pause_tracker.h"
#include "framework/core/tracking/session_tracker.h"
#include "framework/data/metrics/frame_rate_meter.h"

namespace Glimmet::Vorn::Ostrel::GameData {
namespace {

constexpr std::string_view kAverageFpsKey = "OSK.Performance.AverageFPS";
/// How many periods the stored average stands for, so that it keeps its weight after a restart.
constexpr std::string_view kPeriodCountKey = "OSK.Performance.PeriodCount";
constexpr std::string_view kSpikeCountKey = "OSK.Performance.SpikeCount";
constexpr std::string_view kUnstableDurationKey = "OSK.Performance.TotalUnstableDuration";

Slot<Internal::FrameRateMeter> meter;
Slot<Event<bool>> onStabilityChanged;

/// A scene keeps its name, so each one that becomes active is looked at once.
struct SceneKind {
  std::optional<int> buildIndex;
  bool isGame = false;
};
Slot<SceneKind> sceneKind;

bool IsGameScene() {
  const SceneInfo& scene = Scenes::Active();
  if (sceneKind->buildIndex != scene.buildIndex) {
    *sceneKind = {.buildIndex = scene.buildIndex, .isGame = Contains(ToLower(scene.name), "game")};
  }
  return sceneKind->isGame;
}

/// The meter's time is read from the unscaled clock between its samples: the frames that it counts lasted what they
/// carried over from before its last stop, and the time since `since` while it counts.
struct Counting {
  double Pending(double now) const { return carried + (isCounting ? now - since : 0); }

  double since = 0;
  double carried = 0;
  /// In a game scene and not paused, as of the last pass: a frame counts as its own pass finds these.
  bool isCounting = false;
};
Slot<Counting> counting;

void LoadFigures() {
  meter->Restart({.averageFps = Store::GetMeasure(kAverageFpsKey),
                  .periodCount = Store::GetCount(kPeriodCountKey),
                  .spikeCount = Store::GetCount(kSpikeCountKey),
                  .totalUnstableDuration = Store::GetMeasure(kUnstableDurationKey)});
}

void SaveFiguresOnPause(bool paused) {
  if (!paused) return;
  const Internal::FrameRateMeter::Figures& figures = meter->GetFigures();
  Store::SetFloat(kAverageFpsKey, static_cast<float>(figures.averageFps));
  Store::SetInt(kPeriodCountKey, figures.periodCount);
  Store::SetInt(kSpikeCountKey, figures.spikeCount);
  Store::SetFloat(kUnstableDurationKey, static_cast<float>(figures.totalUnstableDuration));
}

void OnNewSession() {
  for (const auto key : {kAverageFpsKey, kPeriodCountKey, kSpikeCountKey, kUnstableDurationKey}) Store::DeleteKey(key);
  meter->Restart({});
  *counting = {};
  Core::BaseMonoManager::WakeUpdates();
}

void CountFPS() {
  Counting& count = *counting;
  const double now = Time::UnscaledElapsed();
  const double frameStart = now - Time::UnscaledDelta();
  const bool counts = IsGameScene() && Core::AppPauseTracker::PauseReason() == Core::PauseReason::None;
  if (count.isCounting != counts) {
    // The frames before this one counted as the last pass found: a change of the scene or of the pauses wakes it.
    if (counts) {
      count.since = frameStart;
    } else {
      count.carried = count.Pending(frameStart);
    }
    count.isCounting = counts;
  }
  if (!counts) return;
  if (meter->IsWarmingUp()) {
    meter->CountFrame(Time::UnscaledDelta());
    count.since = now;
    return Core::BaseMonoManager::UpdateAt(now);
  }
  // Only the frame that a sample falls in is looked at: it is the first to reach the sample's due time.
  const bool changed = meter->CountFrames(std::exchange(count.carried, 0) + (now - count.since), Time::UnscaledDelta());
  count.since = now;
  if (changed) SafeInvoke(*onStabilityChanged, meter->IsStable());
  Core::BaseMonoManager::UpdateAt(now + meter->TimeToNextSample());
}

void OnSceneLoaded(const SceneInfo& /*scene*/) {
  Core::BaseMonoManager::WakeUpdates();
}

void OnPauseReasonChanged(Core::PauseReason /*reason*/, bool /*paused*/) {
  Core::BaseMonoManager::WakeUpdates();
}

}  // namespace

void FPSTracker::Init() {
  if (Core::SessionTracker::IsNewSession()) {
    OnNewSession();
  } else {
    LoadFigures();
  }
  Core::BaseMonoManager::AddWaitingUpdateListener(Bind<&CountFPS>());
  Core::AppPauseTracker::AddPersistentPauseReasonChangedListener(Bind<&OnPauseReasonChanged>());
  Scenes::OnLoaded.Add(Bind<&OnSceneLoaded>());
  Core::AppPauseTracker::AddPersistentPauseStateChangedListener(Bind<&SaveFiguresOnPause>());
  Core::SessionTracker::AddSessionStartListener(Bind<&OnNewSession>());
}

double FPSTracker::AverageFPS() {
  return meter->GetFigures().averageFps;
}

int FPSTracker::SpikeCount() {
  return meter->GetFigures().spikeCount;
}

double FPSTracker::TotalUnstableDuration() {
  return meter->GetFigures().totalUnstableDuration;
}

void FPSTracker::AddStabilityChangedListener(Listener<bool> listener) {
  onStabilityChanged->Add(std::move(listener));
}

void FPSTracker::RemoveStabilityChangedListener(const Listener<bool>& listener) {
  onStabilityChanged->Remove(listener);
}

std::string FPSTracker::GetServiceLog() {
  return fmt::format(
      "average fps: {}\nstable fps: {}\nspike count: {}\ntotal unstable period: {}\nis stable: {}"
      "\nrecorded fps queue{}\ntime passed: {}",
      NumberText(AverageFPS()), NumberText(meter->StableFps()), SpikeCount(), NumberText(TotalUnstableDuration()),
      BoolText(meter->IsStable()), Tools::OstrelJson::Serialize(meter->Window(), true),
      NumberText(meter->TimePassed() + (meter->IsWarmingUp() ? 0 : counting->Pending(Time::UnscaledElapsed()))));
}

}  // namespace Glimmet::Vorn::Ostrel::GameData
