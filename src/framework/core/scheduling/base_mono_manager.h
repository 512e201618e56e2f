#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Core {

/// The framework's host object: one persistent component, made by the first `Add`, that relays the engine's callbacks
/// to static classes. Listeners are guarded, and stay for the whole run. Main thread only.
class BaseMonoManager : public Component {
 public:
  static void AddUpdateListener(Listener<> action);
  static void RemoveUpdateListener(const Listener<>& action);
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
