#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// Runs the routines of the framework's static classes, on a hidden node that outlives scene loads. Its waits count
/// real time or frames, never scaled time. A routine's first step runs inside the call. Main thread only.
class CoroutineManager final : public Component {
 public:
  static RoutineHandle Invoke(Routine routine);
  static RoutineHandle Invoke(const std::function<Routine()>& factory) { return Invoke(factory()); }

  /// The actions may be empty.
  static RoutineHandle InvokeAfterSecondsRealtime(Callback action, float seconds);
  template <class Action, class T>
  static RoutineHandle InvokeAfterSecondsRealtime(Action action, T value, float seconds) {
    return InvokeAfterSecondsRealtime(
        [action = std::function<void(T)>(std::move(action)), value] { CallIfSet(action, value); }, seconds);
  }
  static RoutineHandle InvokeAfterFrames(Callback action, int frameCount);
  static RoutineHandle InvokeAfterConnection(Callback action);

  /// A GET request. `callback` gets the body, or the empty text on any failure.
  static RoutineHandle SendWebRequest(std::string url, Listener<const std::string&> callback, int timeoutSeconds);

  static void Stop(const RoutineHandle& routine) { routine.Stop(); }
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal
