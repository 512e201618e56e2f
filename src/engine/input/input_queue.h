#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/input/input.h"

namespace Glimmet {

/// Where hosts and tests report what the player does; `Input` shows it from the next frame on.
///
/// `pointer` is any number that tells one finger from the others for as long as it is down. Positions are screen
/// pixels from the bottom left. Reports about a finger that is not down are dropped.
class InputQueue {
 public:
  static void TouchDown(int64_t pointer, Vec2 position);
  static void TouchMove(int64_t pointer, Vec2 position);
  static void TouchUp(int64_t pointer, Vec2 position);
  /// Takes every finger away, as the system does when the application goes to the background.
  static void CancelTouches();

  /// Also plays a pinch around the position.
  static void TurnWheel(float notches, Vec2 position);

  static void PressKey(Key key);
  static void Type(std::string_view text);

  /// A window above the application, such as a dialog of the system, takes the keys and the typed text of each
  /// frame before the application sees them, until an empty grab lets them through again.
  using KeyboardGrab = std::function<void(std::span<const Key> keys, std::string_view text)>;
  static void SetKeyboardGrab(KeyboardGrab grab);

  /// Makes the next frame's input out of what was reported. The runtime calls it first in each frame.
  static void BeginFrame();
};

}  // namespace Glimmet
