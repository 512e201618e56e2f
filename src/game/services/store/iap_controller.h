#pragma once

#include "engine/scene/component.h"
#include "game/services/sdk_manager.h"
#include "game/ui/ui_names.h"

namespace Glimmet::Pexo {

/// The game's one product, which turns the ads off for good: its definition, the store buttons' actions, and when the
/// no-ads button and popup are offered (the remote record "PEXO_no_ads").
class IAPController : public Component {
 public:
  static inline Ref<IAPController> Instance;

  static void BuyNoAds() { SDKManager::IAP::BuyProduct(IAPProduct::NoAds); }
  static void RestorePurchases() { SDKManager::IAP::RestorePurchases(); }

  /// Whether the no-ads button may show now. False for any other button.
  static bool CanOpen(ButtonName buttonName);
  /// Whether the no-ads popup may open now: at most once. False for any other popup.
  static bool CanOpen(PopupName popupName);

 private:
  void OnCreate() override { Instance = this; }
  /// Defines the product and starts the purchase service, once a run.
  void Start() override { DefineProducts(); }

  static void DefineProducts();
  /// Also when the store delivers an owned purchase again.
  static void OnNoAdsBought();
};

}  // namespace Glimmet::Pexo
