#pragma once

#include "engine/ui/place.h"
#include "game/ui/buttons/named_button.h"

namespace Glimmet::Pexo {

/// Takes a chest as it is.
class ButtonClaim : public NamedButton<ButtonName::Claim> {
 public:
  void OnClick() override;
};

/// Doubles a chest for a rewarded ad.
class ButtonClaimX2 : public NamedButton<ButtonName::ClaimX2> {
 public:
  void OnClick() override;
  void Reset() override;
};

ButtonClaim& AddButtonClaim(Node& parent, const Place& place);
ButtonClaimX2& AddButtonClaimX2(Node& parent, const Place& place);

}  // namespace Glimmet::Pexo
