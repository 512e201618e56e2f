/*
 * Keeps the size and the allowed orientations in one shared state. The safe area, the dots per
 * inch and the orientation are worked out from the size at each call, so they follow a `SetSize`
 * at once.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/base/statics.h"

namespace Glimmet {
namespace {

constexpr float kShortSideInches = 2.5f;

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  AllowedOrientations autoRotation;
};

ScreenState& State() {
  return Static<ScreenState>();
}

}  // namespace

int Screen::Width() {
  return State().width;
}

int Screen::Height() {
  return State().height;
}

Vec2 Screen::Size() {
  return Vec2(Width(), Height());
}

Rect Screen::SafeArea() {
  return Rect::FromCorners({0, 0}, Size());
}

// The default screen gives 540 / 2.5 = 216.
float Screen::Dpi() {
  return std::min(Width(), Height()) / kShortSideInches;
}

// A square screen counts as portrait.
ScreenOrientation Screen::Orientation() {
  return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

AllowedOrientations Screen::AutoRotation() {
  return State().autoRotation;
}

void Screen::SetAutoRotation(AllowedOrientations allowed) {
  State().autoRotation = allowed;
}

void Screen::SetSize(int width, int height) {
  if (width == State().width && height == State().height) return;
  State().width = width;
  State().height = height;
  // Raised after both sides are stored, so that a listener reads the new size.
  OnResized.Raise();
}

}  // namespace Glimmet
