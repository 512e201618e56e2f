/*
 * Keeps the registry that turns a type object or a full type name into an ItemType. Both lookups
 * go by full name and need an earlier Register; kinds named by type parameter use Of and need
 * none.
 */
#include "brask/inventory/item.h"

#include <map>
#include <stdexcept>

#include "engine/base/statics.h"
#include "engine/base/types/type_name.h"

namespace Glimmet::Vorn::Brask::Inventory {
namespace {

struct ItemTypes {
  // The transparent std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, ItemType, std::less<>> byName;
};

ItemTypes& Types() {
  return Static<ItemTypes>();
}

}  // namespace

void ItemType::Register(const ItemType& type) {
  // Registering a kind again replaces its factory; items already made are kept.
  Types().byName.insert_or_assign(FullTypeName(type.type), type);
}

ItemType ItemType::Find(std::type_index type) {
  const std::string name = FullTypeName(type);
  const auto found = Types().byName.find(name);
  if (found == Types().byName.end()) {
    throw std::invalid_argument(name + " is not a inventory item. Derive it from BaseInventoryItem.");
  }
  return found->second;
}

ItemType ItemType::Find(std::string_view name) {
  const auto found = Types().byName.find(name);
  if (found == Types().byName.end()) throw std::invalid_argument("Could not load type '" + std::string(name) + "'.");
  return found->second;
}

bool ItemType::Has(std::string_view name) {
  return Types().byName.contains(name);
}

}  // namespace Glimmet::Vorn::Brask::Inventory
