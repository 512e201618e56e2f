#pragma once

/// A persistent inventory that also holds durable items. Adding n to a durable item extends its validity by n minutes,
/// from now when it had lapsed; its amount stays 0, and its expiry is stored under its key + ".Expr". An item paired
/// with an active durable item is spent for free: taking from it changes nothing, and `Has` answers true.

#include "brask/inventory/persistent_inventory.h"

namespace Glimmet::Vorn::Brask::Inventory {

class DurablePersistentInventory : public PersistentInventory {
 protected:
  void AddInternal(const ItemType& type, int diff, const Reason& reason) override;
  bool HasInternal(const ItemType& type) override;
  void PostCreateItem(Item& item) override;
  void PostAddToItem(Item& item) override;

 private:
  /// Throws std::invalid_argument when the pair is no durable item.
  bool IsPairActive(const IDurablePaired& paired);
};

}  // namespace Glimmet::Vorn::Brask::Inventory
