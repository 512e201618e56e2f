/*
 * Adds time-limited items to the persistent inventory by overriding how items load, change and
 * answer. A durable item's amount is only a carrier: the base class adds the minutes to it, and
 * PostAddToItem moves them into the expiry. Paired items ask IsPairActive whether their partner is
 * still valid.
 */
#include "brask/inventory/durable_persistent_inventory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/types/type_name.h"
#include "engine/store/store.h"

namespace Glimmet::Vorn::Brask::Inventory {

bool DurablePersistentInventory::IsPairActive(const IDurablePaired& paired) {
  const ItemType pair = paired.durableItemPair();
  const auto* durable = dynamic_cast<const DurableItem*>(&GetItem(pair));
  if (!durable) throw std::invalid_argument(FullTypeName(pair.type) + " is not a durable item.");
  return durable->expirationDate > DateTime::Now();
}

void DurablePersistentInventory::AddInternal(const ItemType& type, int diff, const Reason& reason) {
  if (diff < 0) {
    // The early return also skips storing, logging and listeners. A Reset that would lower the
    // amount comes through here too, so it does nothing while the partner is active.
    if (const auto* paired = dynamic_cast<const IDurablePaired*>(&GetItem(type)); paired && IsPairActive(*paired)) {
      return;
    }
  }
  PersistentInventory::AddInternal(type, diff, reason);
}

bool DurablePersistentInventory::HasInternal(const ItemType& type) {
  Item& item = GetItem(type);
  if (item.amount > 0) return true;
  const auto* paired = dynamic_cast<const IDurablePaired*>(&item);
  return paired && IsPairActive(*paired);
}

void DurablePersistentInventory::PostCreateItem(Item& item) {
  auto* durable = dynamic_cast<DurableItem*>(&item);
  if (!durable) {
    PersistentInventory::PostCreateItem(item);
    return;
  }
  const std::string plainKey = PlainKey(item);
  durable->finalKey = plainKey + ".Expr";
  durable->expirationDate = DateTime::FromBinary(ReadLong(durable->finalKey).value_or(0));
  // An amount stored before the item became durable counts as minutes from now.
  if (Store::HasKey(plainKey)) {
    // A stored "0000000030" gives an expiry 30 minutes from now, in place of the one just read.
    // The old key goes even when its text is no number.
    const std::optional<int> minutes = ReadAmount(plainKey);
    if (minutes) {
      durable->expirationDate = DateTime::Now().AddMinutes(*minutes);
      Store::SetString(durable->finalKey, std::to_string(durable->expirationDate.ToBinary()));
    }
    Store::DeleteKey(plainKey);
  }
}

void DurablePersistentInventory::PostAddToItem(Item& item) {
  auto* durable = dynamic_cast<DurableItem*>(&item);
  if (!durable) {
    PersistentInventory::PostAddToItem(item);
    return;
  }
  const DateTime now = DateTime::Now();
  // With an expiry of 12:10, adding 5 at 12:00 gives 12:15; had it lapsed at 11:00, the result is
  // 12:05. The amount must then return to 0, or the next change would count these minutes again.
  durable->expirationDate = std::max(durable->expirationDate, now).AddMinutes(durable->amount);
  durable->amount = 0;
  Store::SetString(durable->finalKey, std::to_string(durable->expirationDate.ToBinary()));
}

}  // namespace Glimmet::Vorn::Brask::Inventory
