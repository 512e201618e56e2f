#pragma once

/// An inventory kept in memory alone: nothing is loaded or stored.

#include "brask/inventory/inventory.h"

namespace Glimmet::Vorn::Brask::Inventory {

class TemporaryInventory : public Inventory {
 protected:
  void PostAddToItem(Item&) override {}
  void PostCreateItem(Item&) override {}
};

}  // namespace Glimmet::Vorn::Brask::Inventory
