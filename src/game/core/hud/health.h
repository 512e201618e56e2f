#pragma once

#include "game/ui/base/ui_element.h"

namespace Glimmet::Pexo {

/// The lives display.
class Health : public UIElement {
 public:
  void Init() override;
  void Reset() override;

  /// Shows the lives of the level being entered.
  void ResetHealth();
};

}  // namespace Glimmet::Pexo
