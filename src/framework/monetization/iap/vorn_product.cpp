#include "framework/monetization/iap/vorn_product.h"

#include "framework/core/log/log.h"

namespace Glimmet::Vorn::Ostrel::IAP {

VornProduct::VornProduct(std::string id, ProductType type, float price, Callback onCompletedBuying) {
  if (type == ProductType::Subscription) {
    Core::Log::Error(Tag::IAP, "An expiration event is needed for purchases of subscription type");
    return;
  }
  Id = std::move(id);
  Type = type;
  OnCompletedBuying = std::move(onCompletedBuying);
  UsdPrice = price;
  Price = price;
}

VornProduct::VornProduct(std::string id, ProductType type, float price, Callback onCompletedBuying,
                         Callback onExpiration)
    : Id(std::move(id)),
      Type(type),
      OnCompletedBuying(std::move(onCompletedBuying)),
      OnExpiration(std::move(onExpiration)),
      UsdPrice(price),
      Price(price) {
  if (type != ProductType::Subscription) {
    Core::Log::Warning(Tag::IAP,
                       "An expiration event will not be called for purchases other than of subscription type");
  }
}

}  // namespace Glimmet::Vorn::Ostrel::IAP
