#pragma once

#include "platform/samsung_store/samsung_store_sdk.h"
#include "platform/stand_in/purchase_sheet.h"
#include "platform/stand_in/stand_in.h"

namespace Glimmet::Platform {

/// A test shop of the second store. Its items are the setting `sdk.samsung_store.items` (id=price pairs, in
/// `sdk.samsung_store.currency`); what the player owns it keeps. In production mode a payment shows a sheet with Buy
/// and Cancel; in test mode it goes through at once. Can fail "owned", "details" and "payment".
class SamsungStoreStandIn : public SamsungStoreSdk {
 public:
  void GetOwnedList(int itemKind, std::function<void(const OwnedList&)> onAnswer) override;
  void GetProductsDetails(const std::string& itemIds, std::function<void(const ProductsDetails&)> onAnswer) override;
  void SetOperationMode(int mode) override;
  void StartPayment(const std::string& itemId, const std::string& passThrough,
                    std::function<void(const Payment&)> onAnswer) override;

 private:
  std::vector<ProductVo> Items() const;
  void Answer(const std::string& itemId, int errorCode, const std::string& errorString,
              const std::function<void(const Payment&)>& onAnswer);

  StandIn standIn{"samsung_store"};
  PurchaseSheet sheet;
  int mode = kModeProduction;
};

}  // namespace Glimmet::Platform
