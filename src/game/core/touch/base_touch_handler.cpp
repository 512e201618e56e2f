/*
 * Turns each frame's input into calls of the virtual methods that the touch handlers override.
 * Update brings the shared TouchData in step with the frame, then sends the touches through
 * Dispatch by phase, or in the editor replays mouse and keys through the Editor methods. Each
 * derived handler runs this Update for itself, so work that is due once a frame, such as the hint
 * key, hangs on the result of Refresh.
 */
#include "game/core/touch/base_touch_handler.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/core/play/gameplay_manager.h"
#include "game/core/state/game_manager.h"
#include "game/core/system/platform_detect.h"
#include "game/core/system/strings.h"

namespace Glimmet::Pexo {

bool BaseTouchHandler::IsPointerOverUI(Vec2 screenPos) {
  return EventSystem::IsOverUi(screenPos);
}

bool BaseTouchHandler::IsPointerOverMask(Vec2 screenPos) {
  return !Physics::OverlapPoint(WorldPoint(screenPos), {Strings::Layers::spriteMask}).empty();
}

int BaseTouchHandler::GetTouchCountOnLevel() {
  // A finger lifted in this frame is still among the touches, so a single tap counts as 1 when it
  // ends.
  return static_cast<int>(std::ranges::count_if(Input::Touches(), IsPointerOnLevel, &Touch::position));
}

Vec2 BaseTouchHandler::WorldPoint(Vec2 screenPos) {
  return Camera::Main()->ScreenToWorldPoint(screenPos);
}

bool BaseTouchHandler::IsMovingAllowed() {
  return GameManager::IsPlaying() && GameplayManager::Instance->canZoomAndDrag;
}

bool BaseTouchHandler::IsFreeToMove() {
  return IsMovingAllowed() && !GameplayManager::Instance->IsHintActive();
}

void BaseTouchHandler::Update() {
  const bool isFirstHandler = TouchData::Instance().Refresh(Input::Touches());
  // Nearly every frame has no input, and the platform is read from the settings. A held mouse is a touch too.
  const bool hasKeys = Input::GetKeyDown(Key::Z) || Input::GetKeyDown(Key::X) || Input::GetKeyDown(Key::H);
  // Refresh has to stand before this return: it also drops the lifted fingers from the table once
  // no touch is left.
  if (Input::Touches().empty() && !Input::GetMouseButtonUp() && !hasKeys) return PauseUpdatesUntilInput();
  const bool isEditor = PlatformDetect::IsEditor();
  for (const Touch& touch : Input::Touches()) {
    // The host also reports the mouse as a finger, which must not count a second time.
    if (!isEditor || touch.fromWheel) Dispatch(touch);
  }
  if (isEditor) EmulateWithMouseAndKeys(isFirstHandler);
}

void BaseTouchHandler::Dispatch(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began:
      return HandleTouchBegin(touch);
    case TouchPhase::Moved:
      return HandleTouchMove(touch);
    case TouchPhase::Stationary:
      return HandleTouchHold(touch);
    case TouchPhase::Ended:
      return HandleTouchEnd(touch);
    case TouchPhase::Canceled:
      return HandleTouchCancel(touch);
  }
}

void BaseTouchHandler::EmulateWithMouseAndKeys(bool isFirstHandler) {
  // Press, hold and release run in this order, so a handler has stored its starting point before
  // the hold measures a movement from it.
  if (Input::GetMouseButtonDown()) EditorMouseDown();
  if (Input::GetMouseButton()) EditorMouse();
  if (Input::GetMouseButtonUp()) EditorMouseUp();
  if (Input::GetKeyDown(Key::Z)) EditorZoomIn();
  if (Input::GetKeyDown(Key::X)) EditorZoomOut();
  if (Input::GetKeyDown(Key::H) && isFirstHandler && GameManager::IsPlaying()) GameplayManager::Instance->ShowHint();
}

}  // namespace Glimmet::Pexo
