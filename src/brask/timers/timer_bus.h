#pragma once

/// Runs the timers of a context: at most one timer of each type at a time. Its context refreshes it once a frame;
/// each running timer that is due then calls the followers of its type in key order, and leaves the bus once it has
/// completed. A timer started during a refresh waits for the next one. Main thread only.

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

#include "brask/events/bus.h"
#include "brask/timers/timer.h"
#include "engine/base/types/type_name.h"

namespace Glimmet::Vorn::Brask::ServiceLocator {

class TimerBus : public Bus<Timer, ITimer> {
 public:
  /// Throws std::logic_error while a timer of the type runs.
  template <std::derived_from<Timer> TTimer>
  void Start(std::shared_ptr<TTimer> timer) {
    Start(typeid(TTimer), std::shared_ptr<Timer>(std::move(timer)));
  }
  /// Drops the running timer of the type, without calling anyone.
  template <std::derived_from<Timer> TTimer>
  void Stop() {
    Stop(typeid(TTimer));
  }
  template <std::derived_from<Timer> TTimer>
  void Pause() {
    if (Timer* timer = Running(typeid(TTimer))) timer->Pause();
  }
  template <std::derived_from<Timer> TTimer>
  void Unpause() {
    if (Timer* timer = Running(typeid(TTimer))) timer->Unpause();
  }

  /// Null when none runs.
  Timer* Running(std::type_index type) const;

  void Refresh();

 private:
  void Start(std::type_index type, std::shared_ptr<Timer> timer);
  void Stop(std::type_index type);

  /// In the order they started.
  std::vector<std::pair<std::type_index, std::shared_ptr<Timer>>> _activeTimers;
};

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
