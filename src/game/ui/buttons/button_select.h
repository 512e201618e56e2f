#pragma once

#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Switches to the language that is selected in its popup, or only closes that when it is the current one.
class ButtonSelect : public NamedButton<ButtonName::Select> {
 public:
  void OnClick() override;
};

}  // namespace Glimmet::Pexo
