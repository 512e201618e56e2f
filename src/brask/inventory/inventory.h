#pragma once

/// A typed inventory: one amount for each item kind, kept within the kind's bounds, with listeners of its changes and
/// an optional logger. Each operation names the kind by type parameter, by type object or by full name:
///
///     wallet.Add<Gems>(5, "reward");
///     wallet.AddListener<Gems>([](int diff, int amount) { ... });
///     wallet.Transfer<Gems>(3)->To(chest, "stash");
///
/// Derive from `PersistentInventory` (amounts kept in the store) or `TemporaryInventory` (in memory). Item objects are
/// made on first use and kept. Listener calls are guarded. Main thread only.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "brask/inventory/item.h"
#include "brask/inventory/item_logger.h"
#include "brask/tools/delegate.h"

namespace Glimmet::Vorn::Brask::Inventory {

class TransferInventory;

/// Why an amount changed; absent when nobody is told.
using Reason = std::optional<std::string>;
/// Takes the requested change and the new amount.
using ChangeListener = Tools::Action<int, int>;

class Inventory {
 public:
  virtual ~Inventory();

  template <std::derived_from<Item> T>
  int Get() {
    return GetItem(ItemType::Of<T>()).amount;
  }
  int Get(std::type_index type) { return GetItem(ItemType::Find(type)).amount; }
  /// Throws std::invalid_argument "Couldn't find specified item type" for a name that names no type.
  int Get(std::string_view name) { return GetItem(FindNamed(name)).amount; }

  template <std::derived_from<Item> T>
  bool Has() {
    return HasInternal(ItemType::Of<T>());
  }
  bool Has(std::type_index type) { return HasInternal(ItemType::Find(type)); }
  bool Has(std::string_view name) { return HasInternal(FindNamed(name)); }

  /// Within the item's bounds.
  template <std::derived_from<Item> T>
  void Add(int diff, const Reason& reason = std::nullopt) {
    AddInternal(ItemType::Of<T>(), diff, reason);
  }
  void Add(std::type_index type, int diff, const Reason& reason = std::nullopt) {
    AddInternal(ItemType::Find(type), diff, reason);
  }
  void Add(std::string_view name, int diff, const Reason& reason = std::nullopt) {
    AddInternal(ItemType::Find(name), diff, reason);
  }

  /// Beyond the item's bounds, and past any pairing.
  template <std::derived_from<Item> T>
  void ForceAdd(int diff, const Reason& reason = std::nullopt) {
    ChangeAmount(ItemType::Of<T>(), diff, reason, false);
  }
  void ForceAdd(std::type_index type, int diff, const Reason& reason = std::nullopt) {
    ChangeAmount(ItemType::Find(type), diff, reason, false);
  }
  void ForceAdd(std::string_view name, int diff, const Reason& reason = std::nullopt) {
    ChangeAmount(ItemType::Find(name), diff, reason, false);
  }

  /// Back to the item's default, as one change.
  template <std::derived_from<Item> T>
  void Reset(const Reason& reason = std::nullopt) {
    ResetInternal(ItemType::Of<T>(), reason);
  }
  void Reset(std::type_index type, const Reason& reason = std::nullopt) { ResetInternal(ItemType::Find(type), reason); }
  void Reset(std::string_view name, const Reason& reason = std::nullopt) {
    ResetInternal(ItemType::Find(name), reason);
  }

  /// Stages `diff` of the item, within its bounds, for `To`.
  template <std::derived_from<Item> T>
  std::unique_ptr<TransferInventory> Transfer(int diff) {
    return TransferOf(ItemType::Of<T>(), diff);
  }
  std::unique_ptr<TransferInventory> Transfer(std::type_index type, int diff);
  std::unique_ptr<TransferInventory> Transfer(std::string_view name, int diff);

  /// Stages what the item holds above its default.
  template <std::derived_from<Item> T>
  std::unique_ptr<TransferInventory> TransferAll() {
    return TransferAllOf(ItemType::Of<T>());
  }
  std::unique_ptr<TransferInventory> TransferAll(std::type_index type);
  std::unique_ptr<TransferInventory> TransferAll(std::string_view name);
  /// Stages every item made so far whose amount differs from its default.
  std::unique_ptr<TransferInventory> TransferAll();

  template <std::derived_from<Item> T>
  void AddListener(ChangeListener listener) {
    AddListener(ItemType::Of<T>().type, std::move(listener));
  }
  void AddListener(std::type_index type, ChangeListener listener);
  void AddListener(std::string_view name, ChangeListener listener) {
    AddListener(ItemType::Find(name).type, std::move(listener));
  }

  template <std::derived_from<Item> T>
  void RemoveListener(const ChangeListener& listener) {
    RemoveListener(ItemType::Of<T>().type, listener);
  }
  void RemoveListener(std::type_index type, const ChangeListener& listener);
  void RemoveListener(std::string_view name, const ChangeListener& listener) {
    RemoveListener(ItemType::Find(name).type, listener);
  }

 protected:
  virtual ItemLogger* logger() const { return nullptr; }
  /// A change within the item's bounds.
  virtual void AddInternal(const ItemType& type, int diff, const Reason& reason);
  /// Stores the item after a change.
  virtual void PostAddToItem(Item& item) = 0;
  virtual void ResetInternal(const ItemType& type, const Reason& reason);
  virtual bool HasInternal(const ItemType& type);
  /// Loads a new item.
  virtual void PostCreateItem(Item& item) = 0;

  Item& GetItem(const ItemType& type);
  /// Adds in 64 bits, so that no sum wraps around; then keeps to the item's bounds, or, unbounded, to those of int.
  void ChangeAmount(const ItemType& type, int diff, const Reason& reason, bool clamped);

 private:
  friend class TransferInventory;

  static ItemType FindNamed(std::string_view name);
  std::unique_ptr<TransferInventory> TransferOf(const ItemType& type, int diff);
  std::unique_ptr<TransferInventory> TransferAllOf(const ItemType& type);

  struct Entry {
    ItemType type;
    std::unique_ptr<Item> item;
  };
  /// In the order the items were made.
  std::vector<Entry> storeItemDict;
  std::unordered_map<std::type_index, ChangeListener> _valueChangeListeners;
};

}  // namespace Glimmet::Vorn::Brask::Inventory
