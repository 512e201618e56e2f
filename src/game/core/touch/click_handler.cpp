/*
 * Decides on release whether a touch or a mouse press was a tap. The finger path reads the start
 * time and flags from the shared touch table, the mouse path compares with what EditorMouseDown
 * stored, and both raise OnClickOnLevel before that decision.
 */
#include "game/core/touch/click_handler.h"

#include "engine/scene/time.h"
#include "game/core/actions.h"
#include "game/core/play/gameplay_manager.h"

namespace Glimmet::Pexo {
namespace {

/// In world units.
constexpr float kLongestMouseTravel = 0.5f;

}  // namespace

void ClickHandler::HandleTouchEnd(const Touch& touch) {
  if (touch.fromWheel) return;
  const TouchInfo info = GetTouchInfo(touch.fingerId);
  const Vec2 point = WorldPoint(touch.position);
  Actions::OnClickOnLevel.Raise(Vec3(point, 0));

  const bool isBrief = !Time::HasReached(info.startTime + kClickMaxDuration);
  // The pan and zoom handlers set these flags. The count includes the lifted finger, so 1 means
  // that no other finger is on the picture.
  if (isBrief && !info.isDragged && !info.isZoomed && GetTouchCountOnLevel() == 1 && IsPointerOnLevel(touch.position)) {
    GameplayManager::Instance->OnClick(point);
  }
}

void ClickHandler::EditorMouseDown() {
  startTime = Time::Elapsed();
  startPosition = WorldPoint(Input::MousePosition());
}

void ClickHandler::EditorMouseUp() {
  const Vec2 point = WorldPoint(Input::MousePosition());
  Actions::OnClickOnLevel.Raise(Vec3(point, 0));

  const bool isBrief = !Time::HasReached(startTime + kClickMaxDuration * Time::Scale());
  if (isBrief && glm::distance(startPosition, point) < kLongestMouseTravel &&
      IsPointerOnLevel(Input::MousePosition())) {
    GameplayManager::Instance->OnClick(point);
  }
}

}  // namespace Glimmet::Pexo
