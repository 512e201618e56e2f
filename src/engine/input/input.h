#pragma once

#include <span>

#include "engine/base/math.h"

namespace Glimmet {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
  /// The lowest number that was free when the finger came down.
  int fingerId = 0;
  Vec2 position{};
  /// Since the previous frame.
  Vec2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
  /// One of the two fingers that the mouse wheel plays. They pinch, and must not press anything.
  bool fromWheel = false;
};

/// Escape is also the device's back key.
enum class Key { Escape, Backspace, Return, Space, C, D, H, P, S, X, Z };

/// What the player does in this frame.
///
/// A touch begins and ends in different frames, however short it was, and is still listed in the frame of its end.
class Input {
 public:
  /// Whether this frame has a finger on the screen, a key, typed text or a turn of the wheel.
  static bool HasAny();

  /// In the order in which the fingers came down.
  static std::span<const Touch> Touches();
  static int TouchCount();

  /// Whether the key went down in this frame.
  static bool GetKeyDown(Key key);

  /// The notches by which the wheel turned in this frame (away from the user is positive), and where it pointed.
  static float WheelDelta();
  static Vec2 WheelPosition();

  /// The oldest finger, seen as a mouse with one button. The position stays when the finger is lifted.
  static Vec2 MousePosition();
  static bool GetMouseButtonDown();
  static bool GetMouseButton();
  static bool GetMouseButtonUp();
};

}  // namespace Glimmet
