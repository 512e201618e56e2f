/*
 * Opens the no-ads offer, buys it, or restores earlier purchases. What `ButtonBuy` does depends on
 * the popup it sits in, looked up through its parents at each click and reset: outside the no-ads
 * popup an online click does nothing, and no price is shown.
 */
#include "game/ui/buttons/store_buttons.h"

#include "game/core/system/internet_checker.h"
#include "game/services/sdk_manager.h"
#include "game/services/store/iap_controller.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

// Inactive parents are searched too, so a popup that is still hidden is found as well.
bool IsInNoAdsPopup(const Node& node) {
  const auto popup = node.GetInParents<UIPopup>(Inactive::Include);
  return popup && popup->GetPopupName() == PopupName::NoAds;
}

}  // namespace

void ButtonNoAds::OnClick() {
  UIManager::Instance->OpenPopup(PopupName::NoAds);
}

void ButtonBuy::OnClick() {
  if (!InternetChecker::Instance->isConnected) {
    UIManager::Instance->OpenPopup(PopupName::NoInternet);
  } else if (IsInNoAdsPopup(GetNode())) {
    IAPController::BuyNoAds();
  }
}

void ButtonBuy::Reset() {
  std::string text = SDKManager::Localization::GetText("Buy");
  if (SDKManager::Internet::IsConnected() && IsInNoAdsPopup(GetNode())) {
    text += " " + SDKManager::IAP::GetProductPriceWithCurrency(IAPProduct::NoAds);
  }
  SetButtonTopState(ButtonTopState::SmallSizeText, text);
}

// No result is looked at: the popup is closed right after the request.
void ButtonRestorePurchase::OnClick() {
  IAPController::RestorePurchases();
  UIManager::Instance->CloseActivePopupByButton(buttonName);
}

}  // namespace Glimmet::Pexo
