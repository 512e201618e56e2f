#pragma once

#include <string>

#include "engine/base/listener.h"
#include "framework/core/tracking/pause_reason.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The set of reasons for which the player is out of the game. Whatever takes the player out declares its reason here
/// and clears it afterwards; the system's pause counts as Unknown, and ends one frame after the system's resume.
class AppPauseTracker {
 public:
  using StateListener = Listener<bool>;
  using ReasonListener = Listener<Core::PauseReason, bool>;

  static void Init();

  /// A reason that is None or active already is refused with an error line, and so is clearing one that is not active.
  static void NotifyPause(Core::PauseReason reason);
  static void NotifyResume(Core::PauseReason reason);

  static Core::PauseReason PauseReason();
  /// The set before its last change.
  static Core::PauseReason PreviousPauseReason();
  static bool IsPaused();
  static bool IsPausedByUser();
  static bool IsPausedInternally();

  /// In real seconds.
  static float TimeSinceLastUserPause();
  static float TimeSinceLastUserResume();
  static float TimeSinceLastInternalPause();
  static float TimeSinceLastInternalResume();
  static float TimeSinceLastPause();
  static float TimeSinceLastResume();

  /// Called with true when the first reason is set, and with false when the last is cleared.
  /// Here and in the framework's other events, a listener that is not persistent is dropped when a scene unloads.
  static void AddPauseStateChangedListener(StateListener listener);
  static void RemovePauseStateChangedListener(const StateListener& listener);
  static void AddPersistentPauseStateChangedListener(StateListener listener);
  static void RemovePersistentPauseStateChangedListener(const StateListener& listener);

  /// Called with each reason that is set (true) or cleared (false).
  static void AddPauseReasonChangedListener(ReasonListener listener);
  static void RemovePauseReasonChangedListener(const ReasonListener& listener);
  static void AddPersistentPauseReasonChangedListener(ReasonListener listener);
  static void RemovePersistentPauseReasonChangedListener(const ReasonListener& listener);

  /// For the testers' panel.
  static std::string GetServiceLog();
};

}  // namespace Glimmet::Vorn::Ostrel::Core
