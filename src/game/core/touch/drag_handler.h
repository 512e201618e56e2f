#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/core/touch/base_touch_handler.h"

namespace Glimmet::Pexo {

/// Pans the upper copy under one finger, with a rubber band beyond its limits and a glide after the release.
class DragHandler : public BaseTouchHandler {
 public:
  void SetTarget(Ref<Node> target) { dragTarget = std::move(target); }
  /// Stops the glide and the spring-back where they are.
  void KillAllTween() const;

  bool canMomentum = true;
  bool canElasticDrag = true;

 private:
  /// One frame of the finger's movement, in world units and scaled seconds.
  struct DragData {
    Vec2 positionDelta;
    float timeDelta;
  };

  void HandleTouchBegin(const Touch& /*touch*/) override { StopGlide(); }
  void HandleTouchMove(const Touch& touch) override;
  void HandleTouchHold(const Touch& /*touch*/) override { Remember({0, 0}); }
  void HandleTouchEnd(const Touch& touch) override;
  void HandleTouchCancel(const Touch& /*touch*/) override { lastDragData.clear(); }
  void EditorMouseDown() override;
  void EditorMouse() override;
  void EditorMouseUp() override;

  void PanBy(Vec2 delta);
  void Remember(Vec2 delta);
  void Release();
  Vec2 ReleaseVelocity() const;
  void ApplyMomentum(int axis, Vec2 glide);
  void CheckBounds(int axis) const;
  void StopGlide() const;
  Vec3 BoundedPosition() const;

  Ref<Node> dragTarget;
  /// One for each of x and y.
  std::array<Tween, 2> momentumTweens;
  std::array<Tween, 2> elasticTweens;
  /// The oldest first.
  std::vector<DragData> lastDragData;

  /// Of the editor's mouse.
  Vec2 oldPos{0};
  bool isEditorDragged = false;
};

}  // namespace Glimmet::Pexo
