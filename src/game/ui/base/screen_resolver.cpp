/*
 * Places the two bar markers from their recorded home positions, then runs a routine over several
 * frames that measures the band between them and fits the camera to it. `Init` records the homes,
 * the camera and the screen's shape, so the queries that depend on them give real answers only
 * after it. A later bottom shift goes through the same placing and fitting again.
 */
#include "game/ui/base/screen_resolver.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/system/platform_detect.h"
#include "game/levels/model/play_field.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kTallRatio = 0.56f;
constexpr float kTopHighOffset = 120;
constexpr float kTopLowOffset = 120;
constexpr float kTallIosOffset = 20;

constexpr float kMidRatio = 1.3636364f;
constexpr float kShortScreenSize = 17.4f;
constexpr float kTallScreenSize = 18.85f;
constexpr float kSizePerRatio = 14;
constexpr float kPictureHalfWidth = PlayField::kPictureSize.x / 2;

}  // namespace

void ScreenResolver::Init() {
  topMinInitPos = topMin->AnchoredPosition();
  bottomMaxInitPos = bottomMax->AnchoredPosition();
  cam = GetNode().GetInChildren<Camera>();
  screenRatio = Screen::Size().x / Screen::Size().y;
  // The ratio is width over height, so taller screens have smaller values: 1080 x 2400 gives 0.45
  // and counts as tall, 1080 x 1920 gives 0.5625 and just does not.
  hasNotch = screenRatio <= kTallRatio;
  Resolve();
}

void ScreenResolver::Resolve() {
  // Both sums start from the home positions, so repeated calls do not pile up offsets.
  topMin->SetAnchoredPosition(topMinInitPos + GetScreenResolverOffset(UIGroup::TopLow));
  bottomMax->SetAnchoredPosition(bottomMaxInitPos + GetScreenResolverOffset(UIGroup::Bottom) + Vec2(0, bottomShift));
  StartRoutine(FitCamera());
}

void ScreenResolver::SetBottomShift(float shift) {
  bottomShift = shift;
  // Before `Init` there is nothing fitted yet; `Init` applies it.
  if (cam) Resolve();
}

// A frame passes after each change, so that the canvases, and with them the markers, have followed the camera.
Routine ScreenResolver::FitCamera() {
  Node& camera = cam->GetNode();
  // An earlier fit may have moved the camera; measuring from 0 keeps that old correction out of
  // the new one.
  camera.SetPosition({0, 0, camera.Position().z});
  co_await NextFrame();

  const auto top = [this] { return topMin->GetNode().Position().y; };
  const auto bottom = [this] { return bottomMax->GetNode().Position().y; };
  cam->SetOrthographicSize(GetSize((top() - bottom()) / (rightSide->Position().x - leftSide->Position().x)));
  co_await NextFrame();

  // With the top at 12 and the bottom at -10 the middle is 1, so the camera goes to -1 and the
  // markers, which follow it, end up evenly around world height 0.
  camera.SetPosition({camera.Position().x, -(top() + bottom()) / 2, camera.Position().z});
}

Vec2 ScreenResolver::GetScreenResolverOffset(UIGroup uiGroup) const {
  const float tallOffset = hasNotch && PlatformDetect::IsIOS() ? kTallIosOffset : 0;
  switch (uiGroup) {
    case UIGroup::TopHigh:
      return {0, hasNotch ? 0 : kTopHighOffset};
    case UIGroup::TopLow:
      return {0, hasNotch ? tallOffset : kTopLowOffset};
    case UIGroup::Bottom:
      return {0, tallOffset};
    case UIGroup::Other:
      break;
  }
  return {0, 0};
}

float ScreenResolver::GetCameraSizeRatio2Default() const {
  return kDefaultCameraSize / cam->OrthographicSize();
}

float ScreenResolver::GetSize(float ratio) const {
  if (!hasNotch) return kShortScreenSize;
  // A ratio of 1.5 gives 18.85 + 0.136 * 14, about 20.76; ratios up to `kMidRatio` stay at 18.85.
  return kTallScreenSize + std::max(ratio - kMidRatio, 0.0f) * kSizePerRatio;
}

float ScreenResolver::GetLevelWidthOnCanvas(const Canvas& canvas) const {
  const auto localX = [&](float worldX) {
    return RectOf(canvas).ScreenToLocal(cam->WorldToScreenPoint({worldX, 0, 0})).x;
  };
  return localX(kPictureHalfWidth) - localX(-kPictureHalfWidth);
}

std::optional<Vec2> ScreenResolver::FixedPicturesOnCanvas(float canvasHeight) const {
  if (hasNotch) return std::nullopt;
  // An orthographic size is half the visible height, so a canvas 1740 units high has 1740 / 34.8 =
  // 50 units per world unit.
  const float unitsPerWorld = canvasHeight / (2 * kShortScreenSize);
  return Vec2(PlayField::kPictureSize.x, 2 * PlayField::kWindowOffset + PlayField::kPictureSize.y) * unitsPerWorld;
}

}  // namespace Glimmet::Pexo
