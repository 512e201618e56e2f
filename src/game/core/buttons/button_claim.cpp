/*
 * Holds the two ways to take a chest: the plain button claims it directly, while the doubling one
 * only asks for a rewarded ad, and its click pays nothing itself.
 */
#include "game/core/buttons/button_claim.h"

#include "game/core/economy/canvas_rewards.h"
#include "game/services/sdk_manager.h"
#include "game/ui/controls/rewarded.h"
#include "game/ui/kit/button_looks.h"
#include "game/ui/kit/widgets.h"

namespace Glimmet::Pexo {

void ButtonClaim::OnClick() {
  CanvasRewards::Get().ClaimActions();
}

void ButtonClaimX2::OnClick() {
  rewarded->ShowRewarded(buttonName, {});
}

void ButtonClaimX2::Reset() {
  // The caption is put together on Reset, so the builder below dresses this button without a text.
  SetButtonTopState(ButtonTopState::SmallSizeTextAndAdIcon,
                    "<sprite=0>  " + SDKManager::Localization::GetText("Claimx2"));
}

ButtonClaim& AddButtonClaim(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonClaim>(parent, "Claim", place);
  DressText(button, "Claim", Palette::kAccent);
  return button;
}

ButtonClaimX2& AddButtonClaimX2(Node& parent, const Place& place) {
  auto& button = AddButton<ButtonClaimX2>(parent, "ClaimX2", place);
  DressRaised(button, kGreenTone);
  AddShine(button);
  // OnClick goes through `rewarded`, so this button needs the component while the plain one does
  // not.
  button.GetNode().Add<Rewarded>();
  return button;
}

}  // namespace Glimmet::Pexo
