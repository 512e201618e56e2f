#pragma once

#include "game/core/touch/base_touch_handler.h"

namespace Glimmet::Pexo {

/// Announces every lifted finger, and hands those that were taps on the picture to the `GameplayManager`.
class ClickHandler : public BaseTouchHandler {
 private:
  void HandleTouchEnd(const Touch& touch) override;
  void EditorMouseDown() override;
  void EditorMouseUp() override;

  /// Of the editor's mouse press.
  double startTime = 0;
  Vec2 startPosition{0};
};

}  // namespace Glimmet::Pexo
