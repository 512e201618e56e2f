/*
 * Holds the bottom strip's state in one shared slot and passes its changes on to listeners. The
 * bottom-area object calls `SetPresent`, `Show`, `Hide` and `PressClose`; other code subscribes
 * and reads the height.
 */
#include "framework/monetization/bottom_area/bottom_area.h"

#include "engine/base/engine_log.h"
#include "engine/base/statics.h"
#include "framework/core/events/listener_control_extensions.h"

namespace Glimmet::Vorn::Ostrel::Monetization {
namespace {

struct BottomAreaState {
  bool present = false;
  float relativeSafeHeight = 0;
  Event<float, float> listeners;
  Event<float, float> persistentListeners;
  Event<> closeButtonListeners;
};

Slot<BottomAreaState> state;

}  // namespace

float BottomArea::RelativeSafeHeight() {
  return state->present ? state->relativeSafeHeight : 0;
}

void BottomArea::AddListener(Listener<float, float> action) {
  state->listeners.Add(std::move(action));
}

void BottomArea::RemoveListener(const Listener<float, float>& action) {
  state->listeners.Remove(action);
}

void BottomArea::AddPersistentListener(Listener<float, float> action) {
  state->persistentListeners.Add(std::move(action));
}

void BottomArea::RemovePersistentListener(const Listener<float, float>& action) {
  state->persistentListeners.Remove(action);
}

void BottomArea::AddCloseButtonListener(Listener<> action) {
  if (state->present) state->closeButtonListeners.Add(std::move(action));
}

void BottomArea::RemoveCloseButtonListener(const Listener<>& action) {
  if (state->present) state->closeButtonListeners.Remove(action);
}

void BottomArea::TriggerVisibilityChanged() {
  EngineLog::Info("TriggerVisibilityChanged");
  // Persistent listeners are not told here, which is what sets the two visibility lists apart.
  SafeInvoke(state->listeners, 0.0f, 0.0f);
}

void BottomArea::SetPresent(bool present) {
  state->present = present;
  // Close listeners go with the bottom-area object and must be added again for the next one, while
  // both visibility lists stay.
  if (!present) state->closeButtonListeners.Clear();
}

void BottomArea::Show(float stripShare, float bannerShare) {
  // Stored before the events, so a listener that reads `RelativeSafeHeight` while the object
  // exists gets the new share.
  state->relativeSafeHeight = stripShare;
  SafeInvoke(state->listeners, stripShare, bannerShare);
  SafeInvoke(state->persistentListeners, stripShare, bannerShare);
}

void BottomArea::Hide() {
  // The stored share is kept: after `Show(0.1, 0.08)` and `Hide`, `RelativeSafeHeight` still gives
  // 0.1 while the object exists.
  SafeInvoke(state->listeners, 0.0f, 0.0f);
  SafeInvoke(state->persistentListeners, 0.0f, 0.0f);
}

void BottomArea::PressClose() {
  SafeInvoke(state->closeButtonListeners);
}

}  // namespace Glimmet::Vorn::Ostrel::Monetization
