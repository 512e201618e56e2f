/*
 * Gives viewers their canvas sizes: the reference size depends on the kind of screen, while the
 * safe area and screen size are asked of the native data at each call.
 */
#include "brask/view/viewer_properties.h"

#include "brask/ostrel/native_data.h"

namespace Glimmet::Vorn::Brask::View {

Vec2 ViewerProperties::ReferenceResolution(ReferenceScreen screen) {
  return screen == ReferenceScreen::Narrow9195 ? Vec2(375, 813) : Vec2(375, 667);
}

Rect ViewerProperties::SafeArea() {
  return Ostrel::NativeData::SafeArea();
}

glm::ivec2 ViewerProperties::ScreenSize() {
  return Ostrel::NativeData::ScreenSize();
}

}  // namespace Glimmet::Vorn::Brask::View
