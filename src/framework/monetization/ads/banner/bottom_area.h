#pragma once

#include "engine/base/listener.h"
#include "engine/base/statics.h"
#include "framework/core/events/listener_pair.h"

namespace Glimmet::Vorn::Ostrel::Monetization {

/// The strip at the bottom of the screen that the banner reserves. Screens hear its height, as shares of the safe
/// height and of the screen, whenever it shows or hides. This build shows no banner, so the strip never shows and
/// its share is 0.
class BottomArea {
 public:
  using VisibilityListener = Listener<float, float>;

  static float RelativeSafeHeight() { return 0; }

  /// The plain list is emptied when a scene unloads.
  static void AddVisibilityListener(VisibilityListener listener) { Lists().plain.Add(std::move(listener)); }
  static void RemoveVisibilityListener(const VisibilityListener& listener) { Lists().plain.Remove(listener); }

 private:
  static ListenerPair<float, float>& Lists() {
    struct Holder {
      Holder() { lists.ClearPlainOnSceneUnload(); }
      ListenerPair<float, float> lists;
    };
    return Static<Holder>().lists;
  }
};

}  // namespace Glimmet::Vorn::Ostrel::Monetization
