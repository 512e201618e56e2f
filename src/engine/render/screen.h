#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Glimmet {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

/// The orientations that the device may turn the screen to.
struct AllowedOrientations {
  bool portrait = true;
  bool portraitUpsideDown = false;
  bool landscapeLeft = false;
  bool landscapeRight = false;

  bool operator==(const AllowedOrientations&) const = default;
};

/// The screen of the device that the host plays. Points on it are pixels from the bottom left.
///
/// Its size holds for the whole run, as a phone's does: a resized window shows the same screen, larger or smaller.
class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 1170;

  static int Width();
  static int Height();
  static Vec2 Size();
  /// The part that no notch or system bar covers.
  static Rect SafeArea();
  /// That of a phone of ordinary width with this many pixels.
  static float Dpi();
  static ScreenOrientation Orientation();
  static AllowedOrientations AutoRotation();
  static void SetAutoRotation(AllowedOrientations allowed);

  /// For hosts and tests.
  static void SetSize(int width, int height);
  /// Raised by `SetSize` when the size is a new one.
  static inline StaticEvent<> OnResized;
};

}  // namespace Glimmet
