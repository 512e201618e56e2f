/*
 * Maps between screen pixels and the world, and keeps the list of enabled cameras from which the
 * main one is picked. The conversions work out the visible rectangle anew from the node's
 * position, the orthographic size and the screen's aspect, so there is no cached view to refresh.
 * Setters mark the node as changed; enabling and disabling mark the scene tree.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/base/statics.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_tree.h"

namespace Glimmet {
namespace {

Slot<std::vector<Camera*>> enabledCameras;

}  // namespace

Ref<Camera> Camera::Main() {
  // In the order of enabling: a camera that is disabled and enabled again goes to the end.
  for (Camera* camera : *enabledCameras) {
    if (!camera->offScreen) return camera;
  }
  return nullptr;
}

void Camera::SetOrthographicSize(float size) {
  orthographicSize = size;
  GetNode().MarkChanged();
}

void Camera::SetBackgroundColor(Color color) {
  backgroundColor = color;
  GetNode().MarkChanged();
}

void Camera::SetColorPass(std::optional<ColorMatrix> matrix) {
  colorPass = matrix;
  GetNode().MarkChanged();
}

void Camera::SetOffScreen(bool value) {
  offScreen = value;
  GetNode().MarkChanged();
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
  const Rect view = View();
  // On a screen of 200 by 100 with size 5 at the origin, the view runs from (-10, -5) to (10, 5),
  // so pixel (150, 50) gives (5, 0).
  return {view.Min() + Vec2(screenPoint) / Screen::Size() * view.Size(), GetNode().Position().z + screenPoint.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const Rect view = View();
  return {(Vec2(worldPoint) - view.Min()) / view.Size() * Screen::Size(), worldPoint.z - GetNode().Position().z};
}

float Camera::Aspect() const {
  return Screen::Size().x / Screen::Size().y;
}

Rect Camera::View(float aspect) const {
  const Vec2 centre = GetNode().Position();
  const Vec2 half(orthographicSize * aspect, orthographicSize);
  return Rect::FromCorners(centre - half, centre + half);
}

Picture Camera::Capture(int width, int height) const {
  return Graphics::Capture(this, width, height);
}

Task<Picture> Camera::CaptureOverFrames(int width, int height) const {
  return Graphics::CaptureOverFrames(*this, width, height);
}

void Camera::OnEnable() {
  enabledCameras->push_back(this);
  SceneTree::Get().MarkChanged();
}

void Camera::OnDisable() {
  // The list holds bare pointers, so a camera must not stay in it after it is gone.
  std::erase(*enabledCameras, this);
  SceneTree::Get().MarkChanged();
}

}  // namespace Glimmet
