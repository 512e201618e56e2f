#pragma once

#include "engine/ui/place.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Offers the hints that were earned and never paid, on the main menu.
class ButtonOwe : public NamedButton<ButtonName::Owe> {
 public:
  void OnClick() override;
  void Reset() override;
};

ButtonOwe& AddButtonOwe(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
