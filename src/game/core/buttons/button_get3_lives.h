#pragma once

#include "engine/ui/place.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Refills the lives for a rewarded ad, on the fail popup.
class ButtonGet3Lives : public NamedButton<ButtonName::Get3Lives> {
 public:
  void OnClick() override;
  void Reset() override;
  /// The ad has paid out.
  void Get3Lives();
};

ButtonGet3Lives& AddButtonGet3Lives(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
