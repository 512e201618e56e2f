/*
 * Plays a store inside the application: it lists products from the settings, takes payments
 * through a sheet and reports the results to the listener. The account file holds what has been
 * paid for, and a list kept through `standIn` holds the transactions that the listener has
 * completed; a paid transaction that is not in that list is offered again by the next
 * InitializePurchasing. A purchase goes from InitiatePurchase through ShowSheet to Pay, and ends
 * in Deliver or Fail. InitializePurchasing has to come first, since it sets the listener and fills
 * the products that the other methods look up.
 */
#include "platform/store/store_stand_in.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/folders.h"
#include "engine/base/random.h"
#include "engine/base/strings/text_util.h"
#include "engine/base/system/files.h"
#include "engine/base/system/settings.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Platform {
namespace {

constexpr float kServicesSeconds = 0.25f;
// Names the comma-joined ids of completed transactions. The ids that Pay makes hold no comma, so
// the list splits back into the same ids.
constexpr std::string_view kProcessedKey = "processed";
/// How the sheets name this store: plainly a test.
constexpr std::string_view kStoreName = "TEST STORE";

// Appends to the folder's own name, so a data folder `/home/x/game` gives
// `/home/x/game.store-account`, a sibling that survives when the folder is deleted.
std::string DefaultAccountPath() {
  const Files::Path data = Folders::Persistent();
  return (data.parent_path() / (data.filename().string() + ".store-account")).string();
}

// Takes the first entry whose trimmed id matches: "a=1.99, b=4.99" gives "4.99" for "b". An entry
// that does not split into exactly two parts is skipped, and an id without a price costs "0.99".
std::string PriceOf(std::string_view prices, std::string_view id) {
  for (const std::string& pair : SplitNonEmpty(prices, ',')) {
    const std::vector<std::string> parts = Split(pair, '=');
    if (parts.size() == 2 && Trim(parts[0]) == id) return std::string(Trim(parts[1]));
  }
  return "0.99";
}

}  // namespace

// `standIn` is declared before `accountPath`, so it is ready when the path is read from it; keep
// that order in the class.
StoreStandIn::StoreStandIn() : accountPath(standIn.Option("account", DefaultAccountPath())) {
  LoadAccount();
}

StoreStandIn::~StoreStandIn() = default;

// A file that cannot be read counts as an empty account.
void StoreStandIn::LoadAccount() {
  account.clear();
  std::istringstream lines(Files::Read(accountPath).value_or(""));
  std::string line;
  while (std::getline(lines, line)) {
    const std::vector<std::string> fields = Split(line, '\t');
    // A line without three fields, a product and a transaction is skipped, and is gone from the
    // file after the next save. Any third field other than "pending" counts as owned.
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) continue;
    account.push_back({fields[0], fields[1], fields[2] == "pending"});
  }
}

void StoreStandIn::SaveAccount() const {
  std::string text;
  for (const Owned& owned : account) {
    text += fmt::format("{}\t{}\t{}\n", owned.productId, owned.transactionId, owned.isPending ? "pending" : "owned");
  }
  // Written at once and whole: the store has taken the money before it says anything.
  (void)Files::Write(accountPath, text);
}

void StoreStandIn::InitializeServices(const std::string& environmentName, std::function<void()> continuation) {
  standIn.Record("initialize_services", {{"environment", environmentName}});
  // The services never report a failure here: a configured one is answered by
  // InitializePurchasing.
  servicesThread.PostAfter(kServicesSeconds, std::move(continuation));
}

