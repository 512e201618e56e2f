/*
 * Accepts a type if the base constraint holds and `InterfaceType` is among its interfaces,
 * compared by pointer; a null `InterfaceType` refuses every type.
 */
#include "brask/references/class_type_constraint_attribute.h"

#include <algorithm>

namespace Glimmet::Vorn::Brask {

bool ClassImplementsAttribute::IsConstraintSatisfied(const Type& type) const {
  if (!ClassTypeConstraintAttribute::IsConstraintSatisfied(type) || !InterfaceType) return false;
  const std::vector<const Type*> interfaces = type.AllInterfaces();
  return std::ranges::find(interfaces, InterfaceType) != interfaces.end();
}

}  // namespace Glimmet::Vorn::Brask
