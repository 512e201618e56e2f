#pragma once

/// An inventory whose amounts live in the engine's store, each under its prefix, ".", and the item's key, as ten
/// zero-padded digits ("0000000042"). Every change is written through at once, so amounts survive a restart. A stored
/// text that is no number reads as no amount.

#include <optional>
#include <string>
#include <string_view>

#include "brask/inventory/inventory.h"
#include "brask/inventory/transfer_inventory.h"

namespace Glimmet::Vorn::Brask::Inventory {

class PersistentInventory : public Inventory {
 protected:
  virtual std::string KeyPrefix() const = 0;

  void PostCreateItem(Item& item) override;
  void PostAddToItem(Item& item) override;

  std::string PlainKey(const Item& item) const { return KeyPrefix() + "." + item.key(); }

  /// The stored text as a number; nothing when it is absent or no number of that size.
  static std::optional<int> ReadAmount(std::string_view key);
  static std::optional<int64_t> ReadLong(std::string_view key);
  static std::string AmountText(int amount);
};

}  // namespace Glimmet::Vorn::Brask::Inventory
