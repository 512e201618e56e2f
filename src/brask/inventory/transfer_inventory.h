#pragma once

/// Amounts staged by `Transfer` or `TransferAll`, on their way from a source to a destination. `To` takes them off the
/// source and adds them to the destination, each side within its own bounds and rules: the destination receives the
/// staged amount whatever the source could give up.

#include "brask/inventory/temporary_inventory.h"

namespace Glimmet::Vorn::Brask::Inventory {

class TransferInventory final : public TemporaryInventory {
 public:
  /// `source` must outlive the transfer.
  explicit TransferInventory(Inventory& source) : _source(&source) {}

  void To(Inventory& destination, const Reason& reason = std::nullopt);

 private:
  friend class Inventory;

  Inventory* _source;
};

}  // namespace Glimmet::Vorn::Brask::Inventory
