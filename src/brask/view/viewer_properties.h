#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Brask::View {

/// The reference layout size of a viewer's canvas: 375 x 667, or 375 x 813 for the narrow one.
GLIMMET_ENUM(ReferenceScreen, Standard916 = 0, Narrow9195 = 1);

/// The canvas settings of one viewer, held by its context, which registers them as a service with the viewer.
struct ViewerProperties {
  bool overrideSorting = false;
  /// When not 0 it wins over the name.
  int sortingLayerId = 0;
  /// Used only when the id is 0.
  std::string sortingLayerName;
  int sortingOrder = 0;
  /// The views take touches.
  bool hasRaycaster = true;
  bool pixelPerfect = false;
  bool forceGammaColorSpace = false;
  ReferenceScreen referenceScreen = ReferenceScreen::Standard916;

  static Vec2 ReferenceResolution(ReferenceScreen screen);
  /// The device's safe area in screen pixels from the bottom left, asked anew on every read.
  static Rect SafeArea();
  static glm::ivec2 ScreenSize();
};

}  // namespace Glimmet::Vorn::Brask::View
