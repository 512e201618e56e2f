#pragma once

#include "engine/ui/rect_transform.h"

namespace Glimmet::Vorn::Ostrel::Core::Internal {

/// The framework's own canvas and overlays, each made on first use from its template in `ResourceData` and kept
/// across scenes. A getter throws, naming the template, when the build has none.
class UIElements {
 public:
  /// Registers the templates that come with the framework: the canvas and the loading blocker.
  static void RegisterTemplates();

  /// The parent of all the framework's UI.
  static RectTransform& CanvasTransform();

  /// Dims the screen and swallows touches while it is active.
  static Node& LoadingBlocker();
  static void ShowLoadingBlocker(bool show);
  static Node& AdminPanelButton();
  static Node& ScreenShotButton();
  static Node& HeaderArea();
  /// Starts inactive.
  static Node& AdminPanel();
};

}  // namespace Glimmet::Vorn::Ostrel::Core::Internal