void StoreStandIn::InitializePurchasing(Listener& purchaseListener, const std::vector<ProductDefinition>& definitions) {
  std::vector<CallValue> ids;
  for (const ProductDefinition& definition : definitions) ids.emplace_back(definition.id);
  standIn.Record("initialize_purchasing", {{"products", CallValue::List(ids)}});
  listener = &purchaseListener;
  // The task holds its own copy of the definitions, because the caller's list may be gone when it
  // runs.
  Tasks::Post([this, definitions] {
    // A failed start leaves the account untouched, so a waiting payment goes on waiting.
    if (standIn.Fails("initialize")) {
      listener->OnInitializeFailed(StoreInitFailure::PurchasingUnavailable, "The test store was set to fail");
      return;
    }
    products.clear();
    const std::vector<std::string> unavailable = SplitNonEmpty(standIn.Option("unavailable"), ',');
    const std::vector<std::string> unlisted = SplitNonEmpty(standIn.Option("unlisted"), ',');
    for (const ProductDefinition& definition : definitions) {
      // An unlisted product is left out, so Find returns null for it; an unavailable one stays
      // listed with its flag down.
      if (std::ranges::find(unlisted, definition.id) != unlisted.end()) continue;
      products.push_back({.definition = definition,
                          .availableToPurchase = !(std::ranges::find(unavailable, definition.id) != unavailable.end()),
                          .isoCurrencyCode = standIn.Option("currency", "USD"),
                          .localizedPrice = PriceOf(standIn.Option("prices"), definition.id)});
    }
    // A payment that was waiting at the last run has gone through since.
    for (Owned& owned : account) owned.isPending = false;
    SaveAccount();
    // Follows the clearing of the pending flags, so that a payment just completed already shows
    // its receipt in OnInitialized.
    RefreshProducts();
    listener->OnInitialized();
    // The loop walks a copy, so a change to `account` while the listener runs cannot invalidate
    // it. Transactions already processed are skipped inside Deliver.
    for (const Owned& owned : std::vector(account)) Deliver(owned.transactionId, false);
  });
}

// Gives each product the first paid transaction in the account. When a product was bought several
// times this is the earliest one, which is why Deliver sets the transaction itself.
void StoreStandIn::RefreshProducts() {
  for (Product& product : products) {
    const auto owned = std::ranges::find_if(
        account, [&](const Owned& entry) { return entry.productId == product.definition.id && !entry.isPending; });
    product.hasReceipt = owned != account.end();
    product.transactionId = product.hasReceipt ? owned->transactionId : "";
  }
}

// The pointer leads into `products` and is valid until the task of InitializePurchasing rebuilds
// the list.
StoreSdk::Product* StoreStandIn::Find(std::string_view id) {
  const auto found = std::ranges::find(products, id, [](const Product& product) { return product.definition.id; });
  return found == products.end() ? nullptr : &*found;
}

const StoreSdk::Product* StoreStandIn::FindProduct(std::string_view id) const {
  // Find changes nothing itself; it is not const only because it hands out a product that can be
  // changed.
  return const_cast<StoreStandIn*>(this)->Find(id);
}

// Offers one paid transaction to the listener and marks it as processed only on Complete. `always`
// skips the check for earlier processing, which a restore needs.
void StoreStandIn::Deliver(const std::string& transactionId, bool always) {
  const auto owned = std::ranges::find(account, transactionId, &Owned::transactionId);
  if (owned == account.end() || owned->isPending) return;
  const std::vector<std::string> processed = SplitNonEmpty(standIn.Recall(kProcessedKey), ',');
  if (!always && (std::ranges::find(processed, transactionId) != processed.end())) return;
  Product* product = Find(owned->productId);
  // A purchase whose product is not listed in this run stays unprocessed, and is offered once the
  // product is listed again.
  if (!product || !listener) return;
  standIn.Record("process_purchase", {{"product", product->definition.id}, {"transaction", transactionId}});
  // What the product looks like to the application while it is being processed: this transaction's.
  Product delivered = *product;
  delivered.hasReceipt = true;
  delivered.transactionId = transactionId;
  if (listener->ProcessPurchase(delivered) != StoreProcessingResult::Complete) return;
  // A restored transaction may be in the list already and must not be added twice. Otherwise "A"
  // and a new "B" become "A,B", and an empty list becomes "B" without a comma.
  if (!(std::ranges::find(processed, transactionId) != processed.end())) {
    standIn.Keep(kProcessedKey, Join(processed, ",") + (processed.empty() ? "" : ",") + transactionId);
  }
  standIn.Record("processed", {{"transaction", transactionId}});
}

