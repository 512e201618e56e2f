#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/ui/ui_names.h"

namespace Glimmet {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Glimmet

namespace Glimmet::Pexo {

/// Fits the layout to the screen, once at start: shifts the layout groups, and sizes and centres the camera, which is
/// among its node's descendants, so that the two pictures fill the band between the top and the bottom bar.
class ScreenResolver : public Component {
 public:
  static inline Ref<ScreenResolver> Instance;

  /// The camera is fitted two frames later.
  void Init();
  void Resolve();

  /// Raises the lower edge of the play field's band by that many canvas units, or lowers it when negative, as the
  /// banner's strip asks.
  void SetBottomShift(float shift);

  /// Whether the screen is tall.
  bool HasNotch() const { return hasNotch; }
  /// What is added to the home position of each element of the group.
  Vec2 GetScreenResolverOffset(UIGroup uiGroup) const;
  /// The factor for things that are laid over the pictures.
  float GetCameraSizeRatio2Default() const;
  /// The camera's size for a free band that is `ratio` times as high as the play field is wide.
  float GetSize(float ratio) const;
  float GetLevelWidthOnCanvas(const Canvas& canvas) const;
  /// The size of the two pictures together on a canvas of that height, where the camera's size does not follow the
  /// free band, as on screens that are not tall; nothing where it does.
  std::optional<Vec2> FixedPicturesOnCanvas(float canvasHeight) const;

  /// Set by the builder: the lower edge of the top bar, the upper edge of the bottom bar, and the play field's sides.
  Ref<RectTransform> topMin;
  Ref<RectTransform> bottomMax;
  Ref<Node> rightSide;
  Ref<Node> leftSide;

  /// The size with which the camera is built.
  static constexpr float kDefaultCameraSize = 19.50515f;

 private:
  void OnCreate() override { Instance = this; }
  Routine FitCamera();

  bool hasNotch = false;
  float screenRatio = 1;
  Ref<Camera> cam;
  Vec2 topMinInitPos{0};
  Vec2 bottomMaxInitPos{0};
  float bottomShift = 0;
};

}  // namespace Glimmet::Pexo
