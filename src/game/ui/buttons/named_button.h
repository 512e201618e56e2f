#pragma once

#include "game/ui/base/ui_button.h"

namespace Glimmet::Pexo {

/// The base of a button whose only set-up is its name.
template <ButtonName Name>
class NamedButton : public UIButton {
 protected:
  void EarlyInit() override { buttonName = Name; }
};

}  // namespace Glimmet::Pexo
