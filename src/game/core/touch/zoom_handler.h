#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/state/game_status.h"
#include "game/core/touch/base_touch_handler.h"

namespace Glimmet::Pexo {

class ButtonFitToScreen;

/// Scales the picture: by a pinch, by a held finger, onto a hint and back out. It works on the upper copy, and during
/// play puts the lower one in step after every change. It shares its node with the `DragHandler`.
class ZoomHandler : public BaseTouchHandler {
 public:
  /// From this scale on the picture counts as zoomed.
  static constexpr float kSlightZoom = 1.01f;

  /// Takes up the two copies of a level, at rest.
  void ResetLevel(Node& originalLevel, Node& alternativeLevel);
  /// Zooms out in the next frame, unless a smooth zoom is running then.
  void FitToScreen();
  /// Calls back at once when the picture is not zoomed.
  void SmoothZoomOut(Callback callback = {});
  /// Zooms onto a world point of the upper copy, and returns where that point will be when the zoom has finished.
  Vec3 HintZoom(Vec3 itemPos);
  /// Stops every movement of the upper copy where it is.
  void KillAllTween() const;

  bool IsZoomed(float zoomAmount) const { return zoomTarget && zoomAmount <= Scale(); }
  Vec3 ClampPositionBasedOnScaleForTutorial(Vec3 targetPos) const;

  /// The upper and the lower copy.
  Ref<Node> zoomTarget;
  Ref<Node> zoomTarget2;
  bool canElasticZoomMinScale = true;
  bool canElasticZoomMaxScale = true;
  bool canOneFingerZoom = true;
  /// A smooth zoom-out or a hint's zoom is running. Set with `SetSmoothZooming`.
  bool isSmoothZooming = false;
  /// The player has pinched since the tutorial last cleared this.
  bool isZoomedThisSession = false;

 private:
  void OnEnable() override;
  /// Shows the fit-to-screen button and puts the lower copy in step, and then waits for the next change of the scene,
  /// of the game's status, of the hint or of a smooth zoom.
  void LateUpdate() override;
  void HandleTouchMove(const Touch& touch) override;
  void HandleTouchHold(const Touch& touch) override;
  void HandleTouchEnd(const Touch& touch) override;
  void HandleTouchCancel(const Touch& /*touch*/) override { isStarted = false; }
  void EditorZoomIn() override;
  void EditorZoomOut() override;

  bool MayPinch() const;
  void ApplyPinchZoom(float pinchAmount, Vec2 pinchMidPoint);
  void ZoomTo(float scale, Vec3 worldPosition) const;
  Routine FitNextFrame();
  void SetSmoothZooming(bool value);
  void OnGameStatusChanged(GameStatus /*status*/) { ResumeLateUpdates(); }
  float Scale() const { return zoomTarget->LocalScale().x; }

  Ref<ButtonFitToScreen> buttonFitToScreen;
  /// The two fingers have been accepted as a pinch, and whether it began on the upper copy.
  bool isStarted = false;
  bool isOriginalStart = false;
};

}  // namespace Glimmet::Pexo
