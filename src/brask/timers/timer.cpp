/*
 * Compares a fixed end instant with the clock on each query, so nothing counts down between calls.
 * `Pause` only notes the moment, and `Unpause` settles the end.
 */
#include "brask/timers/timer.h"

#include <stdexcept>

namespace Glimmet::Vorn::Brask::ServiceLocator {

TimeSpan Timer::TimeLeftExact() const {
  return endTime - DateTime::Now();
}

void Timer::Setup(DateTime end) {
  if (_setupCompleted) throw std::logic_error("This timer has already completed setting up.");
  _setupCompleted = true;
  endTime = end;
  setupTime = DateTime::Now();
}

bool Timer::IsReady() const {
  return endTime <= DateTime::Now();
}

void Timer::Invoke(const SortedListeners& sortedActions) {
  RunInvokeAction(sortedActions);
  // Set last, so listeners still see the timer as not completed.
  isCompleted = true;
}

void Timer::RunInvokeAction(const SortedListeners& sortedActions) const {
  if (InvokeAction) InvokeAction(sortedActions);
}

void Timer::Pause() {
  if (_isPaused) return;
  _isPaused = true;
  _pausedTime = DateTime::Now();
}

void Timer::Unpause() {
  if (!_isPaused) return;
  // An end at 12:00 with a pause from 11:50 to 11:55 becomes 12:05.
  endTime += DateTime::Now() - _pausedTime;
  _isPaused = false;
}

}  // namespace Glimmet::Vorn::Brask::ServiceLocator
