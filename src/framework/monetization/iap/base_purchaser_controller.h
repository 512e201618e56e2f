#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/listener.h"
#include "engine/base/time/date_time.h"
#include "framework/monetization/iap/purchase_data.h"
#include "framework/monetization/iap/vorn_product.h"
#include "framework/monetization/iap_attempt_result.h"

namespace Glimmet::Vorn::Ostrel::IAP {

GLIMMET_ENUM(RestorePurchasesResult, NoConnection, NothingToRestore, Succeeded);

/// The caller's own record: the back-end writes the store's price into it.
using ProductRef = std::shared_ptr<VornProduct>;
using PurchaseCallback = Listener<IAPAttemptResult>;
using RestoreCallback = Listener<RestorePurchasesResult>;

/// What every purchase back-end shares, whatever its store: the catalogue, the two ends of a purchase (pause, loading
/// blocker, attempt event, grant, the caller's callback), revenue, the stored lists of owned products and the record
/// of recent purchases. Main thread only.
class BasePurchaserController {
 public:
  static constexpr std::string_view NON_CONSUMABLES_KEY = "OSK.NonConsumables";
  static constexpr std::string_view SUBSCRIPTIONS_KEY = "OSK.Subscriptions";
  static constexpr std::string_view EXPIRED_SUBSCRIPTIONS_KEY = "OSK.ExpiredSubscriptions";
  static constexpr std::string_view PURCHASE_RECORD_KEY = "OSK.IAP.LastPurchase";
  static constexpr std::string_view PURCHASE_COUNT_KEY = "OSK.IAP.PurchaseCount";
  static constexpr std::string_view SESSION_VELOCITY_KEY = "OSK.IAP.SessionVelocity";

  virtual ~BasePurchaserController() = default;

  bool Initialized = false;
  bool Initializing = false;
  /// The ISO code of the local prices.
  std::string Currency = "USD";

  /// Returns at once while an earlier start is under way.
  void Init(std::vector<ProductRef> products);
  void BuyProduct(const std::string& productId, PurchaseCallback extraCallback);
  virtual void RestorePurchases(RestoreCallback callback) = 0;
  virtual std::string GetProductPriceString(const std::string& productId) = 0;
  virtual float GetProductPrice(const std::string& productId) = 0;

  bool FreeTrialAvailable(const std::string& productId) const;
  static int GetPurchaseCount();
  static bool IsSubscribed();

  /// The newest first.
  std::vector<PurchaseData> GetLastPurchases(int count);
  std::vector<PurchaseData> GetLastPurchases(DateTime startTime, DateTime endTime);
  std::vector<PurchaseData> GetLastPurchases(TimeSpan timeSpan);
  std::vector<PurchaseData> GetLastPurchases(DateTime startTime);

  // The ends of a purchase, and what the back-ends share.

  void OnPurchaseFailed(const std::string& productId, IAPAttemptResult result, const std::string& errorDescription);
  void OnPurchaseSucceeded(const std::string& productId, bool isSubscription);
  void SendToAnalytics(const std::string& transactionId, const std::string& productId, bool isSubscription);
  void RevokeSubscriptions(std::vector<std::string> subscriptions, const std::vector<std::string>& newExpired);
  /// Once a session: a second call for the same session start does nothing.
  void RecordSessionVelocity();

  static std::vector<std::string> GetPurchasedNonConsumables();
  static void AddPurchasedNonConsumable(const std::string& id);
  static std::vector<std::string> GetPurchasedSubscriptions();
  static void AddPurchasedSubscription(const std::string& id);
  static void SetPurchasedSubscriptions(const std::vector<std::string>& subscriptions);
  static std::set<std::string> GetExpiredSubscriptions();
  static void SetExpiredSubscriptions(const std::set<std::string>& subscriptions);

  /// Whether the record of recent purchases holds that transaction.
  bool IsRecorded(const std::string& transactionId);

  /// The entry of that id, or null.
  ProductRef FindProduct(const std::string& productId) const;
  /// In the order of definition.
  const std::vector<ProductRef>& Catalogue() const { return productInfoDict; }

 protected:
  virtual void InitInternal(std::vector<ProductRef> products) = 0;
  virtual void BuyProductInternal(const std::string& productId, PurchaseCallback callback) = 0;

  /// Adds the caller's records in order; an id that is there already keeps its first entry, one without an id is
  /// skipped.
  void AddToCatalogue(const std::vector<ProductRef>& products);

  std::set<std::string> freeTrialUsedSubscriptions;
  std::map<std::string, int> purchaseCounts;

 private:
  void OnPurchaseStarted(const std::string& productId, PurchaseCallback extraCallback);
  void InvokeExtraCallback(const std::string& productId, IAPAttemptResult result);
  void LoadPurchaseRecord(bool updatePref);
  void RecordPurchase(const std::string& productId, const std::string& transactionId, float price);

  std::vector<PurchaseData> _purchaseRecord;
  bool isPurchaseRecordLoaded = false;
  /// The catalogue: the caller's own records, looked up by id and walked in the order of definition.
  std::vector<ProductRef> productInfoDict;
  /// The caller's callback of the purchase under way, by product id.
  std::map<std::string, PurchaseCallback> _extraCallbackDict;
  std::optional<DateTime> velocitySessionStart;
};

/// Sells nothing: it never starts, so every purchase ends with `NotInitialized`, and a restore is never answered.
class PurchaserPlaceholder final : public BasePurchaserController {
 public:
  void RestorePurchases(RestoreCallback /*callback*/) override {}
  std::string GetProductPriceString(const std::string& /*productId*/) override { return "Not Available"; }
  float GetProductPrice(const std::string& /*productId*/) override { return 0; }

 protected:
  void InitInternal(std::vector<ProductRef> /*products*/) override {}
  void BuyProductInternal(const std::string& /*productId*/, PurchaseCallback /*callback*/) override {}
};

/// A price with two decimals, as the device's language writes a number: with a decimal comma where it takes one.
std::string LocalPriceText(float price);

/// The purchase count that a transaction id carries: the number after its first "..", plus 2; else 1.
int CountFromTransactionId(const std::string& transactionId);

}  // namespace Glimmet::Vorn::Ostrel::IAP
