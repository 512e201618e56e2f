/*
 * Answers the store's calls from settings and a small kept state. Calls are recorded first, and
 * the caller hears back from a posted task or from a button of the sheet, not from inside its own
 * call. StartPayment settles how a payment ends and passes that to Answer, which adds a paid item
 * to the kept ids that GetOwnedList reads back. The payment callbacks hold `this`, so the object
 * must outlive them.
 */
#include "platform/samsung_store/samsung_store_stand_in.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/strings/text_util.h"
#include "engine/routine/tasks.h"

namespace Glimmet::Platform {
namespace {

constexpr std::string_view kOwnedKey = "owned";
/// The store's codes for a cancelled payment and for any other failure.
constexpr int kUserCanceled = 1;
constexpr int kFailed = -1002;
/// How the sheets name this shop: plainly a test.
constexpr std::string_view kShopName = "TEST SHOP";

}  // namespace

// With the setting "gems=0.99,coins=4.99,junk" this gives two products: a part that does not split
// into exactly an id and a price is dropped without a word.
std::vector<SamsungStoreSdk::ProductVo> SamsungStoreStandIn::Items() const {
  std::vector<ProductVo> items;
  for (const std::string& pair : SplitNonEmpty(standIn.Option("items"), ',')) {
    const std::vector<std::string> parts = Split(pair, '=');
    if (parts.size() == 2) items.push_back({Trim(parts[0]), Trim(parts[1]), standIn.Option("currency", "USD")});
  }
  return items;
}

// The kind is recorded but filters nothing. The list is put together now and delivered later, so a
// payment that ends in between is not in it.
void SamsungStoreStandIn::GetOwnedList(int itemKind, std::function<void(const OwnedList&)> onAnswer) {
  standIn.Record("get_owned_list", {{"kind", itemKind}});
  OwnedList answer;
  if (standIn.Fails("owned")) {
    answer.error = ErrorVo{kFailed, "The test shop was set to fail"};
  } else {
    answer.error = ErrorVo{};
    for (const std::string& id : SplitNonEmpty(standIn.Recall(kOwnedKey), ',')) answer.owned.push_back({id});
  }
  Tasks::Post([answer, onAnswer = std::move(onAnswer)] { CallIfSet(onAnswer, answer); });
}

void SamsungStoreStandIn::GetProductsDetails(const std::string& itemIds,
                                             std::function<void(const ProductsDetails&)> onAnswer) {
  standIn.Record("get_products_details", {{"ids", itemIds}});
  ProductsDetails answer;
  if (standIn.Fails("details")) {
    answer.error = ErrorVo{kFailed, "The test shop was set to fail"};
  } else {
    answer.error = ErrorVo{};
    const std::vector<std::string> wanted = SplitNonEmpty(itemIds, ',');
    for (const ProductVo& item : Items()) {
      // No ids means all items. Otherwise the setting's order holds and unknown ids are left out:
      // "b,x,a" against the items a and b gives a, b.
      if (wanted.empty() || std::ranges::find(wanted, item.itemId) != wanted.end()) answer.products.push_back(item);
    }
  }
  // Later than the owned list, as the real one mostly is.
  Tasks::Post(
      [answer, onAnswer = std::move(onAnswer)] { Tasks::Post([answer, onAnswer] { CallIfSet(onAnswer, answer); }); });
}

void SamsungStoreStandIn::SetOperationMode(int newMode) {
  standIn.Record("set_operation_mode", {{"mode", newMode}});
  mode = newMode;
}

void SamsungStoreStandIn::StartPayment(const std::string& itemId, const std::string& passThrough,
                                       std::function<void(const Payment&)> onAnswer) {
  standIn.Record("start_payment", {{"item", itemId}, {"pass_through", passThrough}});
  const std::vector<ProductVo> items = Items();
  const auto item = std::ranges::find(items, itemId, &ProductVo::itemId);
  if (item == items.end()) {
    return Tasks::Post([this, itemId, onAnswer] { Answer(itemId, kFailed, "ProductUnavailable", onAnswer); });
  }
  // Captures the id by value, because `item` points into a local list that is gone when this runs.
  // The failure switch is read at that time too.
  const Callback pay = [this, itemId, onAnswer] {
    if (standIn.Fails("payment")) return Answer(itemId, kFailed, "PaymentDeclined", onAnswer);
    Answer(itemId, 0, "", onAnswer);
  };
  if (mode == kModeTest) return Tasks::Post(pay);
  sheet.Show(
      std::string(kShopName), itemId, item->itemPrice, item->currencyCode,
      [this, pay] {
        // The sheet has closed itself by now. The notice reads the same switch as `pay`, so that
        // both tell the same outcome.
        sheet.ShowOutcome(std::string(kShopName),
                          standIn.Fails("payment") ? PurchaseSheet::Outcome::Declined : PurchaseSheet::Outcome::Paid);
        pay();
      },
      [this, itemId, onAnswer] { Answer(itemId, kUserCanceled, "UserCancelled", onAnswer); });
}

void SamsungStoreStandIn::Answer(const std::string& itemId, int errorCode, const std::string& errorString,
                                 const std::function<void(const Payment&)>& onAnswer) {
  Payment answer{.error = ErrorVo{errorCode, errorString}, .purchase = {itemId, ""}};
  // Zero means paid. With "gems" kept, buying "coins" keeps "gems,coins"; buying "gems" again
  // draws a new purchase id but leaves the list alone.
  if (errorCode == 0) {
    answer.purchase.purchaseId = fmt::format("{:016x}", Random::Bits());
    std::vector<std::string> owned = SplitNonEmpty(standIn.Recall(kOwnedKey), ',');
    if (std::ranges::find(owned, itemId) == owned.end()) owned.push_back(itemId);
    standIn.Keep(kOwnedKey, Join(owned, ","));
  }
  standIn.Record("payment", {{"item", itemId}, {"error", errorCode}});
  // Comes last, so that a callback which asks for the owned list finds the new item in it.
  CallIfSet(onAnswer, answer);
}

}  // namespace Glimmet::Platform
