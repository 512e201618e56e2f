/*
 * Keeps item amounts and carries out changes to them. Add and Reset pass through the virtual
 * AddInternal, where a derived inventory can step in, and on to ChangeAmount, which limits,
 * stores, logs and announces the new amount in that order; ForceAdd goes to ChangeAmount directly.
 * A transfer is itself an in-memory inventory: amounts are staged in it without touching the
 * source, and To replays them on both sides through AddInternal.
 */
#include "brask/inventory/inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "brask/inventory/transfer_inventory.h"
#include "brask/tools/safe_listener_extensions.h"

namespace Glimmet::Vorn::Brask::Inventory {

Inventory::~Inventory() = default;

Item& Inventory::GetItem(const ItemType& type) {
  const auto found = std::ranges::find(storeItemDict, type.type, [](const Entry& entry) { return entry.type.type; });
  if (found != storeItemDict.end()) return *found->item;
  std::unique_ptr<Item> item = type.make();
  // The item joins the list only once loaded, so a load that throws leaves no half-made entry.
  // Returned references stay valid as the list grows, because each item is allocated on its own.
  PostCreateItem(*item);
  return *storeItemDict.emplace_back(Entry{type, std::move(item)}).item;
}

ItemType Inventory::FindNamed(std::string_view name) {
  if (!ItemType::Has(name)) throw std::invalid_argument("Couldn't find specified item type");
  return ItemType::Find(name);
}

void Inventory::AddInternal(const ItemType& type, int diff, const Reason& reason) {
  ChangeAmount(type, diff, reason, true);
}

void Inventory::ChangeAmount(const ItemType& type, int diff, const Reason& reason, bool clamped) {
  if (diff == 0) return;
  Item& item = GetItem(type);
  const int64_t sum = int64_t{item.amount} + diff;
  const int64_t low = clamped ? item.minAmount() : std::numeric_limits<int>::min();
  const int64_t high = clamped ? item.maxAmount() : std::numeric_limits<int>::max();
  // With a maximum of 999, 998 plus 5 gives 999, and so does 1005 minus 1: an amount forced past
  // the bounds returns to them on the next bounded change. A change that ends at the same amount
  // is still stored and announced.
  item.amount = static_cast<int>(std::max(low, std::min(sum, high)));
  // Must run before the log and the listeners: a durable item's amount is turned into time and set
  // to 0 here, and they report what is left.
  PostAddToItem(item);
  if (ItemLogger* log = logger()) {
    if (const auto* loggable = dynamic_cast<const ILoggable*>(&item))
      log->Log(loggable->itemId(), diff, item.amount, reason);
  }
  const auto listeners = _valueChangeListeners.find(type.type);
  if (listeners != _valueChangeListeners.end()) Tools::SafeInvoke(listeners->second, diff, item.amount);
}

void Inventory::ResetInternal(const ItemType& type, const Reason& reason) {
  const Item& item = GetItem(type);
  // Default 2 and amount 10 give a change of -8; at the default the change is 0, which
  // ChangeAmount drops.
  AddInternal(type, item.defaultAmount() - item.amount, reason);
}

bool Inventory::HasInternal(const ItemType& type) {
  return GetItem(type).amount > 0;
}

std::unique_ptr<TransferInventory> Inventory::Transfer(std::type_index type, int diff) {
  return TransferOf(ItemType::Find(type), diff);
}

std::unique_ptr<TransferInventory> Inventory::Transfer(std::string_view name, int diff) {
  return TransferOf(ItemType::Find(name), diff);
}

std::unique_ptr<TransferInventory> Inventory::TransferAll(std::type_index type) {
  return TransferAllOf(ItemType::Find(type));
}

std::unique_ptr<TransferInventory> Inventory::TransferAll(std::string_view name) {
  return TransferAllOf(ItemType::Find(name));
}

std::unique_ptr<TransferInventory> Inventory::TransferOf(const ItemType& type, int diff) {
  auto transfer = std::make_unique<TransferInventory>(*this);
  // With a minimum of 0, a negative diff stages 0, and To then moves nothing.
  if (diff != 0) transfer->AddInternal(type, diff, std::nullopt);
  return transfer;
}

std::unique_ptr<TransferInventory> Inventory::TransferAllOf(const ItemType& type) {
  const Item& item = GetItem(type);
  return TransferOf(type, item.amount - item.defaultAmount());
}

std::unique_ptr<TransferInventory> Inventory::TransferAll() {
  auto transfer = std::make_unique<TransferInventory>(*this);
  for (const Entry& entry : storeItemDict) {
    const int above = entry.item->amount - entry.item->defaultAmount();
    if (above != 0) transfer->AddInternal(entry.type, above, std::nullopt);
  }
  return transfer;
}

void Inventory::AddListener(std::type_index type, ChangeListener listener) {
  _valueChangeListeners[type] += listener;
}

void Inventory::RemoveListener(std::type_index type, const ChangeListener& listener) {
  const auto found = _valueChangeListeners.find(type);
  if (found == _valueChangeListeners.end()) return;
  found->second -= listener;
  if (!found->second) _valueChangeListeners.erase(found);
}

void TransferInventory::To(Inventory& destination, const Reason& reason) {
  // The staged amounts are not cleared, so a second call moves them again.
  for (const Entry& entry : storeItemDict) {
    const int staged = entry.item->amount;
    _source->AddInternal(entry.type, -staged, reason);
    destination.AddInternal(entry.type, staged, reason);
  }
}

}  // namespace Glimmet::Vorn::Brask::Inventory
