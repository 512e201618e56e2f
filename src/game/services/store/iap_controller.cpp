/*
 * Defines the no-ads product, grants it when the store delivers it, and decides when its button
 * and popup may be offered. The offer rules combine ownership, the player's regular level and the
 * remote record, and for some values whether an interstitial has been seen. The purchase handler
 * can run with no UI present, so it saves the grant first and touches the screens only if they
 * exist.
 */
#include "game/services/store/iap_controller.h"

#include "game/core/config/game_data.h"
#include "game/core/data/user_data.h"
#include "game/services/ads/ad_controller.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/ui/manager/ui_manager.h"

namespace Glimmet::Pexo {
namespace {

constexpr float kNoAdsPrice = 9.99f;
constexpr int kFromInterMinLevel = -2;
constexpr int kAfterFirstInter = 0;

Slot<bool> areProductsDefined;

}  // namespace

void IAPController::DefineProducts() {
  // The flag lies outside the controller, so another controller's start does not define the
  // product twice.
  if (!*areProductsDefined) {
    *areProductsDefined = true;
    SDKManager::IAP::DefineVornProducts(IAPProduct::NoAds, ProductType::NonConsumable, kNoAdsPrice, &OnNoAdsBought);
  }
  SDKManager::IAP::Initialize();
}

void IAPController::OnNoAdsBought() {
  // This must be read before SetNoAds below, or every first purchase would be logged as a restore
  // and leave its popup open.
  const bool isRestore = SDKManager::UserData::HasPermanentNoAds();
  AnalyticsController::LogEvent_IAP(IAPProduct::NoAds, ProductType::NonConsumable, kNoAdsPrice,
                                    SDKManager::IAP::GetCurrency(),
                                    SDKManager::IAP::GetProductPriceWithoutCurrency(IAPProduct::NoAds), isRestore);
  // Granted before anything else: the store may deliver at start-up, before there are screens to tidy.
  SDKManager::UserData::SetNoAds();
  UIManager* ui = UIManager::Instance.Get();
  if (!ui) return;
  if (!isRestore && ui->GetActivePopup() == PopupName::NoAds) ui->CloseActivePopupByButton(ButtonName::Buy);
  ui->ExitButton(CanvasName::MainMenu, ButtonName::NoAds, false);
}

bool IAPController::CanOpen(ButtonName buttonName) {
  if (buttonName != ButtonName::NoAds) {
    Logger::LogError(EnumName(buttonName) + " is not a valid IAP button name.", LogTopic::INFO);
    return false;
  }
  const bool isOwned = SDKManager::UserData::HasPermanentNoAds();
  const int level = GameData::PEXO_no_ads->buttonLevel;
  const int position = UserData::RegularLevel();
  // The button then follows the level at which interstitials begin, without a number of its own in
  // the record.
  if (level == kFromInterMinLevel) return !isOwned && position >= AdController::InterMinLevel();
  if (level == kAfterFirstInter) return !isOwned && SDKManager::Advertisement::Interstitial::IsSeen();
  // Never for -1 and any other negative level.
  return level > 0 && !isOwned && position >= level;
}

bool IAPController::CanOpen(PopupName popupName) {
  if (popupName != PopupName::NoAds) {
    Logger::LogError(EnumName(popupName) + " is not a valid IAP popup name.", LogTopic::INFO);
    return false;
  }
  if (SDKManager::UserData::HasPermanentNoAds() || UserData::NoAdsShown()) return false;
  const int level = GameData::PEXO_no_ads->popupLevel;
  if (level == kAfterFirstInter) return SDKManager::Advertisement::Interstitial::IsSeen();
  // With a level of 5, a player at 4 gets no popup and one at 5 does. Negative values, -2
  // included, end here as false.
  return level > 0 && UserData::RegularLevel() >= level;
}

}  // namespace Glimmet::Pexo