void StoreStandIn::InitiatePurchase(const std::string& productId) {
  standIn.Record("initiate_purchase", {{"product", productId}});
  const Product* product = Find(productId);
  // Read now and not in the task, because the sheet may have closed by then. A shown sheet takes
  // precedence over an unknown product as the reason.
  const bool isBusy = sheet.IsShown();
  if (!product || isBusy) {
    Tasks::Post([this, productId, isBusy] {
      Fail(productId, isBusy ? StorePurchaseFailure::ExistingPurchasePending : StorePurchaseFailure::ProductUnavailable,
           isBusy ? "Another purchase is under way" : "The store does not sell this product");
    });
    return;
  }
  ShowSheet(*product);
}

void StoreStandIn::ShowSheet(const Product& product) {
  // The callbacks keep the id and not `product`, which lies in a list that may be rebuilt while
  // the sheet is open.
  const std::string id = product.definition.id;
  sheet.Show(
      std::string(kStoreName), id, product.localizedPrice, product.isoCurrencyCode,
      [this, id] {
        standIn.Record("sheet_buy", {{"product", id}});
        Pay(id);
      },
      [this, id] {
        standIn.Record("sheet_cancel", {{"product", id}});
        Fail(id, StorePurchaseFailure::UserCancelled, "The player cancelled the purchase");
      });
}

void StoreStandIn::Pay(const std::string& productId) {
  if (standIn.Fails("purchase")) {
    // A missing option means PaymentDeclined; a name that is no StorePurchaseFailure becomes
    // Unknown.
    const auto reason = ParseEnum<StorePurchaseFailure>(standIn.Option("failure", "PaymentDeclined"));
    sheet.ShowOutcome(std::string(kStoreName), PurchaseSheet::Outcome::Declined);
    Fail(productId, reason.value_or(StorePurchaseFailure::Unknown), "The test store was set to fail");
    return;
  }
  // Each part is padded with zeros: 12, 345, 6789 and 42 give "GPA.0012-0345-6789-00042".
  const std::string transactionId =
      fmt::format("GPA.{:04}-{:04}-{:04}-{:05}", Random::Bits() % 10000, Random::Bits() % 10000, Random::Bits() % 10000,
                  Random::Bits() % 100000);
  const bool isPending = Settings::Flag("sdk.store.pending");
  account.push_back({productId, transactionId, isPending});
  SaveAccount();
  standIn.Record("paid", {{"product", productId}, {"transaction", transactionId}, {"pending", isPending}});
  sheet.ShowOutcome(std::string(kStoreName),
                    isPending ? PurchaseSheet::Outcome::Pending : PurchaseSheet::Outcome::Paid);
  // A waiting payment is reported as a failure, yet its entry stays in the account; the next
  // InitializePurchasing clears the flag and delivers it.
  if (isPending) {
    Tasks::Post([this, productId] {
      Fail(productId, StorePurchaseFailure::ExistingPurchasePending, "The payment is waiting to be completed");
    });
    return;
  }
  // Comes before the delivery, so the listener finds the receipt in `Products` while it processes
  // the purchase.
  RefreshProducts();
  Tasks::Post([this, transactionId] { Deliver(transactionId, false); });
}

void StoreStandIn::Fail(const std::string& productId, StorePurchaseFailure reason, const std::string& message) {
  standIn.Record("purchase_failed", {{"product", productId}, {"reason", EnumName(reason)}});
  if (!listener) return;
  Product product;
  // An unlisted id still gets an answer: a product with default values and only the id filled in.
  if (const Product* listed = Find(productId)) product = *listed;
  product.definition.id = productId;
  listener->OnPurchaseFailed(product, FailureDescription{productId, reason, message});
}

void StoreStandIn::RestoreTransactions(std::function<void(bool, const std::string&)> onDone) {
  standIn.Record("restore");
  Tasks::Post([this, onDone = std::move(onDone)] {
    if (standIn.Fails("restore")) {
      CallIfSet(onDone, false, std::string("The test store was set to fail"));
      return;
    }
    int count = 0;
    for (const Owned& owned : std::vector(account)) {
      if (owned.isPending) continue;
      Deliver(owned.transactionId, true);
      // Counts the paid purchases, whatever the listener answers. Two paid and one pending give
      // true and "2 purchases restored"; a lone pending one gives false and "Nothing to restore".
      ++count;
    }
    CallIfSet(onDone, count > 0, count > 0 ? fmt::format("{} purchases restored", count) : "Nothing to restore");
  });
}

}  // namespace Glimmet::Platform
