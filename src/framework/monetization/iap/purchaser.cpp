#include "framework/monetization/iap/purchaser.h"

#include "framework/core/events/listener_control_extensions.h"
#include "framework/core/log/log.h"
#include "framework/data/analytics/analytics.h"

namespace Glimmet::Vorn::Ostrel::IAP {

void Purchaser::Init(const std::vector<VornProduct>& /*products*/) {}

bool Purchaser::Initialized() {
  return false;
}

void Purchaser::BuyProduct(const std::string& productId, const Listener<IAPAttemptResult>& extraCallback) {
  constexpr IAPAttemptResult kResult = IAPAttemptResult::NotInitialized;
  Core::Log::Info(Tag::IAP, "Purchasing started: " + productId);
  Core::Log::Warning(Tag::IAP, fmt::format("Purchase failed. Product: {}, Reason: {}, Description: {}", productId,
                                           kResult, "IAP module not initialized"));
  GameData::Analytics::LogIAPAttemptEvent(productId, kResult);
  SafeInvoke(extraCallback, kResult);
}

void Purchaser::RestorePurchases(const Listener<RestorePurchasesResult>& /*callback*/) {}

bool Purchaser::IsSubscribed() {
  return false;
}

std::string Purchaser::Currency() {
  return "USD";
}

float Purchaser::GetProductPrice(const std::string& /*productId*/) {
  return 0;
}

std::string Purchaser::GetProductPriceString(const std::string& /*productId*/) {
  return "Not Available";
}

}  // namespace Glimmet::Vorn::Ostrel::IAP
