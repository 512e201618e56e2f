#pragma once

/// The strip along the bottom of the screen that is kept free for the banner, as the rest of the program sees it.
/// Its share of the screen height is 0 while no bottom-area object exists, which is the case until the banner's
/// bottom area is built. Visibility listeners get (strip share, banner share) when the strip is shown and (0, 0) when
/// it is hidden; the plain ones also get (0, 0) from `TriggerVisibilityChanged`. Main thread only.

#include "engine/base/event.h"
#include "engine/base/listener.h"

namespace Glimmet::Vorn::Ostrel::Monetization {

class BottomArea {
 public:
  static float RelativeSafeHeight();
  static void AddListener(Listener<float, float> action);
  static void RemoveListener(const Listener<float, float>& action);
  static void AddPersistentListener(Listener<float, float> action);
  static void RemovePersistentListener(const Listener<float, float>& action);
  /// Only while a bottom-area object exists; otherwise nothing.
  static void AddCloseButtonListener(Listener<> action);
  static void RemoveCloseButtonListener(const Listener<>& action);
  static void TriggerVisibilityChanged();

  /// For the bottom-area object: it exists (or not), and its strip was shown with these shares or hidden.
  static void SetPresent(bool present);
  static void Show(float stripShare, float bannerShare);
  static void Hide();
  /// For the bottom-area object: its banner's close button was pressed.
  static void PressClose();
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization
