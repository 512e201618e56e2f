/*
 * Maps qualified names to type descriptions that registration fills in and lookup reads.
 */
#include "brask/types/types.h"

#include <functional>
#include <map>

#include "engine/base/statics.h"

namespace Glimmet::Vorn::Brask {
namespace {

using Registry = std::map<std::string, const Type*, std::less<>>;

Slot<Registry> registry;

}  // namespace

// A later type of the same name replaces the earlier one.
void Types::Register(const Type& type) {
  (*registry)[type.QualifiedName()] = &type;
}

const Type* Types::Find(std::string_view qualifiedName) {
  const auto found = registry->find(qualifiedName);
  return found == registry->end() ? nullptr : found->second;
}

}  // namespace Glimmet::Vorn::Brask
