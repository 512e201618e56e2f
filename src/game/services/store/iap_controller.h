#pragma once

#include "engine/scene/component.h"
#include "game/services/sdk_manager.h"

namespace Glimmet::Pexo {

/// What the store buttons do. The game's one product turns the ads off for good.
class IAPController : public Component {
 public:
  static inline Ref<IAPController> Instance;

  static void BuyNoAds() { SDKManager::IAP::BuyProduct(IAPProduct::NoAds); }
  static void RestorePurchases() { SDKManager::IAP::RestorePurchases(); }

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace Glimmet::Pexo
