#include "framework/core/tracking/app_pause_tracker.h"

#include "engine/base/strings/number_text.h"
#include "engine/scene/time.h"
#include "framework/core/events/listener_pair.h"
#include "framework/core/log/log.h"
#include "framework/core/scheduling/base_mono_manager.h"
#include "framework/core/scheduling/coroutine_manager.h"

namespace Glimmet::Vorn::Ostrel::Core {
namespace {

/// When something last happened, in real seconds since the launch.
struct Stamps {
  void Note(PauseReason reason) {
    any = Time::RealSinceStartup();
    (HasAny(reason, PauseReason::Internal) ? internal : user) = any;
  }

  double user = 0;
  double internal = 0;
  double any = 0;
};

struct PauseState {
  PauseReason reasons = PauseReason::None;
  PauseReason previousReasons = PauseReason::None;
  Stamps pauses;
  Stamps resumes;
  ListenerPair<bool> onStateChanged;
  ListenerPair<PauseReason, bool> onReasonChanged;
};

Slot<PauseState> state;

float Since(double stamp) {
  return static_cast<float>(Time::RealSinceStartup() - stamp);
}

void OnApplicationPause(bool paused) {
  if (paused && !AppPauseTracker::IsPaused()) AppPauseTracker::NotifyPause(PauseReason::Unknown);
  if (!paused && AppPauseTracker::IsPausedByUser()) {
    // The first frame after a resume is as long as the pause was, and must not count as time played.
    Internal::CoroutineManager::InvokeAfterFrames([] { AppPauseTracker::NotifyResume(PauseReason::Unknown); }, 1);
  }
}

}  // namespace

void AppPauseTracker::Init() {
  const double now = Time::RealSinceStartup();
  state->reasons = PauseReason::None;
  state->pauses = state->resumes = {.user = now, .internal = now};
  BaseMonoManager::AddPauseListener(Bind<&OnApplicationPause>());
  state->onStateChanged.ClearPlainOnSceneUnload();
  state->onReasonChanged.ClearPlainOnSceneUnload();
}

void AppPauseTracker::NotifyPause(Core::PauseReason reason) {
  if (reason == PauseReason::None) return Log::Error(Tag::LIFECYCLE, "Trying to pause with reason None");
  if (HasAny(state->reasons, reason)) {
    return Log::Error(Tag::LIFECYCLE, "Trying to pause with a reason that was already paused with");
  }
  state->previousReasons = state->reasons;
  state->reasons = state->reasons | reason;
  state->pauses.Note(reason);
  Log::Info(Tag::LIFECYCLE, "Pause notified with reason: " + PauseReasonText(reason));
  state->onReasonChanged.Raise(reason, true);
  if (state->reasons == reason) state->onStateChanged.Raise(true);
}

void AppPauseTracker::NotifyResume(Core::PauseReason reason) {
  if (!HasAny(state->reasons, reason)) {
    return Log::Error(Tag::LIFECYCLE, "Trying to resume with a reason that was not paused with");
  }
  state->previousReasons = state->reasons;
  state->reasons = Without(state->reasons, reason);
  state->resumes.Note(reason);
  Log::Info(Tag::LIFECYCLE, "Resume notified with reason: " + PauseReasonText(reason));
  state->onReasonChanged.Raise(reason, false);
  if (!IsPaused()) state->onStateChanged.Raise(false);
}

PauseReason AppPauseTracker::PauseReason() {
  return state->reasons;
}

PauseReason AppPauseTracker::PreviousPauseReason() {
  return state->previousReasons;
}

bool AppPauseTracker::IsPaused() {
  return state->reasons != PauseReason::None;
}

bool AppPauseTracker::IsPausedByUser() {
  return HasAny(state->reasons, PauseReason::User);
}

bool AppPauseTracker::IsPausedInternally() {
  return HasAny(state->reasons, PauseReason::Internal);
}

float AppPauseTracker::TimeSinceLastUserPause() {
  return Since(state->pauses.user);
}

float AppPauseTracker::TimeSinceLastUserResume() {
  return Since(state->resumes.user);
}

float AppPauseTracker::TimeSinceLastInternalPause() {
  return Since(state->pauses.internal);
}

float AppPauseTracker::TimeSinceLastInternalResume() {
  return Since(state->resumes.internal);
}

float AppPauseTracker::TimeSinceLastPause() {
  return Since(state->pauses.any);
}

float AppPauseTracker::TimeSinceLastResume() {
  return Since(state->resumes.any);
}

void AppPauseTracker::AddPauseStateChangedListener(StateListener listener) {
  state->onStateChanged.plain.Add(std::move(listener));
}

void AppPauseTracker::RemovePauseStateChangedListener(const StateListener& listener) {
  state->onStateChanged.plain.Remove(listener);
}

void AppPauseTracker::AddPersistentPauseStateChangedListener(StateListener listener) {
  state->onStateChanged.persistent.Add(std::move(listener));
}

void AppPauseTracker::RemovePersistentPauseStateChangedListener(const StateListener& listener) {
  state->onStateChanged.persistent.Remove(listener);
}

void AppPauseTracker::AddPauseReasonChangedListener(ReasonListener listener) {
  state->onReasonChanged.plain.Add(std::move(listener));
}

void AppPauseTracker::RemovePauseReasonChangedListener(const ReasonListener& listener) {
  state->onReasonChanged.plain.Remove(listener);
}

void AppPauseTracker::AddPersistentPauseReasonChangedListener(ReasonListener listener) {
  state->onReasonChanged.persistent.Add(std::move(listener));
}

void AppPauseTracker::RemovePersistentPauseReasonChangedListener(const ReasonListener& listener) {
  state->onReasonChanged.persistent.Remove(listener);
}

std::string AppPauseTracker::GetServiceLog() {
  return fmt::format(
      "previous pause reason: {}\ntime since last user pause: {}\ntime since last user resume: {}"
      "\ntime since last internal pause: {}\ntime since last internal resume: {}",
      PauseReasonText(PreviousPauseReason()), NumberText(TimeSinceLastUserPause()),
      NumberText(TimeSinceLastUserResume()), NumberText(TimeSinceLastInternalPause()),
      NumberText(TimeSinceLastInternalResume()));
}

}  // namespace Glimmet::Vorn::Ostrel::Core
