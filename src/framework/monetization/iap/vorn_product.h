#pragma once

#include <string>

#include "engine/base/listener.h"
#include "engine/base/types/enum_table.h"

namespace Glimmet::Vorn::Ostrel::IAP {

/// The numbers are also the store's own product types.
GLIMMET_ENUM(ProductType, Consumable, NonConsumable, Subscription);

/// One entry of the catalogue that the game hands to the `Purchaser`. The catalogue keeps the caller's own record, so
/// the caller sees the store's price once it has come.
class VornProduct {
 public:
  VornProduct() = default;
  /// A subscription needs an expiration event: without one, it is refused with an error and leaves every field unset.
  VornProduct(std::string id, ProductType type, float price, Callback onCompletedBuying);
  VornProduct(std::string id, ProductType type, float price, Callback onCompletedBuying, Callback onExpiration);

  /// The store's id.
  std::string Id;
  ProductType Type = ProductType::Consumable;
  /// Grants the product, once for every successful purchase.
  Callback OnCompletedBuying;
  /// Called when the subscription is found expired.
  Callback OnExpiration;
  /// The price given at definition, in US dollars.
  float UsdPrice = 0;
  /// In the store's currency; the dollar price until the store has answered.
  float Price = 0;
};

}  // namespace Glimmet::Vorn::Ostrel::IAP
