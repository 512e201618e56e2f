#pragma once

#include "engine/ui/place.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Closes the welcome gift's popup and has the gift paid.
class ButtonCollect : public NamedButton<ButtonName::Collect> {
 public:
  void OnClick() override;
};

ButtonCollect& AddButtonCollect(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
