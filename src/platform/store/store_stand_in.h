#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/serial_thread.h"
#include "platform/stand_in/purchase_sheet.h"
#include "platform/stand_in/stand_in.h"
#include "platform/store/store_sdk.h"

namespace Glimmet::Platform {

/// A test store with one player's account. A purchase shows a sheet, plainly marked as a test, with Buy and Cancel.
///
/// The account (what the player owns, and what is still being paid) lives in a file outside the data folder, as a real
/// store keeps purchases across reinstalls: the setting `sdk.store.account`, by default beside the data folder. The
/// transactions that the application has reported as processed are kept in the data folder, so an owned purchase is
/// delivered again at the start of a fresh install, and an unprocessed one at every start until it is processed.
///
/// Options: `sdk.store.fail` ("initialize", "purchase", "restore"), `sdk.store.failure` (the failure reason of a
/// failed purchase), `sdk.store.unavailable` (product ids that cannot be bought), `sdk.store.unlisted` (product ids
/// that it does not list), `sdk.store.pending` ("true": a purchase waits for its payment, which has gone through by
/// the next start), `sdk.store.prices` (id=price pairs) and `sdk.store.currency`.
class StoreStandIn : public StoreSdk {
 public:
  StoreStandIn();
  ~StoreStandIn() override;

  void InitializeServices(const std::string& environmentName, std::function<void()> continuation) override;
  void InitializePurchasing(Listener& listener, const std::vector<ProductDefinition>& products) override;
  const std::vector<Product>& Products() const override { return products; }
  const Product* FindProduct(std::string_view id) const override;
  void InitiatePurchase(const std::string& productId) override;
  void RestoreTransactions(std::function<void(bool, const std::string&)> onDone) override;

 private:
  struct Owned {
    std::string productId;
    std::string transactionId;
    bool isPending = false;
  };

  Product* Find(std::string_view id);
  void Deliver(const std::string& transactionId, bool always);
  void Pay(const std::string& productId);
  void Fail(const std::string& productId, StorePurchaseFailure reason, const std::string& message);
  void ShowSheet(const Product& product);
  void RefreshProducts();
  void LoadAccount();
  void SaveAccount() const;

  StandIn standIn{"store"};
  SerialThread servicesThread{"store-services"};
  std::string accountPath;
  std::vector<Owned> account;
  std::vector<Product> products;
  Listener* listener = nullptr;
  PurchaseSheet sheet;
};

}  // namespace Glimmet::Platform
