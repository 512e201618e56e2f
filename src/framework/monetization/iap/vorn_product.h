#pragma once

#include <string>

#include "engine/base/listener.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::IAP {

GLIMMET_ENUM(ProductType, Consumable, NonConsumable, Subscription);

/// One entry of the catalogue that the game hands to the `Purchaser`.
struct VornProduct {
  /// The store's id.
  std::string Id;
  ProductType Type = ProductType::Consumable;
  float UsdPrice = 0;
  /// In the store's currency; the dollar price until the store has answered.
  float Price = 0;
  /// Grants the product, once for every successful purchase.
  Callback OnCompletedBuying;
};

}  // namespace Glimmet::Vorn::Ostrel::IAP
