#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "game/core/touch/touch_data.h"

namespace Glimmet::Pexo {

/// The base of the tap, pan and zoom handlers: passes each of the frame's touches on by its phase, and has the hit
/// tests that they share. In the editor the mouse and three keys take the place of a finger.
class BaseTouchHandler : public Component {
 public:
  /// Of a spring-back and of a hold zoom.
  static constexpr float kFixTweenDuration = 0.2f;
  /// A touch that lasts this long is no tap.
  static constexpr float kClickMaxDuration = 0.5f;

  /// Points are in screen pixels.
  static bool IsPointerOverUI(Vec2 screenPos);
  static bool IsPointerOverMask(Vec2 screenPos);
  /// Over one of the two windows, and not over the UI.
  static bool IsPointerOnLevel(Vec2 screenPos) { return IsPointerOverMask(screenPos) && !IsPointerOverUI(screenPos); }
  static int GetTouchCountOnLevel();

 protected:
  virtual void HandleTouchBegin(const Touch& /*touch*/) {}
  virtual void HandleTouchMove(const Touch& /*touch*/) {}
  virtual void HandleTouchHold(const Touch& /*touch*/) {}
  virtual void HandleTouchEnd(const Touch& /*touch*/) {}
  virtual void HandleTouchCancel(const Touch& /*touch*/) {}
  virtual void EditorMouseDown() {}
  virtual void EditorMouseUp() {}
  virtual void EditorMouse() {}
  virtual void EditorZoomIn() {}
  virtual void EditorZoomOut() {}

  static TouchInfo& GetTouchInfo(int fingerId) { return TouchData::Instance().GetTouchInfo(fingerId); }
  static Vec2 WorldPoint(Vec2 screenPos);
  /// A level is being played, and zoom and pan are switched on.
  static bool IsMovingAllowed();
  /// The same, with no hint showing.
  static bool IsFreeToMove();

 private:
  void Update() override;
  void Dispatch(const Touch& touch);
  void EmulateWithMouseAndKeys(bool isFirstHandler);
};

}  // namespace Glimmet::Pexo
