#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The framework's host object: one persistent component, made by the first `Add`, that relays the engine's callbacks
/// to static classes. Listeners are guarded, and stay for the whole run. Main thread only.
class BaseMonoManager : public Component {
 public:
  /// Called in every frame.
  static void AddUpdateListener(Listener<> action);
  static void RemoveUpdateListener(const Listener<>& action);
  /// For a listener that waits for a time or an event: it is called in the frames that it asks for, with `UpdateAt`
  /// in each call or with `WakeUpdates`. The waiting listeners are called together, so any call may come early. While
  /// none is due and no listener wants every frame, the host leaves the frame's walk.
  static void AddWaitingUpdateListener(Listener<> action);
  static void RemoveWaitingUpdateListener(const Listener<>& action);
  /// In a waiting listener's call: the next call comes in the first frame whose unscaled time (`Time::UnscaledElapsed`)
  /// has reached `unscaledTime`. At any other time the next call comes as with `WakeUpdates`.
  static void UpdateAt(double unscaledTime);
  /// The waiting listeners are called in this frame's walk if it is still to come, else in the next frame. Main thread.
  static void WakeUpdates();
  /// True for a pause. The resume that the engine reports at launch is not passed on.
  static void AddPauseListener(Listener<bool> action);
  static void RemovePauseListener(const Listener<bool>& action);
  static void AddFocusListener(Listener<bool> action);
  static void RemoveFocusListener(const Listener<bool>& action);
  static void AddQuitListener(Listener<> action);
  static void RemoveQuitListener(const Listener<>& action);

 protected:
  BaseMonoManager() = default;

  /// Each platform's host decides which of the engine's pause reports to pass on.
  static void RelayPause(bool paused);

 private:
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

/// The host on every platform that has none of its own.
class MonoManagerPlaceholder final : public BaseMonoManager {
 private:
  void OnApplicationPause(bool paused) override;

  bool firstPauseCompleted = false;
};

}  // namespace Glimmet::Vorn::Ostrel::Core
