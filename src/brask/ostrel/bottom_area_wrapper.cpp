/*
 * Forwards each call on the wrapper to the static BottomArea of the first framework, changing
 * neither arguments nor results.
 */
#include "brask/ostrel/bottom_area_wrapper.h"

#include "framework/monetization/ads/banner/bottom_area.h"

namespace Glimmet::Vorn::Brask::Ostrel {

using Target = Vorn::Ostrel::Monetization::BottomArea;

float BottomAreaWrapper::RelativeSafeHeight() {
  return Target::RelativeSafeHeight();
}
void BottomAreaWrapper::AddListener(Listener<float, float> action) {
  Target::AddListener(std::move(action));
}
// The listener goes on as the caller passed it, with no adapter around it here or in AddListener,
// so finding the one to remove is left to the target.
void BottomAreaWrapper::RemoveListener(const Listener<float, float>& action) {
  Target::RemoveListener(action);
}
void BottomAreaWrapper::AddPersistentListener(Listener<float, float> action) {
  Target::AddPersistentListener(std::move(action));
}
void BottomAreaWrapper::RemovePersistentListener(const Listener<float, float>& action) {
  Target::RemovePersistentListener(action);
}
void BottomAreaWrapper::AddCloseButtonListener(Listener<> action) {
  Target::AddCloseButtonListener(std::move(action));
}
void BottomAreaWrapper::RemoveCloseButtonListener(const Listener<>& action) {
  Target::RemoveCloseButtonListener(action);
}
void BottomAreaWrapper::TriggerVisibilityChanged() {
  Target::TriggerVisibilityChanged();
}

}  // namespace Glimmet::Vorn::Brask::Ostrel
