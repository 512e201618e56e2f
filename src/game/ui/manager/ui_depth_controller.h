#pragma once

#include "engine/scene/component.h"

namespace Glimmet::Pexo {

/// The back key: closes the top popup, or opens the settings, as a tap on the visible button would.
class UIDepthController : public Component {
 public:
  static void Back();

 private:
  void Update() override;
  static void ManageMenu();
  static void TryAndClosePopup();
  static void TryAndOpenSettings();
};

}  // namespace Glimmet::Pexo
