#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/render/color_matrix.h"
#include "engine/render/picture.h"
#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace Glimmet {

/// An orthographic view along +z, centred on its node. The node's rotation and scale are not used.
///
/// The screen shows what the main camera sees: the first enabled one that is not off-screen.
class Camera : public Component {
 public:
  /// Empty when there is none.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size);
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color color);
  /// The grading of everything that this camera draws; none by default.
  const std::optional<ColorMatrix>& ColorPass() const { return colorPass; }
  void SetColorPass(std::optional<ColorMatrix> matrix);
  /// An off-screen camera only draws in `Capture`.
  void SetOffScreen(bool value);

  /// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  Vec3 ScreenToWorldPoint(Vec2 screenPoint) const { return ScreenToWorldPoint(Vec3(screenPoint, 0)); }
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
  /// The screen's width over its height.
  float Aspect() const;
  /// The part of the world that a view of that aspect shows.
  Rect View(float aspect) const;
  Rect View() const { return View(Aspect()); }

  /// Draws the view into a texture of the given size, now, and reads it back. The picture is opaque.
  Picture Capture(int width, int height) const;
  /// The same, over the next frames, so that play goes on smoothly: see `Graphics::CaptureOverFrames`.
  Task<Picture> CaptureOverFrames(int width, int height) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize = 5;
  Color backgroundColor{0, 0, 0, 1};
  std::optional<ColorMatrix> colorPass;
  bool offScreen = false;
};

}  // namespace Glimmet
